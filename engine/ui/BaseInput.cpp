/*
 * Stores input set by calls and answers the UI's queries from it. Presses and releases update a
 * lasting held state and set one-frame flags beside it; EndFrame clears the flags once the frame
 * has been read.
 */
#include "engine/ui/BaseInput.h"

#include <algorithm>

namespace engine {

InjectedInput& InjectedInput::Default() {
    static InjectedInput input;
    return input;
}

void InjectedInput::PressMouseButton(int b) {
    if (b < 0 || b >= kButtons) return;
    engaged_ = true;
    // Pressing a button that is already held does not count as a new press.
    if (!held_[b]) down_[b] = true;
    held_[b] = true;
}

void InjectedInput::ReleaseMouseButton(int b) {
    if (b < 0 || b >= kButtons) return;
    engaged_ = true;
    if (held_[b]) up_[b] = true;
    held_[b] = false;
}

void InjectedInput::ClickMouseButton(int b) {
    // Leaves both the down and up flags set with nothing held, so one frame sees the whole click.
    PressMouseButton(b);
    ReleaseMouseButton(b);
}

bool InjectedInput::GetMouseButtonDown(int b) const {
    return b >= 0 && b < kButtons && down_[b];
}
bool InjectedInput::GetMouseButtonUp(int b) const {
    return b >= 0 && b < kButtons && up_[b];
}
bool InjectedInput::GetMouseButton(int b) const {
    return b >= 0 && b < kButtons && held_[b];
}

UITouch InjectedInput::GetTouch(int index) const {
    // An index out of range gives a default touch, whose phase is Began, so check touchCount
    // first.
    if (index < 0 || index >= touchCount()) return {};
    return touches_[static_cast<size_t>(index)];
}

float InjectedInput::GetAxisRaw(std::string_view axis) const {
    auto it = axes_.find(std::string(axis));
    return it == axes_.end() ? 0.0f : it->second;
}

bool InjectedInput::GetButtonDown(std::string_view button) const {
    return std::find(buttonsDown_.begin(), buttonsDown_.end(), button) != buttonsDown_.end();
}

// Held buttons, axes and the pointer position carry over to the next frame.
void InjectedInput::EndFrame() {
    for (int b = 0; b < kButtons; ++b) down_[b] = up_[b] = false;
    scroll_ = {0, 0};
    buttonsDown_.clear();
    keys_.clear();
    // Touches that ended are gone; the others hold still until moved.
    std::erase_if(touches_, [](const UITouch& t) {
        // An ended touch stays readable for the frame that reports it, then goes.
        return t.phase == UITouchPhase::Ended || t.phase == UITouchPhase::Canceled;
    });
    for (UITouch& t : touches_) {
        t.phase = UITouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
}

// Assigning a fresh object also clears the engaged flag.
void InjectedInput::Reset() {
    *this = InjectedInput();
}

}  // namespace engine
