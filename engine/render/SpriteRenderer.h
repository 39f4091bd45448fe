#pragma once
// Draws one sprite, tinted and optionally mirrored, in the plane of its object.

#include <array>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// Simple draws the sprite at its own size; Tiled repeats it over `size`, cutting the last
// tile of each row and column.
enum class SpriteDrawMode { Simple = 0, Tiled = 2 };
QV_ENUM_TABLE(SpriteDrawMode, {SpriteDrawMode::Simple, "Simple"}, {SpriteDrawMode::Tiled, "Tiled"})

class SpriteRenderer : public Renderer {
public:
    Ref<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    // The drawn size in world units in Tiled mode.
    Vector2 size{1.0f, 1.0f};

    // The drawn rectangle around the pivot in local units, before any flip.
    Rect LocalRect() const;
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
        QV_FIELD(drawMode);
        QV_FIELD(size);
    }
};

}  // namespace engine
