#pragma once
// The scene's designer hook for menus: what happens when a menu turns on, and the clicks of
// elements set to call a custom script.

#include "engine/core/Behaviour.h"

namespace QV {

class Menu;
class MenuElement;

class MenuSystem : public engine::Behaviour {
public:
    // Called as a menu turns on: the menu titled "Pause" shows its "SaveButton" only while
    // saving is allowed, and lays itself out again; other menus are left alone.
    static void OnMenuEnable(Menu* menu);
    // Custom-script clicks of buttons, cycles and inventory boxes; a game fills this in.
    static void OnElementClick(Menu* menu, MenuElement* element, int slot, int buttonPressed);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }
};

}  // namespace QV
