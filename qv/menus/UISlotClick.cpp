/*
 * Turns the selection of a canvas selectable into hover feedback for one slot of a menu element.
 * Setup stores the target, the turn-on event stamps a time when the stored menu opens, and
 * OnSelect measures against that stamp to decide on the sound. RightClick is the exit a derived
 * handler uses to reach the element.
 */
#include "qv/menus/UISlotClick.h"

#include "engine/time/Time.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/StateHandler.h"
#include "qv/menus/Menu.h"
#include "qv/menus/elements/MenuElement.h"
#include "qv/scenes/SceneSettings.h"

namespace QV {

void UISlotClick::Setup(Menu* _menu, MenuElement* _element, int _slot) {
    if (!_menu) return;
    menu = _menu;
    menuElement = _element;
    slot = _slot;
}

void UISlotClick::OnEnable() {
    turnOnConnection_ = EventManager::OnMenuTurnOn.Subscribe(
        [this](Menu* turnedOn, bool isInstant) { OnMenuTurnOn(turnedOn, isInstant); });
}

// Assigning an empty connection ends the subscription, whose lambda holds this object.
void UISlotClick::OnDisable() {
    turnOnConnection_ = engine::ScopedConnection();
}

void UISlotClick::OnMenuTurnOn(Menu* turnedOn, bool /*isInstant*/) {
    if (turnedOn && turnedOn == menu.get()) {
        menuLastTurnOnTime = engine::Time::realtimeSinceStartup();
    }
}

void UISlotClick::OnSelect(engine::BaseEventData& /*eventData*/) {
    MenuElement* element = menuElement.get();
    Menu* owner = menu.get();
    if (!element || !owner) return;
    const StateHandler* handler = KickStarter::stateHandler();
    if (!owner->CanCurrentlyKeyboardControl(handler ? handler->gameState() : GameState::Normal))
        return;
    // With a stamp of 10.0, a selection at 10.2 is silent and one at 10.4 plays; the event below
    // fires in both cases.
    if (engine::Time::realtimeSinceStartup() - menuLastTurnOnTime > 0.3f) {
        if (SceneSettings* scene = KickStarter::sceneSettings()) {
            scene->PlayDefaultSound(element->hoverSound.get(), false);
        }
    }
    EventManager::Call_OnMouseOverMenuElement(owner, element, slot);
}

void UISlotClick::RightClick() {
    if (MenuElement* element = menuElement.get(); element && menu) {
        element->ProcessClick(menu.get(), slot, MouseState::RightClick);
    }
}

}  // namespace QV
