/*
 * Drives a button label's colour and a short scale wobble. Awake fills in the references, OnEnable
 * uses the button to follow its interactable state, and Focus and Rest react to input. Several
 * methods write the same label colour, so the latest call decides.
 */
#include "game/SelectButtonTween.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Game {

void SelectButtonTween::Awake() {
    // References that are already assigned are kept; only empty ones are looked up.
    if (!buttonText) buttonText = gameObject()->GetComponentInChildren<engine::Text>(true);
    if (!buttonComponent) buttonComponent = gameObject()->GetComponent<engine::Button>();
    UpdateTextColor();
}

void SelectButtonTween::Start() {
    if (!buttonText) {
        engine::Log::Error("Please assign the text component to the WobbleButton script.");
        return;
    }
    buttonText->color = unselectedColor;
}

void SelectButtonTween::OnEnable() {
    if (!buttonComponent) return;
    // The callback captures this, so the connection must not outlive the component; OnDisable
    // drops it.
    interactableChanged_ =
        buttonComponent->onInteractableChanged.Subscribe([this](bool) { UpdateTextColor(); });
}

void SelectButtonTween::OnDisable() {
    interactableChanged_.Disconnect();
}

bool SelectButtonTween::IsInteractable() const {
    return buttonComponent && buttonComponent->interactable;
}

void SelectButtonTween::IsInteractable(bool value) {
    if (buttonComponent) buttonComponent->SetInteractable(value);
    // Called directly because the subscription is gone while this component is disabled.
    UpdateTextColor();
}

void SelectButtonTween::UpdateTextColor() {
    if (buttonText) buttonText->color = IsInteractable() ? unselectedColor : nonInteractableColor;
}

void SelectButtonTween::Focus() {
    if (!isWobbling) {
        if (engine::Tween* punch = engine::Tweens::PunchScale(
                transform(), {wobbleIntensity, wobbleIntensity, 0.0f}, wobbleDuration, 10, 1.0f)) {
            // Raised only once a tween exists, since its completion callback is what lowers the
            // flag again.
            isWobbling = true;
            // The callback holds a Ref and tests it, as the component may be gone before the tween
            // ends.
            const engine::Ref<SelectButtonTween> self(this);
            punch->OnComplete([self] {
                if (self) self->isWobbling = false;
            });
        }
    }
    // Outside the wobble test, so a focus during a running wobble still colours the label.
    if (buttonText) buttonText->color = selectedColor;
}

void SelectButtonTween::Rest() {
    if (buttonText) buttonText->color = unselectedColor;
}

}  // namespace Game
