/*
 * Switches the map of a FollowTintMap or sets its intensity. AssignValues finds the follower, on
 * the player's sprite child or through a reference, and Run then does one of the two changes. A
 * map change is finished in one call, while a timed intensity change can hold the list, and Run is
 * then called again to end the wait.
 */
#include "qv/actions/object/ActionTintMap.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "qv/characters/FollowTintMap.h"
#include "qv/characters/Player.h"
#include "qv/characters/TintMap.h"

namespace QV {

void ActionTintMap::AssignValues(std::vector<ActionParameter>* parameters) {
    // A negative duration becomes 0, which sends Run down its instant path.
    timeToChange = std::max(timeToChange, 0.0f);
    // Cleared first, so a player without a sprite child does not keep the follower of an earlier
    // run.
    runtimeFollowTintMap = nullptr;
    if (isPlayer) {
        const Player* player = AssignPlayer(playerID, parameters, playerParameterID);
        if (player && player->spriteChild)
            runtimeFollowTintMap = player->spriteChild->GetComponent<FollowTintMap>();
        if (player && !runtimeFollowTintMap) {
            LogWarning(
                "Could not find a FollowTintMap component on the Player - be sure to place one "
                "on the sprite child.");
        }
    } else {
        runtimeFollowTintMap = AssignFile<FollowTintMap>(
            parameters, followTintMapParameterID, followTintMapConstantID, followTintMap.get());
    }
    runtimeNewTintMap = AssignFile<TintMap>(parameters, newTintMapParameterID, newTintMapConstantID,
                                            newTintMap.get());
}

void ActionTintMap::ChangeMap(FollowTintMap& follower) {
    // The default wins over any new map. The flag is set before the reset so that the reset works
    // with the new choice.
    if (followDefault) {
        follower.useDefaultTintMap = true;
        follower.ResetTintMap();
        return;
    }
    if (!runtimeNewTintMap) {
        LogWarning("Could not change " + follower.gameObject()->name +
                   " - no alternative provided!");
        return;
    }
    follower.useDefaultTintMap = false;
    follower.tintMap = runtimeNewTintMap;
    follower.ResetTintMap();
}

float ActionTintMap::Run() {
    // The change was started by the first call, so this one only ends the wait and does not start
    // it again.
    if (isRunning) {
        isRunning = false;
        return 0.0f;
    }
    FollowTintMap* follower = runtimeFollowTintMap.get();
    if (!follower) return 0.0f;
    if (tintMapMethod == TintMapMethod::ChangeTintMap) {
        ChangeMap(*follower);
        return 0.0f;
    }
    if (!isInstant && timeToChange > 0.0f) {
        follower->SetIntensity(newIntensity, timeToChange);
        // With a time of 2, waiting returns 2 and the next call returns 0; without waiting the
        // list goes on at once.
        if (willWait) {
            isRunning = true;
            return timeToChange;
        }
        return 0.0f;
    }
    follower->SetIntensity(newIntensity, 0.0f);
    return 0.0f;
}

}  // namespace QV
