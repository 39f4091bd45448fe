#pragma once
// An objective in play: the authored objective, the state it is in, the state before, when it
// last changed and whether the player marked it. Its save record is
// "ID:currentStateID:updateTime:isMarked:previousStateID", e.g. "4:1:0:False:0".

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "qv/inventory/Objective.h"

namespace QV {

class ObjectiveInstance {
public:
    // By the inventory manager's objective of that ID, in state 0 or the given one; nothing is
    // set without an inventory manager.
    explicit ObjectiveInstance(int objectiveID);
    ObjectiveInstance(int objectiveID, int startingStateID);
    // From a save record; without a definition when the record names none.
    explicit ObjectiveInstance(std::string_view saveData);

    // Not owned: the inventory manager's objective; none for an invalid instance.
    QV::Objective* linkedObjective = nullptr;
    int currentStateID = 0;
    int previousStateID = -1;
    // The tick count when the state last changed.
    std::int64_t updateTime = 0;
    bool isMarked = false;

    QV::Objective* Objective() const { return linkedObjective; }
    // -1 without a definition.
    int ObjectiveID() const { return linkedObjective ? linkedObjective->ID : -1; }
    int CurrentStateID() const { return currentStateID; }
    // Moves to another state of the objective: nothing for a completed or failed objective
    // that locks its state, or for a state it does not have. A change runs the new state's
    // list and is announced.
    void CurrentStateID(int value);
    // The definition's state with the current ID, or none.
    ObjectiveState* CurrentState() const;
    int PreviousStateID() const { return previousStateID; }
    std::int64_t UpdateTime() const { return updateTime; }
    bool IsMarked() const { return isMarked; }
    void IsMarked(bool value) { isMarked = value; }

    std::string SaveData() const;
    void AppendSaveData(std::string& out) const;

    // The objectives in play of the category the current state links, or none.
    std::vector<ObjectiveInstance*> GetSubObjectives() const;
    std::vector<ObjectiveInstance*> GetSubObjectives(ObjectiveStateType objectiveStateType) const;

    // The warning for asking an objective for a state it does not have.
    static void LogMissingState(int objectiveID, int stateID);
};

}  // namespace QV
