#pragma once
// The part of the screen menus are laid out in, and the conversions between the pointer, the
// menus' fractions and canvas positions: the main camera's, which knows the bars of an
// enforced aspect ratio and the split views; without a main camera the whole screen is the
// playable area. Everything the menus ask of the camera goes through here.

#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"

namespace QV {

class MenuScreen {
public:
    MenuScreen() = delete;

    // Pixels (y from the bottom), or fractions of the screen when relative.
    static engine::Rect GetPlayableScreenArea(bool relativeToScreenSize = false);
    // Where the playable area starts on the screen, in pixels.
    static engine::Vector2 GetMainGameViewOffset();
    // Pixels (y downwards) to fractions of the safe area, as centres are given to menus.
    static engine::Vector2 ConvertToMenuSpace(const engine::Vector2& point);
    // Fractions of the playable area (y from the top) to canvas pixels (y from the bottom).
    static engine::Vector2 ConvertRelativeScreenSpaceToUI(const engine::Vector2& point);
    static engine::Vector2 CorrectScreenPositionForEngineUI(const engine::Vector2& screenPosition);
    // A menu rectangle (screen pixels, y downwards) kept off the bars of an enforced aspect
    // ratio (unchanged without them).
    static engine::Rect LimitMenuToAspect(const engine::Rect& rect);
    static void RecalculateRects();
    static void SetCameraRect();
};

}  // namespace QV
