#pragma once
// Plays footstep clips for the character beside it: every step at a set separation while it
// walks (Automatically), or when animation events call PlayFootstep. A step never repeats the
// clip before it, and can vary in pitch and volume.

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace QV {

class Char;
class Sound;

enum class FootstepPlayMethod { Automatically = 0, ViaAnimationEvents = 1 };
QV_ENUM_TABLE(FootstepPlayMethod, {FootstepPlayMethod::Automatically, "Automatically"},
              {FootstepPlayMethod::ViaAnimationEvents, "ViaAnimationEvents"})

class FootstepSounds : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::AudioClip>> footstepSounds;
    std::vector<engine::Ref<engine::AudioClip>> runSounds;
    engine::Ref<Sound> soundToPlayFrom;
    FootstepPlayMethod footstepPlayMethod = FootstepPlayMethod::ViaAnimationEvents;
    engine::Ref<Char> character;
    bool doGroundedCheck = false;
    bool doMovementCheck = true;
    float pitchVariance = 0.0f;
    float volumeVariance = 0.0f;
    float walkSeparationTime = 0.5f;
    float runSeparationTime = 0.25f;
    float originalRelativeSound = 1.0f;
    int lastIndex = 0;
    engine::Ref<engine::AudioSource> audioSource;
    float delayTime = 0.0f;

    void Awake() override;
    void Update() override;
    // One step: a clip other than the last one, once.
    void PlayFootstep();
    engine::MessageTable GetMessageTable() const override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(footstepSounds);
        QV_FIELD(runSounds);
        QV_FIELD(soundToPlayFrom);
        QV_FIELD(footstepPlayMethod);
        QV_FIELD(character);
        QV_FIELD(doGroundedCheck);
        QV_FIELD(doMovementCheck);
        QV_FIELD(pitchVariance);
        QV_FIELD(volumeVariance);
        QV_FIELD(walkSeparationTime);
        QV_FIELD(runSeparationTime);
    }
};

}  // namespace QV
