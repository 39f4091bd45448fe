/*
 * Maps a value between minValue and maxValue to a fraction of a track and back. Pointer input
 * becomes a fraction in FractionAlong and passes through the normalizedValue setter, navigation
 * adds a step, and both end in Set. Set clamps, stores, moves the fill and handle anchors, then
 * raises onValueChanged, so listeners see the finished state. FractionAlong and StepAlong hold no
 * slider state, which lets Scrollbar share them.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

float Slider::Clamp(float v) const {
    // The range may run downwards, but std::clamp needs its bounds in order.
    const float lo = std::min(minValue, maxValue);
    const float hi = std::max(minValue, maxValue);
    // NaN and both infinities become the lower bound.
    if (!std::isfinite(v)) v = lo;
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
    // An empty range has no position along it.
    if (std::abs(maxValue - minValue) < 1e-12f) return 0.0f;
    // A downward range works too, as the signs cancel: value 7 from 10 to 0 gives -3 / -10 = 0.3.
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::normalizedValue(float fraction) {
    Set(minValue + (maxValue - minValue) * std::clamp(fraction, 0.0f, 1.0f));
}

void Slider::Set(float newValue, bool sendCallback) {
    const float v = Clamp(newValue);
    const bool changed = v != value;
    value = v;
    UpdateVisuals();
    if (changed && sendCallback) onValueChanged.Raise(value);
}

void Slider::UpdateVisuals() {
    const float f = normalizedValue();
    const int axis = vertical() ? 1 : 0;
    if (RectTransform* fill = fillRect.get()) {
        // The fill grows from the end where the value is least: f 0.3 reversed covers 0.7 to 1.
        fill->anchorMin[axis] = reversed() ? 1.0f - f : 0.0f;
        fill->anchorMax[axis] = reversed() ? 1.0f : f;
    }
    if (RectTransform* handle = handleRect.get()) {
        const float at = reversed() ? 1.0f - f : f;
        // Equal anchors give the handle no stretch along the track, so its length there comes from
        // sizeDelta.
        handle->anchorMin[axis] = at;
        handle->anchorMax[axis] = at;
    }
}

float Slider::FractionAlong(const RectTransform& track, const Vector2& screenPoint,
                            const Camera* camera, bool vertical, bool reversed) {
    Vector2 local;
    if (!track.ScreenPointToLocalPoint(screenPoint, camera, local)) return 0.0f;
    const Rect r = track.rect();
    const int axis = vertical ? 1 : 0;
    const float length = r.size()[axis];
    if (length <= 0.0f) return 0.0f;
    // The local point is measured from the pivot, so the rectangle's start is subtracted: on a
    // track from -100 to 100, 50 gives 150 / 200 = 0.75, or 0.25 reversed.
    const float f = std::clamp((local[axis] - r.position()[axis]) / length, 0.0f, 1.0f);
    return reversed ? 1.0f - f : f;
}

void Slider::FollowPointer(const PointerEventData& eventData) {
    // The track is the fill's (or handle's) parent area, else the slider itself.
    const RectTransform* track = nullptr;
    if (fillRect) track = fillRect->parentRect();
    if (!track && handleRect) track = handleRect->parentRect();
    if (!track) track = GetComponent<RectTransform>();
    if (!track) return;
    normalizedValue(FractionAlong(*track, eventData.position, eventData.pressEventCamera(),
                                  vertical(), reversed()));
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    // The base goes first, so the control is selected and shown as pressed before its value
    // changes.
    Selectable::OnPointerDown(eventData);
    if (eventData.button != PointerEventData::InputButton::Left || !IsActive() || !IsInteractable())
        return;
    FollowPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsActive() || !IsInteractable())
        return;
    FollowPointer(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

float Slider::StepAlong(MoveDirection move, bool vertical, bool reversed, float step) {
    const bool along = vertical ? (move == MoveDirection::Up || move == MoveDirection::Down)
                                : (move == MoveDirection::Left || move == MoveDirection::Right);
    if (!along) return 0.0f;
    const bool increase = move == MoveDirection::Right || move == MoveDirection::Up;
    // Right on a reversed horizontal track returns -step.
    return increase != reversed ? step : -step;
}

void Slider::OnMove(AxisEventData& eventData) {
    const float delta = StepAlong(eventData.moveDir, vertical(), reversed(),
                                  wholeNumbers ? 1.0f : (maxValue - minValue) * 0.1f);
    // Moves across the track, or along an empty range without whole numbers, give 0 and navigate
    // to a neighbour instead.
    if (!IsActive() || !IsInteractable() || delta == 0.0f) {
        Selectable::OnMove(eventData);
        return;
    }
    Set(value + delta);
    eventData.Use();
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // The limits may have changed since the value was stored; it is brought back in range without
    // raising the event.
    value = Clamp(value);
    UpdateVisuals();
}

}  // namespace engine
