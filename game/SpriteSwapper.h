#pragma once
// Shows one of a set of sprites on the object's sprite renderer, chosen by index.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace Game {

class SpriteSwapper : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Sprite>> sprites;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    void Awake() override;
    void SwapSprite(int index);

    QV_MESSAGES(SpriteSwapper, QV_MESSAGE_ARG(SpriteSwapper, SwapSprite, int))

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(sprites);
        QV_FIELD(spriteRenderer);
    }
};

}  // namespace Game
