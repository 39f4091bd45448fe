/*
 * Turns an objective's current state into the output socket to follow. GetNextOutputIndex asks
 * CurrentState for the state and uses its exists flag to tell an undefined objective (-1) from one
 * that has not started (0).
 */
#include "qv/actions/objective/ActionObjectiveCheck.h"

#include "qv/actions/objective/ObjectivePlayer.h"
#include "qv/inventory/Objective.h"
#include "qv/inventory/RuntimeObjectives.h"

namespace QV {

ObjectiveState* ActionObjectiveCheck::CurrentState(int objectiveID, bool setPlayer, int playerID,
                                                   bool& exists) {
    InventoryManager* manager = KickStarter::inventoryManager();
    RuntimeObjectives* objectives = KickStarter::runtimeObjectives();
    exists = manager && objectives && manager->GetObjective(objectiveID);
    if (!exists) return nullptr;
    if (ObjectivePlayer::UsesPlayer(setPlayer, objectiveID)) {
        return objectives->GetObjectiveState(objectiveID, playerID);
    }
    return objectives->GetObjectiveState(objectiveID);
}

int ActionObjectiveCheck::GetNextOutputIndex() {
    if (numSockets <= 0) return -1;
    bool exists = false;
    const ObjectiveState* state = CurrentState(objectiveID, setPlayer, playerID, exists);
    if (!exists) return -1;
    if (!state) return 0;
    const Objective* objective = KickStarter::inventoryManager()->GetObjective(objectiveID);
    // State IDs need not match list positions, so the index is searched for: with IDs 4, 7 and 9,
    // a current state of 7 is found at i = 1 and gives output 2.
    for (size_t i = 0; i < objective->states.size(); ++i) {
        if (objective->states[i].ID == state->ID) return static_cast<int>(i) + 1;
    }
    // A state whose ID is not in the list shares output 0 with an objective that has not started.
    return 0;
}

}  // namespace QV
