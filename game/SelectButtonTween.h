/*
 * Funnels five input events into two private methods: pointer enter and select lead to Focus,
 * while pointer exit, deselect and submit lead to Rest. Changes in the button's usable state take
 * a separate path through UpdateTextColor.
 */
#pragma once
// A focused menu button wobbles once and its label takes the selected colour; leaving,
// deselecting or pressing it gives the label its resting colour (grey while not usable).

#include "engine/core/Behaviour.h"
#include "engine/core/EventConnection.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Game {

class SelectButtonTween : public engine::Behaviour,
                          public engine::IPointerEnterHandler,
                          public engine::IPointerExitHandler,
                          public engine::ISelectHandler,
                          public engine::IDeselectHandler,
                          public engine::ISubmitHandler {
public:
    // Used as the punch on x and y; z gets 0.
    float wobbleIntensity = 0.1f;
    // Also the time in which a further focus starts no second wobble.
    float wobbleDuration = 0.5f;
    // If left empty, Awake looks for a button on the same object.
    engine::Ref<engine::Button> buttonComponent;
    // If left empty, Awake searches the children; Start logs an error if there is still none.
    engine::Ref<engine::Text> buttonText;
    engine::Color selectedColor = engine::Color::white();
    engine::Color unselectedColor = engine::Color::black();
    engine::Color nonInteractableColor = engine::Color::grey();
    float selectedSize = 1.2f;
    float originalSize = 1.0f;
    // True from the start of a wobble until its tween completes.
    bool isWobbling = false;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // Also false when there is no button.
    bool IsInteractable() const;
    void IsInteractable(bool value);
    // Picks between unselectedColor and nonInteractableColor, so calling it on a focused label
    // takes the selected colour away.
    void UpdateTextColor();

    void OnPointerEnter(engine::PointerEventData&) override { Focus(); }
    void OnSelect(engine::BaseEventData&) override { Focus(); }
    void OnPointerExit(engine::PointerEventData&) override { Rest(); }
    void OnDeselect(engine::BaseEventData&) override { Rest(); }
    // Pressing rests the label even though no deselect has arrived.
    void OnSubmit(engine::BaseEventData&) override { Rest(); }

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(wobbleIntensity);
        QV_FIELD(wobbleDuration);
        QV_FIELD(buttonComponent);
        QV_FIELD(buttonText);
        QV_FIELD(selectedColor);
        QV_FIELD(unselectedColor);
        QV_FIELD(nonInteractableColor);
        QV_FIELD(selectedSize);
        QV_FIELD(originalSize);
        QV_FIELD(isWobbling);
    }

private:
    void Focus();
    void Rest();

    // The button's interactable notification, held only while enabled.
    engine::ScopedConnection interactableChanged_;
};

}  // namespace Game
