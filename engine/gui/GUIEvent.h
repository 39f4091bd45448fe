#pragma once
// The event the immediate-mode GUI pass is handling. Each frame the pass delivers the queued
// key and pointer events first, then exactly one Repaint. Pointer positions are GUI pixels
// (Y from the top).

#include <cstdint>

#include "engine/input/KeyCode.h"
#include "engine/math/MathTypes.h"

namespace engine {

enum class GUIEventType {
    MouseDown,
    MouseUp,
    MouseDrag,
    KeyDown,
    KeyUp,
    ScrollWheel,
    Repaint,
    Layout,
    Used
};

class GUIEvent {
public:
    GUIEventType type = GUIEventType::Repaint;
    KeyCode keyCode = KeyCode::None;
    char32_t character = 0;  // typed text comes as KeyDown events with no key code
    Vector2 mousePosition{0, 0};
    int button = 0;          // the mouse button of a mouse event
    bool shift = false;      // a shift key was held
    Vector2 delta{0, 0};     // the scroll of a ScrollWheel event

    // The event being delivered, or null outside the GUI pass.
    static GUIEvent* current();
    static void current(GUIEvent* event);
    // Moves on with every event made current, so per-event state can tell events apart.
    static std::uint64_t serial();
    void Use() { type = GUIEventType::Used; }
};

}  // namespace engine
