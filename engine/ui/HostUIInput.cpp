/*
 * Forwards the UI's input queries to the static Input class, converting touches and key events to
 * the UI's own types. Only the typed keys are stored, in a buffer refilled when the frame number
 * changes.
 */
#include "engine/ui/HostUIInput.h"

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

namespace engine {

HostUIInput& HostUIInput::Default() {
    static HostUIInput input;
    return input;
}

Vector2 HostUIInput::mousePosition() const {
    return Input::mousePosition();
}
Vector2 HostUIInput::mouseScrollDelta() const {
    return Input::mouseScrollDelta();
}
bool HostUIInput::GetMouseButtonDown(int button) const {
    return Input::GetMouseButtonDown(button);
}
bool HostUIInput::GetMouseButtonUp(int button) const {
    return Input::GetMouseButtonUp(button);
}
bool HostUIInput::GetMouseButton(int button) const {
    return Input::GetMouseButton(button);
}
int HostUIInput::touchCount() const {
    return Input::touchCount();
}
bool HostUIInput::touchSupported() const {
    // True only while a touch exists, so a touch device with no finger down answers false.
    return Input::touchSupported() && touchCount() > 0;
}

UITouch HostUIInput::GetTouch(int index) const {
    const Touch t = Input::GetTouch(index);
    UITouch out;
    out.fingerId = t.fingerId;
    out.position = t.position;
    out.deltaPosition = t.deltaPosition;
    // Converted by number, so UITouchPhase must keep the same values as the host's phases.
    out.phase = static_cast<UITouchPhase>(static_cast<int>(t.phase));
    return out;
}

float HostUIInput::GetAxisRaw(std::string_view axis) const {
    return Input::GetAxisRaw(axis).value;
}

bool HostUIInput::GetButtonDown(std::string_view button) const {
    return Input::GetButtonDown(button).value;
}

const std::vector<UIKeyEvent>& HostUIInput::keyEvents() const {
    const InputSystem* system = InputSystem::Current();
    const int frame = system ? system->frameCount() : -1;
    // Later calls in a frame reuse the buffer. Without an input system the frame counts as -1,
    // which leaves or makes the list empty. The returned reference shows new contents after the
    // next refill.
    if (frame == keysFrame_) return keys_;
    keysFrame_ = frame;
    keys_.clear();
    if (!system) return keys_;
    for (const GUIEvent& e : system->guiEvents()) {
        if (e.type != GUIEventType::KeyDown) continue;
        keys_.push_back({static_cast<int>(e.keyCode), e.character, e.shift});
    }
    return keys_;
}

}  // namespace engine
