/*
 * Compares the active player's ID with the wanted one; without an active player the check is
 * false.
 */
#include "qv/actions/player/ActionPlayerCheck.h"

#include "qv/characters/Player.h"
#include "qv/core/KickStarter.h"

namespace QV {

void ActionPlayerCheck::AssignValues(std::vector<ActionParameter>* parameters) {
    playerID = AssignInteger(parameters, playerIDParameterID, playerID);
}

bool ActionPlayerCheck::CheckCondition() {
    const Player* player = KickStarter::player();
    return player && player->ID() == playerID;
}

}  // namespace QV
