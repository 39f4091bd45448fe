#pragma once
// Fades the alpha of a sprite (and of the sprites below it) between two limits over time.
// Fader alpha 0 is minAlpha and 1 is maxAlpha.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "qv/core/FadeType.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace QV {

class SpriteFader : public engine::Behaviour {
public:
    bool affectChildren = false;
    float minAlpha = 0.0f;
    float maxAlpha = 1.0f;

    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    std::vector<engine::Ref<engine::SpriteRenderer>> childSprites;

    void Awake() override;

    // A negative startAlpha fades from the current alpha.
    void Fade(QV::FadeType _fadeType, float _fadeTime, float startAlpha = -1.0f);
    void EndFade();
    float GetAlpha() const;
    void SetAlpha(float _alpha);
    void SetEnabledState(bool value);
    void SetSpriteAlpha(engine::SpriteRenderer* _spriteRenderer, float alpha);
    static float Remap(float value, float from1, float to1, float from2, float to2);

    // A fader that never faded is not fading, so a save of it does not restart a fade.
    bool IsFading() const { return isFading_; }
    float FadeStartTime() const { return fadeStartTime_; }
    float FadeTime() const { return fadeTime_; }
    QV::FadeType FadeType() const { return fadeType_; }

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(affectChildren);
        QV_FIELD(minAlpha);
        QV_FIELD(maxAlpha);
    }

private:
    void FindSprites();
    engine::Routine DoFade();
    // The linear progress of the fade, 1 for a fade of no length.
    float Progress() const;

    bool isFading_ = false;
    float fadeStartTime_ = 0.0f;
    float fadeTime_ = 0.0f;
    QV::FadeType fadeType_ = QV::FadeType::fadeOut;
    int routine_ = 0;
};

}  // namespace QV
