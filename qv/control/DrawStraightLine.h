#pragma once
// Straight lines in the immediate-mode GUI: the drag line and menus' debug outlines. A line
// is a stretched texture, so it costs one quad whatever its angle.

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"

namespace engine {
class Texture2D;
}

namespace QV {

class DrawStraightLine {
public:
    DrawStraightLine() = delete;

    // From start to end in GUI coordinates (Y from the top). A softened line is three times
    // as wide and fades to transparent along its long edges.
    static void Draw(engine::Vector2 start, engine::Vector2 end, const engine::Color& colour,
                     float width, bool softened);
    // Four unsoftened lines around the rectangle, each moved outward by the gap.
    static void DrawBox(const engine::Rect& rect, const engine::Color& colour, float gap,
                        float lineWidth);

    // The two textures, made on first use and kept for the run.
    static engine::Texture2D* LineTexture();
    static engine::Texture2D* SoftLineTexture();
};

}  // namespace QV
