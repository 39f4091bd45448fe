/*
 * Keeps a position from 0 to 1 and shows it by moving the handle's anchors along the track. Drags
 * and navigation moves both end in Set, which snaps the number through Stepped, stores it, places
 * the handle and only then raises onValueChanged. Pointer fractions and step signs come from
 * Slider's static helpers. Enabling snaps the stored value without raising the event.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/PointerEventData.h"

namespace engine {

bool Scrollbar::vertical() const {
    return direction == Slider::Direction::BottomToTop ||
           direction == Slider::Direction::TopToBottom;
}
bool Scrollbar::reversed() const {
    return direction == Slider::Direction::RightToLeft ||
           direction == Slider::Direction::TopToBottom;
}

float Scrollbar::Stepped(float v) const {
    v = std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f);
    // With 5 steps, 0.3 * 4 rounds to 1 and gives 0.25. The test also keeps the divisor above
    // zero.
    if (numberOfSteps > 1)
        v = std::round(v * static_cast<float>(numberOfSteps - 1)) /
            static_cast<float>(numberOfSteps - 1);
    return v;
}

void Scrollbar::Set(float newValue, bool sendCallback) {
    const float v = Stepped(newValue);
    const bool changed = v != value;
    value = v;
    UpdateVisuals();
    if (changed && sendCallback) onValueChanged.Raise(value);
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.get();
    if (!handle) return;
    const int axis = vertical() ? 1 : 0;
    const float s = std::clamp(size, 0.0f, 1.0f);
    // The handle's start travels only the 1 - s left free: value 0.5 with size 0.2 spans 0.4 to
    // 0.6.
    const float start = (reversed() ? 1.0f - value : value) * (1.0f - s);
    handle->anchorMin[axis] = start;
    handle->anchorMax[axis] = start + s;
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void Scrollbar::OnBeginDrag(PointerEventData&) {}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsActive() || !IsInteractable())
        return;
    const RectTransform* track =
        handleRect ? handleRect->parentRect() : GetComponent<RectTransform>();
    if (!track) return;
    // The handle's centre follows the pointer over the part of the track it can travel.
    const float f = Slider::FractionAlong(*track, eventData.position, eventData.pressEventCamera(),
                                          vertical(), reversed());
    const float s = std::clamp(size, 0.0f, 1.0f);
    // Inverts the placement in UpdateVisuals: f 0.3 with s 0.2 gives 0.2 / 0.8 = 0.25. A full-size
    // handle has no travel, so the division is skipped.
    Set(s >= 1.0f ? 0.0f : (f - s / 2.0f) / (1.0f - s));
}

void Scrollbar::OnMove(AxisEventData& eventData) {
    const float step = numberOfSteps > 1 ? 1.0f / static_cast<float>(numberOfSteps - 1) : 0.1f;
    const float delta = Slider::StepAlong(eventData.moveDir, vertical(), reversed(), step);
    // A move across the track gives delta 0 and goes on to a neighbouring control.
    if (!IsActive() || !IsInteractable() || delta == 0.0f) {
        Selectable::OnMove(eventData);
        return;
    }
    Set(value + delta);
    eventData.Use();
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    value = Stepped(value);
    UpdateVisuals();
}

}  // namespace engine
