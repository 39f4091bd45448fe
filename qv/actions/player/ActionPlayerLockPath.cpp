/*
 * Locks the player to a resolved path or ends such a lock. AssignValues picks the path and node,
 * and Run acts on them only when the movement method is direct or first person; otherwise it logs
 * a warning and changes nothing.
 */
#include "qv/actions/player/ActionPlayerLockPath.h"

#include "qv/characters/Paths.h"
#include "qv/core/KickStarter.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

void ActionPlayerLockPath::AssignValues(std::vector<ActionParameter>* parameters) {
    runtimeMovePath = unlock ? nullptr
                             : AssignFile<Paths>(parameters, movePathParameterID,
                                                 movePathConstantID, movePath.get());
    snapNodeIndex = AssignInteger(parameters, snapNodeIndexParameterID, snapNodeIndex);
}

float ActionPlayerLockPath::Run() {
    const SettingsManager* settings = KickStarter::settingsManager();
    const bool direct = settings && (settings->movementMethod == MovementMethod::Direct ||
                                     settings->movementMethod == MovementMethod::FirstPerson);
    if (!direct) {
        LogWarning(
            "The Player can only be locked to a Path when using Direct or First Person "
            "movement.");
        return 0.0f;
    }
    Player* player = KickStarter::player();
    if (!player) {
        LogWarning("No Player found!");
        return 0.0f;
    }
    if (unlock) {
        // Only a locked path is ended, so a player walking an ordinary path is not interrupted.
        if (player->IsLockedToPath()) player->EndPath();
    } else if (Paths* path = runtimeMovePath.get()) {
        // The path is set first, so that it is already in place when the move direction is made
        // the forward one. If no path was found, this branch is skipped and the player stays as
        // they were.
        player->SetLockedPath(path, lockedPathCanReverse, pathSnapping, snapNodeIndex);
        player->SetMoveDirectionAsForward();
    }
    return 0.0f;
}

}  // namespace QV
