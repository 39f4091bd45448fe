#pragma once
// A sound object of the scene: one engine audio source with the framework's volume rules. Its
// target volume is the designer's relative volume times the player's volume for its sound
// type (or a volume of its own for type Other), lowered while voiced speech plays; the volume
// actually applied eases towards it. It fades in and out, changes its relative volume over
// time, keeps or freezes its state while the game is paused, and saves and loads itself.
// Sounds register with the frame driver while enabled, which calls _Update every frame.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/EventConnection.h"
#include "engine/core/Ref.h"
#include "qv/core/FadeType.h"
#include "qv/core/GameState.h"
#include "qv/speech/SoundType.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace QV {

class SoundData;

class Sound : public engine::Behaviour {
public:
    SoundType soundType = SoundType::SFX;
    // Keeps playing (and counting) while the game is paused.
    bool playWhilePaused = false;
    float relativeVolume = 1.0f;
    bool surviveSceneChange = false;
    // The volume aimed at, after the option volume and ducking.
    float maxVolume = 1.0f;
    // The volume applied, eased towards maxVolume at smoothUpdateSpeed (0 or less: at once).
    float smoothVolume = 1.0f;
    float smoothUpdateSpeed = 20.0f;
    // Seconds of fade left; above 0 while fading.
    float fadeTime = 0.0f;
    float originalFadeTime = 0.0f;
    QV::FadeType fadeType = QV::FadeType::fadeIn;
    // Authored extra settings; not read at run time.
    engine::Ref<engine::Object> options;
    // The volume of a sound of type Other.
    float otherVolume = 1.0f;
    // A timed change of relativeVolume.
    float originalRelativeVolume = 0.0f;
    float targetRelativeVolume = 0.0f;
    float relativeChangeTime = 0.0f;
    float originalRelativeChangeTime = 0.0f;
    bool applicationIsPaused = false;
    bool gameIsPaused = false;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnApplicationPause(bool pauseStatus) override { applicationIsPaused = pauseStatus; }

    // Fades, the timed volume change and the easing of the volume, once per frame.
    virtual void _Update();

    // Playing.
    void Interact();
    void Play();
    void Play(bool loop);
    void Play(engine::AudioClip* clip, bool loop, int _timeSamples = 0);
    void PlayAtPoint(bool loop, int samplePoint);
    void FadeIn(float _fadeTime, bool loop, int _timeSamples = 0);
    void TurnOn();

    // Stopping.
    void Stop();
    void FadeOut(float _fadeTime);
    void TurnOff();
    void Kill();
    // Fades out over 0.1 s when of that type, playing, not `ignoreSound` and not fading out.
    void EndOld(SoundType _soundType, Sound* ignoreSound);

    // Volume.
    void SetMaxVolume();
    void SetVolume(float volume);
    void ChangeRelativeVolume(float newRelativeVolume, float changeTime);
    void SetSmoothVolume();
    void SnapSmoothVolume() { smoothVolume = maxVolume; }
    // Ducks music and effects while voiced speech plays.
    void SetFinalVolume();

    // Queries.
    bool IsPlaying() const;
    bool IsPlaying(const engine::AudioClip* clip) const;
    bool IsFading() const { return fadeTime > 0.0f; }
    bool IsFadingOut() const { return fadeTime > 0.0f && fadeType == QV::FadeType::fadeOut; }

    // Scene life.
    void TryDestroy();
    void OnInitialiseScene();
    void OnChangeVolume(SoundType _soundType, float newVolume);
    void OnEnterGameState(GameState gameState) { gameIsPaused = gameState == GameState::Paused; }

    // Saving.
    SoundData GetSaveData(SoundData soundData) const;
    void LoadData(const SoundData& soundData);

    // The object's audio source, found on first use.
    engine::AudioSource* audioSource() const;

    // The built-in messages that actions and designers' events reach it by.
    engine::MessageTable GetMessageTable() const override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(soundType);
        QV_FIELD(playWhilePaused);
        QV_FIELD(relativeVolume);
        QV_FIELD(surviveSceneChange);
        QV_FIELD(maxVolume);
        QV_FIELD(smoothVolume);
        QV_FIELD(smoothUpdateSpeed);
        QV_FIELD(fadeTime);
        QV_FIELD(originalFadeTime);
        QV_FIELD(fadeType);
        QV_FIELD(options);
        QV_FIELD(otherVolume);
    }

protected:
    // Marked once this sound is to go, so that each pair of twins is decided once.
    bool IsScheduledForDeletion() const { return scheduledForDeletion_; }

private:
    void Register();
    void RefreshIgnorePause() const;
    bool IsPartOfPlayer() const;
    // Among twins with one constant ID, the one made later decides: it goes when the earlier
    // one plays, else the earlier one goes.
    void RemoveTwins();
    void ScheduleForDeletion();

    mutable engine::Ref<engine::AudioSource> _audioSource;
    // The source's play-on-awake as authored: the source's own flag is switched off on first
    // use, but an option change still fades such a sound in.
    mutable bool playOnAwake_ = false;
    bool scheduledForDeletion_ = false;
    engine::ScopedConnection initialiseSceneConnection_;
    engine::ScopedConnection changeVolumeConnection_;
    engine::ScopedConnection enterGameStateConnection_;
};

}  // namespace QV
