#pragma once
// Sits on a canvas selectable of a menu slot: when keys or a controller select it, the slot's
// hover sound plays (not for the selection a menu makes as it turns on) and the mouse-over
// event fires.

#include "engine/core/Behaviour.h"
#include "engine/core/EventConnection.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace QV {

class Menu;
class MenuElement;

class UISlotClick : public engine::Behaviour, public engine::ISelectHandler {
public:
    engine::Ref<Menu> menu;
    engine::Ref<MenuElement> menuElement;
    int slot = 0;
    // Real seconds.
    float menuLastTurnOnTime = 0.0f;

    // A null menu is ignored.
    void Setup(Menu* _menu, MenuElement* _element, int _slot);

    void OnEnable() override;
    void OnDisable() override;
    void OnSelect(engine::BaseEventData& eventData) override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(slot);
    }

protected:
    void OnMenuTurnOn(Menu* turnedOn, bool isInstant);
    // A right click on the slot.
    void RightClick();

private:
    engine::ScopedConnection turnOnConnection_;
};

}  // namespace QV
