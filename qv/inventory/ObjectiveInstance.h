#pragma once
// An objective in play: the authored objective and the state it is in.

#include "qv/inventory/Objective.h"

namespace QV {

class ObjectiveInstance {
public:
    // Not owned: the inventory manager's objective.
    Objective* linkedObjective = nullptr;
    int currentStateID = 0;

    // The state with the current ID, or none.
    ObjectiveState* CurrentState() const;
};

}  // namespace QV
