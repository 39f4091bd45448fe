/*
 * Draws straight lines in the immediate-mode GUI by stretching a small white texture over a unit
 * square. Draw puts the square's placement into the GUI matrix and the tint into the GUI colour,
 * both shared by whatever is drawn next, so it saves them first and restores them last. DrawBox is
 * four calls to Draw, and the textures are built when a line first needs them.
 */
#include "qv/control/DrawStraightLine.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/gui/GUI.h"
#include "engine/render/Texture2D.h"

namespace QV {

engine::Texture2D* DrawStraightLine::LineTexture() {
    // A function-local static is initialised once, on the first call. The unique_ptr keeps
    // ownership, so callers must not delete the pointer they get.
    static const std::unique_ptr<engine::Texture2D> texture = [] {
        auto t = std::make_unique<engine::Texture2D>(1, 1, engine::TextureFormat::ARGB32, true);
        t->SetPixel(0, 0, engine::Color(1, 1, 1, 1));
        t->Apply();
        return t;
    }();
    return texture.get();
}

engine::Texture2D* DrawStraightLine::SoftLineTexture() {
    static const std::unique_ptr<engine::Texture2D> texture = [] {
        auto t = std::make_unique<engine::Texture2D>(1, 3, engine::TextureFormat::ARGB32, true);
        t->SetPixel(0, 0, engine::Color(1, 1, 1, 0));
        t->SetPixel(0, 1, engine::Color(1, 1, 1, 1));
        t->SetPixel(0, 2, engine::Color(1, 1, 1, 0));
        t->Apply();
        return t;
    }();
    return texture.get();
}

void DrawStraightLine::Draw(engine::Vector2 start, engine::Vector2 end, const engine::Color& colour,
                            float width, bool softened) {
    const engine::Color savedColour = engine::GUI::color();
    const glm::mat4 savedMatrix = engine::GUI::matrix();
    engine::GUI::color(colour);

    const engine::Texture2D* texture = softened ? SoftLineTexture() : LineTexture();
    // The soft texture has three rows and only the middle one is opaque. A width of 2 gives a quad
    // 6 wide, whose middle third is about the 2 asked for.
    const float lineWidth = softened ? width * 3.0f : width;
    const engine::Vector2 d = end - start;
    const float length = glm::length(d);
    // Skips lines too short to have a direction; a zero length would also divide by zero below.
    if (length > 0.01f) {
        // The clamp keeps rounding from pushing the ratio past 1, where acos gives NaN.
        float angle = glm::degrees(std::acos(std::clamp(d.x / length, -1.0f, 1.0f)));
        // acos only covers 0 to 180 degrees, so the sign comes from the Y order. From (0,0) to
        // (3,-3) acos gives 45, which becomes -45.
        if (start.y > end.y) angle = -angle;
        // A unit square at the origin, stretched to length x width, centred across the line,
        // turned about the start point.
        glm::mat4 m = glm::translate(savedMatrix, glm::vec3(start.x, start.y, 0.0f));
        m = glm::rotate(m, glm::radians(angle), glm::vec3(0.0f, 0.0f, 1.0f));
        m = glm::translate(m, glm::vec3(0.0f, -0.5f * lineWidth, 0.0f));
        m = glm::scale(m, glm::vec3(length, lineWidth, 1.0f));
        engine::GUI::matrix(m);
        engine::GUI::DrawTexture(engine::Rect(0.0f, 0.0f, 1.0f, 1.0f), texture);
    }

    engine::GUI::matrix(savedMatrix);
    engine::GUI::color(savedColour);
}

void DrawStraightLine::DrawBox(const engine::Rect& r, const engine::Color& colour, float gap,
                               float lineWidth) {
    const float x = r.x, y = r.y, w = r.width, h = r.height;
    // With x 10, y 10, w 100, h 50 and gap 2, the top line lies at y 8 and the left one at x 8,
    // running from y 6 to 64.
    Draw({x, y - gap}, {x + w, y - gap}, colour, lineWidth, false);
    Draw({x - gap, y - 2 * gap}, {x - gap, y + h + 2 * gap}, colour, lineWidth, false);
    Draw({x + w + gap, y - 2 * gap}, {x + w + gap, y + h + 2 * gap}, colour, lineWidth, false);
    Draw({x, y + h + gap}, {x + w, y + h + gap}, colour, lineWidth, false);
}

}  // namespace QV
