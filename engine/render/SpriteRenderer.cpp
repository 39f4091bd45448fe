/*
 * Works out where a sprite lies in the world: LocalRect gives the rectangle around the pivot,
 * WorldCorners flips it and carries it through the object's transform, and bounds boxes the
 * result.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"

namespace engine {

Rect SpriteRenderer::LocalRect() const {
    const Sprite* s = sprite.get();
    if (!s) return {};
    if (drawMode != SpriteDrawMode::Tiled) return s->localBounds();
    return {-s->pivot.x * size.x, -s->pivot.y * size.y, size.x, size.y};
}

bool SpriteRenderer::WorldCorners(std::array<Vector3, 4>& out) const {
    const Sprite* s = sprite.get();
    const Transform* t = transform();
    if (!s || !t) return false;
    // A flip mirrors the rectangle around the pivot; the texture coordinates mirror the image.
    const Rect local = LocalRect();
    // Negating and swapping the edges keeps left below right: a span of -0.25 to 0.75 becomes
    // -0.75 to 0.25.
    const float left = flipX ? -local.xMax() : local.xMin();
    const float right = flipX ? -local.xMin() : local.xMax();
    const float bottom = flipY ? -local.yMax() : local.yMin();
    const float top = flipY ? -local.yMin() : local.yMax();
    const glm::mat4 m = t->localToWorldMatrix();
    auto at = [&m](float x, float y) { return Vector3(m * glm::vec4(x, y, 0.0f, 1.0f)); };
    out = {at(left, top), at(right, top), at(right, bottom), at(left, bottom)};
    return true;
}

Bounds SpriteRenderer::bounds() const {
    std::array<Vector3, 4> corners;
    if (!WorldCorners(corners)) return Renderer::bounds();
    // Starting as a point on a corner keeps the world origin out of the box; a rotated sprite gets
    // the axis-aligned box around it.
    Bounds b(corners[0], Vector3(0.0f));
    for (const Vector3& c : corners) b.Encapsulate(c);
    return b;
}

}  // namespace engine
