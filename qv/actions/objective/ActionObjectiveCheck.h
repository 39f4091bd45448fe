#pragma once
// Branches on an objective's state: output 0 when it has not started, else 1 + the index of
// its state among the objective's states.

#include <string>

#include "qv/actionlists/Action.h"

namespace QV {

class ObjectiveState;

class ActionObjectiveCheck : public Action {
public:
    int objectiveID = 0;
    int objectiveParameterID = -1;
    bool setPlayer = false;
    int playerID = 0;
    int numSockets = 2;

    ActionCategory Category() const override { return ActionCategory::Objective; }
    std::string Title() const override { return "Check state"; }
    std::string Description() const override {
        return "Queries the current state of an objective.";
    }

    int NumSockets() const override { return numSockets; }
    void AssignValues(std::vector<ActionParameter>* parameters) override {
        objectiveID = AssignObjectiveID(parameters, objectiveParameterID, objectiveID);
    }
    int GetNextOutputIndex() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(objectiveID);
        QV_FIELD(objectiveParameterID);
        QV_FIELD(setPlayer);
        QV_FIELD(playerID);
        QV_FIELD(numSockets);
    }

    // The state of the objective for the player these fields name, or none when it has not
    // started; `exists` tells whether the objective is defined.
    static ObjectiveState* CurrentState(int objectiveID, bool setPlayer, int playerID,
                                        bool& exists);
};

}  // namespace QV
