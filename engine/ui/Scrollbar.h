#pragma once
// A handle of a given size (a fraction of the track) at a position value (0..1) along its
// track, optionally in steps; dragged by the pointer or moved by navigation, raising
// onValueChanged.

#include "engine/core/Event.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"

namespace engine {

class Scrollbar : public Selectable,
                  public IDragHandler,
                  public IBeginDragHandler,
                  public IInitializePotentialDragHandler {
public:
    Ref<RectTransform> handleRect;
    Slider::Direction direction = Slider::Direction::LeftToRight;
    float value = 0.0f;
    float size = 0.2f;
    int numberOfSteps = 0;
    Event<void(float)> onValueChanged;

    void Set(float newValue, bool sendCallback = true);
    void SetValueWithoutNotify(float newValue) { Set(newValue, false); }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnMove(AxisEventData& eventData) override;
    void OnEnable() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Selectable);
        QV_FIELD(handleRect);
        QV_FIELD(direction);
        QV_FIELD(value);
        QV_FIELD(size);
        QV_FIELD(numberOfSteps);
    }

private:
    bool vertical() const;
    bool reversed() const;
    float Stepped(float v) const;
    void UpdateVisuals();
};

}  // namespace engine
