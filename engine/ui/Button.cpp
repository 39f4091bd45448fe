#include "engine/ui/Button.h"

#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

void Button::Press() {
    if (!IsActive() || !IsInteractable()) return;
    // A code listener may destroy the button at once; its authored calls then go with it.
    const Ref<Button> self(this);
    onClick.Raise();
    if (self) onClickCalls.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Press();
}

void Button::OnSubmit(BaseEventData&) {
    Press();
}

}  // namespace engine
