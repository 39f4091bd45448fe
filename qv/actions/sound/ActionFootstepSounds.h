#pragma once
// Replaces a character's walking or running footstep sounds, on a named footstep component
// or the one under a player.

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "qv/actionlists/Action.h"

namespace QV {

class FootstepSounds;

enum class FootstepSoundType { Walk = 0, Run = 1 };
QV_ENUM_TABLE(FootstepSoundType, {FootstepSoundType::Walk, "Walk"}, {FootstepSoundType::Run, "Run"})

class ActionFootstepSounds : public Action {
public:
    engine::Ref<FootstepSounds> footstepSounds;
    int constantID = 0;
    int parameterID = -1;
    // The player's own footstep component, found under its object.
    bool isPlayer = false;
    int playerID = -1;
    FootstepSoundType footstepSoundType = FootstepSoundType::Walk;
    std::vector<engine::Ref<engine::AudioClip>> newSounds;

    engine::Ref<FootstepSounds> runtimeFootstepSounds;

    ActionCategory Category() const override { return ActionCategory::Sound; }
    std::string Title() const override { return "Change footsteps"; }
    std::string Description() const override {
        return "Changes the sounds used by a FootstepSounds component.";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(footstepSounds);
        QV_FIELD(constantID);
        QV_FIELD(parameterID);
        QV_FIELD(isPlayer);
        QV_FIELD(playerID);
        QV_FIELD(footstepSoundType);
        QV_FIELD(newSounds);
    }
};

}  // namespace QV
