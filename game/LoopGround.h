#pragma once
// Scrolls the ground of the pipe game: the sprite's tiled width grows with time and springs
// back to its starting size once it passes _width, so the pattern seems to run on.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"

namespace engine {
class SpriteRenderer;
}

namespace Game {

class LoopGround : public engine::Behaviour {
public:
    float _speed = 1.0f;
    float _width = 6.0f;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Vector2 _startSize{0.0f, 0.0f};

    void Start() override;
    void Update() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(_speed);
        QV_FIELD(_width);
        QV_FIELD(_spriteRenderer);
        QV_FIELD(_startSize);
    }
};

}  // namespace Game
