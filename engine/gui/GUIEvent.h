#pragma once
// The event the immediate-mode GUI pass is handling. Each frame the pass delivers the queued
// key and pointer events first, then exactly one Repaint. Pointer positions are GUI pixels
// (Y from the top).

#include <cstdint>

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
    int keyCode = 0;
    char32_t character = 0;
    Vector2 mousePosition{0, 0};
    int button = 0;  // 0 left, 1 right, 2 middle
    bool shift = false;

    // The event being delivered, or null outside the GUI pass.
    static GUIEvent* current();
    static void current(GUIEvent* event);
    // Moves on with every event made current, so per-event state can tell events apart.
    static std::uint64_t serial();
    void Use() { type = GUIEventType::Used; }
};

}  // namespace engine
