#pragma once
// Base of the controls: interactable or not (also through canvas groups), a look per state
// (normal, highlighted, pressed, selected, disabled) by colour tint of its target graphic or by
// sprite swap, selection by the event system, and navigation to the nearest selectable in a
// direction (automatic, horizontal or vertical only, or explicit neighbours).

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Selectable;

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(normalColor);
        QV_FIELD(highlightedColor);
        QV_FIELD(pressedColor);
        QV_FIELD(selectedColor);
        QV_FIELD(disabledColor);
        QV_FIELD(colorMultiplier);
        QV_FIELD(fadeDuration);
    }
};

struct SpriteState {
    Ref<Sprite> highlightedSprite;
    Ref<Sprite> pressedSprite;
    Ref<Sprite> selectedSprite;
    Ref<Sprite> disabledSprite;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(highlightedSprite);
        QV_FIELD(pressedSprite);
        QV_FIELD(selectedSprite);
        QV_FIELD(disabledSprite);
    }
};

struct Navigation {
    enum class Mode { None = 0, Horizontal = 1, Vertical = 2, Automatic = 3, Explicit = 4 };
    Mode mode = Mode::Automatic;
    bool wrapAround = false;
    Ref<Selectable> selectOnUp;
    Ref<Selectable> selectOnDown;
    Ref<Selectable> selectOnLeft;
    Ref<Selectable> selectOnRight;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(mode);
        QV_FIELD(wrapAround);
        QV_FIELD(selectOnUp);
        QV_FIELD(selectOnDown);
        QV_FIELD(selectOnLeft);
        QV_FIELD(selectOnRight);
    }
};
QV_ENUM_TABLE(Navigation::Mode, {Navigation::Mode::None, "None"},
              {Navigation::Mode::Horizontal, "Horizontal"},
              {Navigation::Mode::Vertical, "Vertical"}, {Navigation::Mode::Automatic, "Automatic"},
              {Navigation::Mode::Explicit, "Explicit"})

class Selectable : public UIBehaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
public:
    enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
    enum class SelectionState {
        Normal = 0,
        Highlighted = 1,
        Pressed = 2,
        Selected = 3,
        Disabled = 4
    };

    Navigation navigation;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;
    Ref<Graphic> targetGraphic;
    bool interactable = true;
    // Raised with the new state each time the control becomes usable or unusable: at once
    // through SetInteractable, by the next LateUpdate when a canvas group changes it.
    Event<void(bool)> onInteractableChanged;

    // Enabled selectables, in the order they were enabled.
    static const std::vector<Selectable*>& allSelectablesArray();

    // Interactable, and no canvas group above forbids it.
    bool IsInteractable() const;
    // Sets the flag and, while enabled, shows the new look and raises onInteractableChanged.
    void SetInteractable(bool value);
    SelectionState currentSelectionState() const;
    bool IsHighlighted() const { return pointerInside_; }
    bool IsPressed() const { return isPointerDown_ && pointerInside_; }

    virtual void Select();
    Selectable* FindSelectable(const Vector3& direction) const;
    virtual Selectable* FindSelectableOnLeft() const;
    virtual Selectable* FindSelectableOnRight() const;
    virtual Selectable* FindSelectableOnUp() const;
    virtual Selectable* FindSelectableOnDown() const;

    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnMove(AxisEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Keeps the look in step with states changed elsewhere (interactable, groups).
    void LateUpdate() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(UIBehaviour);
        QV_FIELD(navigation);
        QV_FIELD(transition);
        QV_FIELD(colors);
        QV_FIELD(spriteState);
        QV_FIELD(targetGraphic);
        QV_FIELD(interactable);
    }

protected:
    void EvaluateAndTransition(bool instant);
    bool IsSelectedByEventSystem() const;

private:
    void Navigate(AxisEventData& eventData, Selectable* target);
    void ShowState(SelectionState state, bool instant);

    bool pointerInside_ = false;
    bool isPointerDown_ = false;
    bool hasSelection_ = false;
    SelectionState shown_ = SelectionState::Normal;
    bool shownOnce_ = false;
};

QV_ENUM_TABLE(Selectable::Transition, {Selectable::Transition::None, "None"},
              {Selectable::Transition::ColorTint, "ColorTint"},
              {Selectable::Transition::SpriteSwap, "SpriteSwap"},
              {Selectable::Transition::Animation, "Animation"})

}  // namespace engine
