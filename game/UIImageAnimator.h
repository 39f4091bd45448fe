#pragma once
// Cycles a UI image through its frames at a fixed rate, optionally from a random frame.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace Game {

class UIImageAnimator : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Sprite>> frames;
    float frameRate = 10.0f;
    int currentFrameIndex = 0;
    float timer = 0.0f;
    bool startOnRandomFrame = false;

    void Start() override;
    void Update() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(frames);
        QV_FIELD(frameRate);
        QV_FIELD(currentFrameIndex);
        QV_FIELD(timer);
        QV_FIELD(startOnRandomFrame);
    }

private:
    void Show();
    engine::Ref<engine::Image> image_;
};

}  // namespace Game
