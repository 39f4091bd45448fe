/*
 * Uses the numeric value of the state's type as the output index, so those enum values must stay
 * matched to the sockets.
 */
#include "qv/actions/objective/ActionObjectiveCheckType.h"

#include "qv/inventory/Objective.h"

namespace QV {

int ActionObjectiveCheckType::GetNextOutputIndex() {
    if (numSockets <= 0) return -1;
    bool exists = false;
    const ObjectiveState* state = CurrentState(objectiveID, setPlayer, playerID, exists);
    if (!exists) return -1;
    return state ? static_cast<int>(state->stateType) : 0;
}

}  // namespace QV
