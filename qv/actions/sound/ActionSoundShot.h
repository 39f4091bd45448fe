/*
 * Stores what to play and the places it can be played from. Each authored reference has a
 * parameter ID beside it and a runtime twin, which AssignValues fills and the rest of the action
 * reads.
 */
#pragma once
// Plays a clip once: through the scene's default sound, through an audio source, or at a
// point (the main camera's when none is set).

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "qv/actionlists/Action.h"

namespace QV {

class ActionSoundShot : public Action {
public:
    engine::Ref<engine::AudioClip> audioClip;
    int audioClipParameterID = -1;
    // Takes precedence over audioSource and origin.
    bool playFromDefaultSound = false;
    engine::Ref<engine::AudioSource> audioSource;
    int audioSourceConstantID = 0;
    int audioSourceParameterID = -1;
    // Read only when playFromDefaultSound is off and no audio source resolves.
    engine::Ref<engine::Transform> origin;
    int constantID = 0;
    int parameterID = -1;

    // Must be bound before Run; a null clip makes both Run and Skip do nothing.
    engine::Ref<engine::AudioClip> runtimeAudioClip;
    engine::Ref<engine::AudioSource> runtimeAudioSource;
    engine::Ref<engine::Transform> runtimeOrigin;

    ActionCategory Category() const override { return ActionCategory::Sound; }
    std::string Title() const override { return "Play one-shot"; }
    std::string Description() const override {
        return "Plays an AudioClip once without the need for a Sound object.";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;
    void Skip() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(audioClip);
        QV_FIELD(audioClipParameterID);
        QV_FIELD(playFromDefaultSound);
        QV_FIELD(audioSource);
        QV_FIELD(audioSourceConstantID);
        QV_FIELD(audioSourceParameterID);
        QV_FIELD(origin);
        QV_FIELD(constantID);
        QV_FIELD(parameterID);
    }

private:
    // Expects a clip to be bound, which Run checks first.
    void Play();
};

}  // namespace QV
