/*
 * Listens to menu clicks from OnEnable to OnDisable and turns a click on the direction menu into a
 * move of the active mini-location.
 */
#include "game/MiniLocationNavigator.h"

#include "game/MiniLocation.h"
#include "qv/core/EventManager.h"
#include "qv/menus/Menu.h"
#include "qv/menus/elements/MenuElement.h"

namespace Game {

void MiniLocationNavigator::OnEnable() {
    click_ = QV::EventManager::OnMenuElementClick.Subscribe(
        [](QV::Menu* menu, QV::MenuElement* element, int, int) {
            OnMenuElementClick(menu, element);
        });
}

void MiniLocationNavigator::OnDisable() {
    click_.Disconnect();
}

void MiniLocationNavigator::OnMenuElementClick(QV::Menu* menu, QV::MenuElement* element) {
    MiniLocation* active = MiniLocation::activeMiniLocation.get();
    // The subscription is not tied to one menu, so clicks are filtered here by menu title.
    if (!menu || !element || !active || menu->title != MiniLocation::kMenuName) return;
    if (MiniLocation::Direction* direction = active->DirectionNamed(element->title))
        active->Go(*direction);
}

}  // namespace Game
