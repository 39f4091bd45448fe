/*
 * Holds the settings of an action that moves an objective to another state. AssignValues settles
 * which objective is meant, and Run then applies the new state.
 */
#pragma once
// Sets an objective's state, then every menu recalculates.

#include <string>

#include "qv/actionlists/Action.h"

namespace QV {

class ActionObjectiveSet : public Action {
public:
    int objectiveID = 0;
    int objectiveParameterID = -1;
    int newStateID = 0;
    // Ignored when the state is set for a named player.
    bool selectAfter = false;
    // Takes effect only for an objective kept per player; otherwise playerID is not used.
    bool setPlayer = false;
    int playerID = 0;

    ActionCategory Category() const override { return ActionCategory::Objective; }
    std::string Title() const override { return "Set state"; }
    std::string Description() const override { return "Updates an objective's current state."; }

    void AssignValues(std::vector<ActionParameter>* parameters) override {
        // The result overwrites the field itself, so a later call starts from the ID assigned
        // last.
        objectiveID = AssignObjectiveID(parameters, objectiveParameterID, objectiveID);
    }
    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(objectiveID);
        QV_FIELD(objectiveParameterID);
        QV_FIELD(newStateID);
        QV_FIELD(selectAfter);
        QV_FIELD(setPlayer);
        QV_FIELD(playerID);
    }
};

}  // namespace QV
