#pragma once
// Plays, fades in, fades out or stops a Sound object (the scene's default sound when none is
// set).

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "qv/actionlists/Action.h"

namespace QV {

class Sound;

enum class SoundAction { Play = 0, FadeIn = 1, FadeOut = 2, Stop = 3 };
QV_ENUM_TABLE(SoundAction, {SoundAction::Play, "Play"}, {SoundAction::FadeIn, "FadeIn"},
              {SoundAction::FadeOut, "FadeOut"}, {SoundAction::Stop, "Stop"})

class ActionSound : public Action {
public:
    engine::Ref<Sound> soundObject;
    int constantID = 0;
    int parameterID = -1;
    engine::Ref<engine::AudioClip> audioClip;
    int audioClipParameterID = -1;
    SoundAction soundAction = SoundAction::Play;
    float fadeTime = 0.0f;
    bool loop = false;
    bool ignoreIfPlaying = false;
    bool affectChildren = false;
    bool autoEndOtherMusicWhenPlayed = true;

    engine::Ref<Sound> runtimeSound;
    engine::Ref<engine::AudioClip> runtimeAudioClip;

    ActionCategory Category() const override { return ActionCategory::Sound; }
    std::string Title() const override { return "Play"; }
    std::string Description() const override {
        return "Triggers a Sound object to start playing. Can be used to fade sounds in or out.";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;
    void Skip() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(soundObject);
        QV_FIELD(constantID);
        QV_FIELD(parameterID);
        QV_FIELD(audioClip);
        QV_FIELD(audioClipParameterID);
        QV_FIELD(soundAction);
        QV_FIELD(fadeTime);
        QV_FIELD(loop);
        QV_FIELD(ignoreIfPlaying);
        QV_FIELD(affectChildren);
        QV_FIELD(autoEndOtherMusicWhenPlayed);
    }

private:
    // The first call: returns the wait.
    float Begin();
    // A play that changed nothing because the sound already played: ends at the next call.
    bool ignoredThisRun = false;
};

}  // namespace QV
