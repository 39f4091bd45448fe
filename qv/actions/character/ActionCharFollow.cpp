/*
 * Resolves a follower and its target, then tells the follower to start or stop following.
 * AssignValues drops the follower when the request cannot be carried out, so Run treats a null
 * follower as nothing to do. Run finishes in one call and never waits for the follower to arrive.
 */
#include "qv/actions/character/ActionCharFollow.h"

#include "engine/core/GameObject.h"
#include "qv/characters/NPC.h"
#include "qv/characters/Player.h"
#include "qv/core/KickStarter.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

void ActionCharFollow::AssignValues(std::vector<ActionParameter>* parameters) {
    const SettingsManager* settings = KickStarter::settingsManager();
    const bool switching = settings && settings->playerSwitching == PlayerSwitching::Allow;
    // The movePlayer setting counts only while player switching is allowed; otherwise the follower
    // is looked up as an ordinary NPC.
    if (switching && movePlayer) {
        runtimeNpcToMove = AssignPlayer(movePlayerID, parameters, npcToMoveParameterID);
    } else {
        runtimeNpcToMove =
            AssignFile<NPC>(parameters, npcToMoveParameterID, npcToMoveID, npcToMove.get());
    }

    // Cleared first so that a target from an earlier run cannot linger when the action now stops
    // following.
    runtimeCharToFollow = nullptr;
    if (followType == FollowType::StartFollowing) {
        if (followPlayer) {
            runtimeCharToFollow = AssignPlayer(followPlayerID, parameters, charToFollowParameterID);
        } else {
            runtimeCharToFollow = AssignFile<Char>(parameters, charToFollowParameterID,
                                                   charToFollowID, charToFollow.get());
        }
        NPC* follower = runtimeNpcToMove.get();
        // This compares the resolved characters, so it also catches two different settings or
        // parameters that lead to the same one.
        if (follower && runtimeCharToFollow.get() == follower) {
            LogWarning("The character " + follower->gameObject()->name +
                       " cannot follow themselves!");
            runtimeNpcToMove = nullptr;
        }
    }
    // This check applies to stopping as well as starting.
    if (runtimeNpcToMove && runtimeNpcToMove->IsActivePlayer()) {
        LogWarning("The active Player cannot follow another character.");
        runtimeNpcToMove = nullptr;
    }
}

float ActionCharFollow::Run() {
    NPC* follower = runtimeNpcToMove.get();
    if (!follower) return 0.0f;
    if (followType == FollowType::StopFollowing) {
        follower->StopFollowing();
    } else if (Char* target = runtimeCharToFollow.get()) {
        // Whether the target is the active player is read once, at this moment, and passed along
        // with the settings.
        follower->FollowAssign(target, target->IsActivePlayer(), updateFrequency, followDistance,
                               followDistanceMax, faceWhenIdle, randomDirection,
                               followAcrossScenes);
    }
    return 0.0f;
}

}  // namespace QV
