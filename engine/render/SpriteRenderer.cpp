#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"

namespace engine {

bool SpriteRenderer::WorldCorners(std::array<Vector3, 4>& out) const {
    const Sprite* s = sprite.get();
    const Transform* t = transform();
    if (!s || !t) return false;
    const Rect local = s->localBounds();
    const glm::mat4 m = t->localToWorldMatrix();
    auto at = [&m](float x, float y) { return Vector3(m * glm::vec4(x, y, 0.0f, 1.0f)); };
    out = {at(local.xMin(), local.yMax()), at(local.xMax(), local.yMax()),
           at(local.xMax(), local.yMin()), at(local.xMin(), local.yMin())};
    return true;
}

Bounds SpriteRenderer::bounds() const {
    std::array<Vector3, 4> corners;
    if (!WorldCorners(corners)) return Renderer::bounds();
    Bounds b(corners[0], Vector3(0.0f));
    for (const Vector3& c : corners) b.Encapsulate(c);
    return b;
}

}  // namespace engine
