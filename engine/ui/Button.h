#pragma once
// A selectable that raises onClick when clicked with the left button or submitted.
// Code listens through `onClick`; a scene names calls of its own in `onClickCalls`
// (object + method name, made through the objects' message tables) that follow the code
// listeners on each press.

#include "engine/core/Event.h"
#include "engine/core/MessageEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Event<void()> onClick;
    MessageEvent onClickCalls;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Selectable);
        QV_FIELD(onClickCalls);
    }

private:
    void Press();
};

}  // namespace engine
