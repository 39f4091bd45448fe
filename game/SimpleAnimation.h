#pragma once
// Plays two sprite sequences once each, one after the other: the first at one pace, a sound at
// the change-over, then the second at its own pace, stopping on its last frame.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace Game {

class SimpleAnimation : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    std::vector<engine::Ref<engine::Sprite>> firstArray;
    std::vector<engine::Ref<engine::Sprite>> secondArray;
    float firstArraySpeed = 0.5f;
    float secondArraySpeed = 1.0f;
    engine::Ref<engine::AudioClip> soundClip;
    int firstArrayIndex = 0;
    int secondArrayIndex = 0;

    void Start() override;
    void Update() override;
    void PlayFirstArray();
    void PlaySecondArray();

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(spriteRenderer);
        QV_FIELD(firstArray);
        QV_FIELD(secondArray);
        QV_FIELD(firstArraySpeed);
        QV_FIELD(secondArraySpeed);
        QV_FIELD(soundClip);
        QV_FIELD(firstArrayIndex);
        QV_FIELD(secondArrayIndex);
    }

private:
    enum class Next { None, First, Second };
    void Schedule(Next next, float delay);
    void Show(const std::vector<engine::Ref<engine::Sprite>>& frames, int index);

    Next next_ = Next::None;
    float wait_ = 0.0f;
};

}  // namespace Game
