#pragma once
// A still texture or a looping video shown full-screen behind the scene through the shared
// background surface, for the 2.5D camera that turns it on and off. It can shake.

#include <optional>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"

namespace engine {
class Texture;
class VideoClip;
class VideoPlayer;
}  // namespace engine

namespace QV {

enum class BackgroundImageSource { Texture = 0, VideoClip = 1 };
QV_ENUM_TABLE(BackgroundImageSource, {BackgroundImageSource::Texture, "Texture"},
              {BackgroundImageSource::VideoClip, "VideoClip"})

class BackgroundImage : public engine::Behaviour {
public:
    BackgroundImageSource backgroundImageSource = BackgroundImageSource::Texture;
    engine::Ref<engine::VideoClip> backgroundVideo;
    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::Ref<engine::Texture> backgroundTexture;

    float shakeDuration = 0.0f;
    float startTime = 0.0f;
    float startShakeIntensity = 0.0f;
    float shakeIntensity = 0.0f;
    std::optional<engine::AnimationCurve> shakeCurve;

    void Awake() override;
    // Registered with the frame driver while enabled.
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void SetImage(engine::Texture* _texture) { backgroundTexture = _texture; }
    void SetBackgroundTexture(engine::Texture* _texture) { backgroundTexture = _texture; }
    void TurnOn();
    void TurnOff();
    void Shake(float _shakeIntensity, float _duration, const engine::AnimationCurve* _shakeCurve);
    void CancelVideoPlayback();

    // The built-in messages that actions and designers' events reach it by.
    engine::MessageTable GetMessageTable() const override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(backgroundImageSource);
        QV_FIELD(backgroundVideo);
        QV_FIELD(videoPlayer);
        QV_FIELD(backgroundTexture);
    }

private:
    engine::Routine UpdateShake();
    engine::Routine PlayVideo();

    int shakeRoutine_ = 0;
    int videoRoutine_ = 0;
};

}  // namespace QV
