/*
 * Finds its list element once through the menu of its canvas, then shifts it from Update with a
 * latch on the axis.
 */
#include "qv/menus/MousewheelScrollingUI.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "qv/core/KickStarter.h"
#include "qv/menus/Menu.h"
#include "qv/menus/PlayerMenus.h"
#include "qv/menus/elements/MenuElement.h"

namespace QV {

void MousewheelScrollingUI::OnEnable() {
    // An element already set is kept, so enabling again does no new search.
    if (element) return;
    PlayerMenus* menus = KickStarter::playerMenus();
    if (!menus) return;
    Menu* menu = menus->GetMenuWithCanvas(GetComponent<engine::Canvas>());
    if (menu && !elementToScroll.empty()) element = menu->GetElementWithName(elementToScroll);
}

void MousewheelScrollingUI::Update() {
    MenuElement* target = element.get();
    if (!target) return;
    // An axis the input configuration lacks reads as rest.
    const float value = engine::Input::GetAxisRaw(inputName).value;
    // With a threshold of 0.05, a reading of 0.1 shifts once and the next shift waits until the
    // axis is back within 0.05.
    if (std::abs(value) <= inputThreshold) {
        allowScrollWheel = true;
        return;
    }
    if (!allowScrollWheel) return;
    target->Shift(value > 0.0f ? QV_ShiftInventory::ShiftPrevious : QV_ShiftInventory::ShiftNext,
                  1);
    allowScrollWheel = false;
}

}  // namespace QV
