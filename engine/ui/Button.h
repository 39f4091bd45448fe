#pragma once
// A selectable that raises onClick when clicked with the left button or submitted.

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Event<void()> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Selectable);
    }

private:
    void Press();
};

}  // namespace engine
