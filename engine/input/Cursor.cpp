/*
 * Reads and writes pointer settings in a single CursorState, which state() picks anew on each
 * call.
 */
#include "engine/input/Cursor.h"

#include "engine/input/InputSystem.h"

namespace engine {

// Values set while no input system is current stay in the shared record; they are not copied to a
// system that becomes current later.
CursorState& Cursor::state() {
    static CursorState shared;
    InputSystem* s = InputSystem::Current();
    return s ? s->cursor : shared;
}

CursorLockMode Cursor::lockState() {
    return state().lockState;
}
void Cursor::lockState(CursorLockMode value) {
    state().lockState = value;
}
bool Cursor::visible() {
    return state().visible;
}
void Cursor::visible(bool value) {
    state().visible = value;
}

void Cursor::SetCursor(const Object* texture, Vector2 hotspot, CursorMode mode) {
    CursorState& s = state();
    // The record's Ref holds a non-const Object, hence the cast.
    s.texture = const_cast<Object*>(texture);
    s.hotspot = hotspot;
    s.mode = mode;
    ++s.setCursorCount;
}

Object* Cursor::texture() {
    return state().texture.get();
}
Vector2 Cursor::hotspot() {
    return state().hotspot;
}
CursorMode Cursor::mode() {
    return state().mode;
}
int Cursor::setCursorCount() {
    return state().setCursorCount;
}

}  // namespace engine
