#pragma once
// The part of the screen menus are laid out in, and the conversions between the pointer, the
// menus' fractions and canvas positions. These are the main camera's screen helpers; until
// the main camera offers them the screen itself is the playable area (no letterboxing, no
// split screen), as it is with no main camera at all. Everything the menus ask of the camera
// goes through here.

#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"

namespace QV {

class MenuScreen {
public:
    MenuScreen() = delete;

    // Pixels (y as the caller's convention: this area starts at the origin), or fractions of
    // the screen when relative.
    static engine::Rect GetPlayableScreenArea(bool relativeToScreenSize = false);
    // Where the playable area starts on the screen, in pixels.
    static engine::Vector2 GetMainGameViewOffset();
    // Pixels (y downwards) to fractions of the playable area.
    static engine::Vector2 ConvertToMenuSpace(const engine::Vector2& point);
    // Fractions of the screen (y upwards, as characters give them) to canvas pixels.
    static engine::Vector2 ConvertRelativeScreenSpaceToUI(const engine::Vector2& point);
    static engine::Vector2 CorrectScreenPositionForEngineUI(const engine::Vector2& screenPosition);
    // A menu rectangle kept to the playable area's aspect (unchanged without bars).
    static engine::Rect LimitMenuToAspect(const engine::Rect& rect);
    static void RecalculateRects();
    static void SetCameraRect();
};

}  // namespace QV
