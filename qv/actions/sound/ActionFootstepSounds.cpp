/*
 * Picks a footstep component in AssignValues, then has Run overwrite its walking or running
 * sounds.
 */
#include "qv/actions/sound/ActionFootstepSounds.h"

#include "engine/core/GameObject.h"
#include "qv/characters/FootstepSounds.h"
#include "qv/characters/Player.h"

namespace QV {

void ActionFootstepSounds::AssignValues(std::vector<ActionParameter>* parameters) {
    if (isPlayer) {
        // The component is looked up afresh at each call; no player leaves the reference null,
        // which Run logs.
        const Player* player = AssignPlayer(playerID, parameters, -1);
        runtimeFootstepSounds =
            player ? player->gameObject()->GetComponentInChildren<FootstepSounds>() : nullptr;
    } else {
        runtimeFootstepSounds =
            AssignFile<FootstepSounds>(parameters, parameterID, constantID, footstepSounds.get());
    }
}

float ActionFootstepSounds::Run() {
    FootstepSounds* sounds = runtimeFootstepSounds.get();
    if (!sounds) {
        LogWarning("No FootstepSounds component set.");
        return 0.0f;
    }
    if (footstepSoundType == FootstepSoundType::Walk) {
        // The whole list is replaced, not added to, so an empty newSounds clears it.
        sounds->footstepSounds = newSounds;
    } else {
        sounds->runSounds = newSounds;
    }
    return 0.0f;
}

}  // namespace QV
