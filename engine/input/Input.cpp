/*
 * Static front for whichever InputSystem is current, looked up on each call. Named buttons and
 * axes are first resolved to a slot and then read through it, while keys, mouse and touches are
 * read directly. With no current system, reads give default values and writes do nothing, so
 * callers need no check of their own.
 */
#include "engine/input/Input.h"

namespace engine {

namespace {

// The slot of a name in the current system; -1 reads as undefined.
int Slot(const InputName& name) {
    const InputSystem* s = InputSystem::Current();
    return s ? s->Resolve(name) : -1;
}

// Plain strings are looked up with FindName on each call, where the InputName overload goes
// through Resolve.
int Slot(std::string_view name) {
    const InputSystem* s = InputSystem::Current();
    return s ? s->FindName(name) : -1;
}

// Takes the InputSystem reader as a member pointer, so buttons and axes share one null check. The
// slot may be -1 and is passed on as it is.
template <class T>
InputAnswer<T> Named(int slot, InputAnswer<T> (InputSystem::*read)(int) const) {
    const InputSystem* s = InputSystem::Current();
    return s ? (s->*read)(slot) : InputAnswer<T>{};
}

// The dereference in the return type is never evaluated; it only names the type f returns. Without
// a system that type is value-initialised: false, 0 or a default Touch.
template <class F>
auto Read(F f) -> decltype(f(*InputSystem::Current())) {
    const InputSystem* s = InputSystem::Current();
    return s ? f(*s) : decltype(f(*s)){};
}

}  // namespace

InputAnswer<bool> Input::GetButton(const InputName& name) {
    return Named(Slot(name), &InputSystem::Button);
}
InputAnswer<bool> Input::GetButtonDown(const InputName& name) {
    return Named(Slot(name), &InputSystem::ButtonDown);
}
InputAnswer<bool> Input::GetButtonUp(const InputName& name) {
    return Named(Slot(name), &InputSystem::ButtonUp);
}
InputAnswer<bool> Input::GetButton(std::string_view name) {
    return Named(Slot(name), &InputSystem::Button);
}
InputAnswer<bool> Input::GetButtonDown(std::string_view name) {
    return Named(Slot(name), &InputSystem::ButtonDown);
}
InputAnswer<bool> Input::GetButtonUp(std::string_view name) {
    return Named(Slot(name), &InputSystem::ButtonUp);
}
InputAnswer<float> Input::GetAxis(const InputName& name) {
    return Named(Slot(name), &InputSystem::Axis);
}
InputAnswer<float> Input::GetAxisRaw(const InputName& name) {
    return Named(Slot(name), &InputSystem::AxisRaw);
}
InputAnswer<float> Input::GetAxis(std::string_view name) {
    return Named(Slot(name), &InputSystem::Axis);
}
InputAnswer<float> Input::GetAxisRaw(std::string_view name) {
    return Named(Slot(name), &InputSystem::AxisRaw);
}

bool Input::GetKey(KeyCode key) {
    return Read([key](const InputSystem& s) { return s.Key(key); });
}
bool Input::GetKeyDown(KeyCode key) {
    return Read([key](const InputSystem& s) { return s.KeyDown(key); });
}
bool Input::GetKeyUp(KeyCode key) {
    return Read([key](const InputSystem& s) { return s.KeyUp(key); });
}
bool Input::anyKey() {
    return Read([](const InputSystem& s) { return s.anyKey(); });
}
bool Input::anyKeyDown() {
    return Read([](const InputSystem& s) { return s.anyKeyDown(); });
}

Vector2 Input::mousePosition() {
    return Read([](const InputSystem& s) { return s.mousePosition(); });
}
Vector2 Input::mouseScrollDelta() {
    return Read([](const InputSystem& s) { return s.mouseScrollDelta(); });
}

bool Input::GetMouseButton(int button) {
    // The range test comes first, so MouseButtonKey only sees 0 to kMouseButtonCount - 1; other
    // numbers read as not pressed.
    return button >= 0 && button < kMouseButtonCount && GetKey(MouseButtonKey(button));
}
bool Input::GetMouseButtonDown(int button) {
    return button >= 0 && button < kMouseButtonCount && GetKeyDown(MouseButtonKey(button));
}
bool Input::GetMouseButtonUp(int button) {
    return button >= 0 && button < kMouseButtonCount && GetKeyUp(MouseButtonKey(button));
}

int Input::touchCount() {
    return Read([](const InputSystem& s) { return s.touchCount(); });
}
Touch Input::GetTouch(int index) {
    // The index goes to the system unchecked here; without a system, any index gives a default
    // Touch.
    return Read([index](const InputSystem& s) { return s.GetTouch(index); });
}
bool Input::touchSupported() {
    return Read([](const InputSystem& s) { return s.touchSupported; });
}
bool Input::simulateMouseWithTouches() {
    return Read([](const InputSystem& s) { return s.simulateMouseWithTouches; });
}
void Input::simulateMouseWithTouches(bool value) {
    // Without a system the value is dropped, not remembered for a later one.
    if (InputSystem* s = InputSystem::Current()) s->simulateMouseWithTouches = value;
}

bool Input::IsPointerOverUI(int pointerId) {
    const InputSystem* s = InputSystem::Current();
    // pointerOverUI is a callback that may be unset; then, as without a system, the pointer counts
    // as not over the UI.
    return s && s->pointerOverUI && s->pointerOverUI(pointerId);
}

}  // namespace engine
