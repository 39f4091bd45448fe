/*
 * Converts shapes from a rectangle transform's local space to frame pixels and queues them on a
 * draw list. Points pass through the transform, then the camera if there is one, then a flip of Y.
 * The context's alpha multiplies each colour's alpha on the way.
 */
#include "engine/ui/UIDrawContext.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/ui/RectTransform.h"

namespace engine {

UIDrawContext::UIDrawContext(DrawList& list, const Camera* camera) : list_(list), camera_(camera) {}

Vector2 UIDrawContext::FramePoint(const RectTransform& rt, const Vector2& local) const {
    const Transform* t = rt.transform();
    const Vector3 world = t ? t->TransformPoint({local.x, local.y, 0}) : Vector3(local, 0);
    const Vector3 screen = camera_ ? camera_->WorldToScreenPoint(world) : world;
    // In a list 600 high, screen Y 100 becomes frame Y 500.
    return {screen.x, static_cast<float>(list_.height()) - screen.y};
}

std::array<Vector2, 4> UIDrawContext::FrameCorners(const RectTransform& rt, const Rect& r) const {
    return {FramePoint(rt, {r.x, r.yMax()}), FramePoint(rt, {r.xMax(), r.yMax()}),
            FramePoint(rt, {r.xMax(), r.y}), FramePoint(rt, {r.x, r.y})};
}

void UIDrawContext::Quad(const RectTransform& rt, const Rect& local, const Texture* texture,
                         const Rect& uv, const Color& color) {
    if (local.width <= 0 || local.height <= 0) return;
    Color c = color;
    c.a *= alpha;
    list_.Quad(FrameCorners(rt, local), texture, uv, c);
}

void UIDrawContext::Text(const RectTransform& rt, const Vector2& topLeft, std::string_view text,
                         const Font* font, int fontSize, FontStyle style, const Color& color) {
    const Vector2 origin = FramePoint(rt, topLeft);
    // One local unit across and down, on screen.
    const Vector2 across = FramePoint(rt, topLeft + Vector2(1, 0)) - origin;
    // Local Y runs up, so one unit down is a subtraction. Both steps keep the transform's rotation
    // and stretch.
    const Vector2 down = FramePoint(rt, topLeft - Vector2(0, 1)) - origin;
    const float scale = glm::length(down);
    // Written as a negation so that a NaN scale is rejected along with a vanishing one.
    if (!(scale > 1e-4f)) return;
    const int pixelSize =
        std::clamp(static_cast<int>(std::lround(static_cast<float>(fontSize) * scale)), 1, 512);
    // The line is rendered at its on-screen size: its pixels step by a unit over the scale.
    const float perPixel = static_cast<float>(fontSize) / static_cast<float>(pixelSize);
    Color c = color;
    c.a *= alpha;
    list_.Text(text, font, pixelSize, style, origin, across * perPixel, down * perPixel, c);
}

}  // namespace engine
