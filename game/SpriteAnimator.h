#pragma once
// Cycles a sprite renderer through its frames at a fixed rate.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace Game {

class SpriteAnimator : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Sprite>> frames;
    float frameRate = 10.0f;
    int currentFrameIndex = 0;
    float timer = 0.0f;

    void Start() override;
    void Update() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(frames);
        QV_FIELD(frameRate);
        QV_FIELD(currentFrameIndex);
        QV_FIELD(timer);
    }

private:
    void Show();
    engine::Ref<engine::SpriteRenderer> renderer_;
};

}  // namespace Game
