#pragma once
// A collectable of the pipe game: it loops its idle frames from a random start, and the ship
// touching it scores five, plays a random pickup sound, and runs the pickup frames once before
// the item goes.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
class Collider2D;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace Game {

class CollectableAnimator : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Sprite>> loopFrames;
    std::vector<engine::Ref<engine::Sprite>> collectFrames;
    float frameRate = 10.0f;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    int currentFrameIndex = 0;
    float timer = 0.0f;
    int collectFrameIndex = 0;
    float collectTimer = 0.0f;
    bool itemCollected = false;
    engine::Ref<engine::Collider2D> itemCollider;
    engine::Ref<engine::AudioSource> audioS;
    std::vector<engine::Ref<engine::AudioClip>> soundClips;
    bool isCollisionHandled = false;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(loopFrames);
        QV_FIELD(collectFrames);
        QV_FIELD(frameRate);
        QV_FIELD(spriteRenderer);
        QV_FIELD(currentFrameIndex);
        QV_FIELD(timer);
        QV_FIELD(collectFrameIndex);
        QV_FIELD(collectTimer);
        QV_FIELD(itemCollected);
        QV_FIELD(itemCollider);
        QV_FIELD(audioS);
        QV_FIELD(soundClips);
        QV_FIELD(isCollisionHandled);
    }

private:
    void Show(const std::vector<engine::Ref<engine::Sprite>>& frames, int index);
    void StepCollected();
};

}  // namespace Game
