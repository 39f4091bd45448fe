#pragma once
// A slot handler that also gives canvas slots right clicks: the "InteractionB" button while
// the slot is selected, a second finger on a touch screen, or the right mouse button.

#include "engine/ui/EventHandlers.h"
#include "qv/menus/UISlotClick.h"

namespace QV {

class UISlotClickRight : public UISlotClick, public engine::IPointerClickHandler {
public:
    void Update() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(UISlotClick);
    }
};

}  // namespace QV
