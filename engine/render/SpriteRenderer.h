#pragma once
// Draws one sprite, tinted and optionally mirrored.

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
