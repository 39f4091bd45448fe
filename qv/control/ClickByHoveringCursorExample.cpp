#include "qv/control/ClickByHoveringCursorExample.h"

#include "engine/time/Time.h"
#include "qv/control/PlayerInput.h"
#include "qv/core/KickStarter.h"

namespace QV {

void ClickByHoveringCursorExample::FixedUpdate() {
    const PlayerInput* input = KickStarter::playerInput();
    if (!input) return;
    const engine::Vector2 pointer = input->mousePosition;
    if (pointer != lastPointer_) {
        lastPointer_ = pointer;
        hoverTime_ = hoverDuration;
        return;
    }
    if (hoverTime_ <= 0.0f) return;
    hoverTime_ -= engine::Time::fixedDeltaTime();
    if (hoverTime_ > 0.0f) return;
    // CALL SITE (hotspots): over the selected hotspot (PlayerInteraction::GetActiveHotspot()),
    // PlayerInput::SimulateInputButton("InteractionA"); over a menu element's slot
    // (PlayerMenus::GetMenuWithMouseOver, MenuElement::GetSlotIndex), Menu::ProcessClick on
    // that slot. Hotspot selection and clickable menus come with their issues.
}

}  // namespace QV
