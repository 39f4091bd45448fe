/*
 * Gives an objective its new state and then refreshes the menus, in that order, so that they
 * recalculate from the new state. It completes in a single call.
 */
#include "qv/actions/objective/ActionObjectiveSet.h"

#include "qv/actions/objective/ObjectivePlayer.h"
#include "qv/inventory/RuntimeObjectives.h"
#include "qv/menus/Menu.h"
#include "qv/menus/PlayerMenus.h"

namespace QV {

float ActionObjectiveSet::Run() {
    RuntimeObjectives* objectives = KickStarter::runtimeObjectives();
    if (!objectives) return 0.0f;
    if (ObjectivePlayer::UsesPlayer(setPlayer, objectiveID)) {
        objectives->SetObjectiveState(objectiveID, newStateID, playerID);
    } else {
        // selectAfter counts only on this branch; a set for a named player does not pass it on.
        objectives->SetObjectiveState(objectiveID, newStateID, selectAfter);
    }
    if (PlayerMenus* menus = KickStarter::playerMenus()) {
        for (Menu* menu : menus->GetMenus(true)) menu->Recalculate();
    }
    return 0.0f;
}

}  // namespace QV
