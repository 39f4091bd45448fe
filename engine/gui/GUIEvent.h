#pragma once
// The event the immediate-mode GUI pass is handling. Each frame the pass delivers the queued
// key and pointer events first, then exactly one Repaint.

#include "engine/math/MathTypes.h"

namespace engine {

enum class GUIEventType { MouseDown, MouseUp, MouseDrag, KeyDown, KeyUp, ScrollWheel, Repaint, Layout, Used };

class GUIEvent {
public:
    GUIEventType type = GUIEventType::Repaint;
    int keyCode = 0;
    char32_t character = 0;
    Vector2 mousePosition{0, 0};

    // The event being delivered, or null outside the GUI pass.
    static GUIEvent* current();
    static void current(GUIEvent* event);
    void Use() { type = GUIEventType::Used; }
};

}  // namespace engine
