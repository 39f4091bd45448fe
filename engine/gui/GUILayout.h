#pragma once
// Automatic layout for the few places that stack controls: a window whose controls follow
// one another downwards at the window's width, and which grows to hold them.

#include <string>

#include "engine/gui/GUI.h"

namespace engine {

class GUILayout {
public:
    GUILayout() = delete;

    // A window as GUI::Window, its height at least what its laid-out contents need. The
    // contents are measured first (nothing is drawn or clicked then), so the frame fits them
    // in the same pass.
    static Rect Window(int id, const Rect& screenRect, const GUI::WindowFunction& func,
                       const std::string& text);
    static Rect Window(int id, const Rect& screenRect, const GUI::WindowFunction& func,
                       const std::string& text, const GUIStyle& style);

    // A layout area of its own (group-relative), until EndArea.
    static void BeginArea(const Rect& area);
    static void EndArea();

    // The next control's full width, as high as its text needs.
    static void Label(const std::string& text);
    static void Label(const std::string& text, const GUIStyle& style);
    static bool Button(const std::string& text);
    static bool Button(const std::string& text, const GUIStyle& style);
    static void Space(float pixels);

private:
    static Rect Next(float height);
};

}  // namespace engine
