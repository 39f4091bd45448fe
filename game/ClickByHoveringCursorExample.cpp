/*
 * Each physics step compares the pointer with its last position. Movement refills the countdown,
 * rest runs it down, and at zero one click goes to the menu element under the pointer, or else to
 * the active hotspot.
 */
#include "game/ClickByHoveringCursorExample.h"

#include "engine/time/Time.h"
#include "qv/control/PlayerInput.h"
#include "qv/control/PlayerInteraction.h"
#include "qv/core/KickStarter.h"
#include "qv/menus/Menu.h"
#include "qv/menus/PlayerMenus.h"
#include "qv/menus/elements/MenuElement.h"

namespace QV {

void ClickByHoveringCursorExample::FixedUpdate() {
    PlayerInput* input = KickStarter::playerInput();
    if (!input) return;
    const engine::Vector2 pointer = input->mousePosition;
    if (pointer != lastPointer_) {
        lastPointer_ = pointer;
        hoverTime_ = hoverDuration;
        return;
    }
    // Zero means this rest has had its click, so nothing fires again until the pointer moves. With
    // steps of 0.25 s and a hoverDuration of 1, the fourth still step clicks.
    if (hoverTime_ <= 0.0f) return;
    hoverTime_ -= engine::Time::fixedDeltaTime();
    if (hoverTime_ > 0.0f) return;
    const PlayerMenus* menus = KickStarter::playerMenus();
    Menu* menu = menus ? menus->MouseOverMenu() : nullptr;
    if (MenuElement* element = menu ? menus->mouseOverElement.get() : nullptr) {
        element->ProcessClick(menu, menus->mouseOverElementSlot, MouseState::SingleClick);
        return;
    }
    const PlayerInteraction* interaction = KickStarter::playerInteraction();
    if (interaction && interaction->GetActiveHotspot()) input->SimulateInputButton("InteractionA");
}

}  // namespace QV
