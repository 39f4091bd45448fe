#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"

namespace engine {

Bounds SpriteRenderer::bounds() const {
    const Sprite* shown = sprite.get();
    const Transform* t = transform();
    if (!shown || !t) return Renderer::bounds();
    const Rect local = shown->localBounds();
    const float x0 = flipX ? -local.xMax() : local.xMin();
    const float x1 = flipX ? -local.xMin() : local.xMax();
    const float y0 = flipY ? -local.yMax() : local.yMin();
    const float y1 = flipY ? -local.yMin() : local.yMax();
    Bounds b(t->TransformPoint(Vector3(x0, y0, 0.0f)), Vector3(0.0f));
    b.Encapsulate(t->TransformPoint(Vector3(x1, y0, 0.0f)));
    b.Encapsulate(t->TransformPoint(Vector3(x0, y1, 0.0f)));
    b.Encapsulate(t->TransformPoint(Vector3(x1, y1, 0.0f)));
    return b;
}

}  // namespace engine
