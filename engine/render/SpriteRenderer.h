#pragma once
// Draws one sprite, tinted and optionally mirrored, in the plane of its object.

#include <array>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    Ref<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

    // The sprite's corners in the world, a flip mirroring them around the pivot: top left, top
    // right, bottom right, bottom left. False without a sprite.
    bool WorldCorners(std::array<Vector3, 4>& out) const;
    Bounds bounds() const override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Renderer);
        QV_FIELD(sprite);
        QV_FIELD(color);
        QV_FIELD(flipX);
        QV_FIELD(flipY);
    }
};

}  // namespace engine
