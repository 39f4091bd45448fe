#include "qv/inventory/ObjectiveInstance.h"

namespace QV {

ObjectiveState* ObjectiveInstance::CurrentState() const {
    if (!linkedObjective) return nullptr;
    for (ObjectiveState& state : linkedObjective->states) {
        if (state.ID == currentStateID) return &state;
    }
    return nullptr;
}

}  // namespace QV
