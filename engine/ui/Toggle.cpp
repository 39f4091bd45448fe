/*
 * Keeps a graphic's opacity in step with a boolean; clicks and submits are ignored while inactive
 * or not interactable, but Set does not check either.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.get()) g->CrossFadeAlpha(isOn ? 1.0f : 0.0f, 0.0f, true);
}

void Toggle::Set(bool value, bool sendCallback) {
    if (isOn == value) {
        ShowGraphic();
        return;
    }
    isOn = value;
    ShowGraphic();
    // Raised last, so listeners find isOn and the graphic already updated.
    if (sendCallback) onValueChanged.Raise(isOn);
}

void Toggle::Flip() {
    if (!IsActive() || !IsInteractable()) return;
    Set(!isOn);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left) Flip();
}

void Toggle::OnSubmit(BaseEventData&) {
    Flip();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
}

}  // namespace engine
