#pragma once
// The size of the game's screen in pixels and the part of it that is safe to draw on. The
// size comes from the game file unless a headless run or a test sets it; the safe area is the
// whole screen unless set.

#include "engine/math/Rect.h"

namespace engine {

class Screen {
public:
    Screen() = delete;

    // Never below 1, so callers may divide by them.
    static int width();
    static int height();
    static void width(int value);
    static void height(int value);

    // Pixels, origin at the bottom left.
    static Rect safeArea();
    static void safeArea(const Rect& value);

    // A new size for the screen (headless: the size the frames are drawn at).
    static void SetResolution(int width, int height, bool fullScreen);
    static bool fullScreen();

    // Back to the game file's size and the full-screen safe area.
    static void ClearOverrides();
};

}  // namespace engine
