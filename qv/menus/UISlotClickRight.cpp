/*
 * Finds out when a slot has been right-clicked and passes that on through RightClick of the base.
 * Update polls the input button and the touch screen, while OnPointerClick answers the mouse.
 * Neither does anything before an element has been set.
 */
#include "qv/menus/UISlotClickRight.h"

#include "engine/input/Input.h"
#include "engine/ui/PointerEventData.h"
#include "qv/control/PlayerInput.h"
#include "qv/core/KickStarter.h"
#include "qv/menus/PlayerMenus.h"
#include "qv/menus/elements/MenuElement.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

void UISlotClickRight::Update() {
    if (!menuElement) return;
    const PlayerMenus* menus = KickStarter::playerMenus();
    const bool selected = menus && menus->IsEventSystemSelectingObject(gameObject());
    if (const PlayerInput* input = KickStarter::playerInput();
        input && input->InputGetButtonDown("InteractionB") && selected) {
        RightClick();
        // Returning here keeps a button press and a second finger in the same frame from counting
        // twice.
        return;
    }
    const SettingsManager* settings = KickStarter::settingsManager();
    // The count is tested before touch index 1 is read, and Began limits a held finger to one
    // click.
    if (settings && settings->inputMethod == InputMethod::TouchScreen &&
        engine::Input::touchCount() == 2 &&
        engine::Input::GetTouch(1).phase == engine::TouchPhase::Began && selected) {
        RightClick();
    }
}

void UISlotClickRight::OnPointerClick(engine::PointerEventData& eventData) {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (menuElement && settings && settings->defaultMouseClicks &&
        eventData.button == engine::PointerEventData::InputButton::Right) {
        RightClick();
    }
}

}  // namespace QV
