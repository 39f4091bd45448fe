#pragma once
// A value between minValue and maxValue (whole numbers if asked), shown by a fill rectangle
// and a handle that its anchors place along the track; set by pressing or dragging the
// pointer along it or by moves along its direction (a tenth of the range, or 1 for whole
// numbers). onValueChanged is raised on every change.

#include "engine/core/Event.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Camera;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    float value = 0.0f;
    Event<void(float)> onValueChanged;

    float normalizedValue() const;
    void normalizedValue(float fraction);
    void Set(float newValue, bool sendCallback = true);
    void SetValueWithoutNotify(float newValue) { Set(newValue, false); }

    // Where a screen point lies along a track rectangle, 0..1 in the direction given.
    static float FractionAlong(const RectTransform& track, const Vector2& screenPoint,
                               const Camera* camera, bool vertical, bool reversed);
    // The signed step a move takes along a control's direction; 0 for moves across it.
    static float StepAlong(MoveDirection move, bool vertical, bool reversed, float step);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnMove(AxisEventData& eventData) override;
    void OnEnable() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Selectable);
        QV_FIELD(fillRect);
        QV_FIELD(handleRect);
        QV_FIELD(direction);
        QV_FIELD(minValue);
        QV_FIELD(maxValue);
        QV_FIELD(wholeNumbers);
        QV_FIELD(value);
    }

private:
    bool vertical() const {
        return direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    }
    bool reversed() const {
        return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    }
    float Clamp(float v) const;
    void UpdateVisuals();
    void FollowPointer(const PointerEventData& eventData);
};

QV_ENUM_TABLE(Slider::Direction, {Slider::Direction::LeftToRight, "LeftToRight"},
              {Slider::Direction::RightToLeft, "RightToLeft"},
              {Slider::Direction::BottomToTop, "BottomToTop"},
              {Slider::Direction::TopToBottom, "TopToBottom"})

}  // namespace engine
