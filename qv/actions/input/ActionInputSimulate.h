/*
 * Holds one simulated input as a kind, a name and a value, which Run hands over together.
 * AssignValues has to run before it for a name taken from a parameter to count.
 */
#pragma once
// Simulates the press of a named input button, or an axis value.

#include <string>

#include "qv/actionlists/Action.h"
#include "qv/control/SimulateInputType.h"

namespace QV {

class ActionInputSimulate : public Action {
public:
    SimulateInputType simulateInput = SimulateInputType::Button;
    std::string inputAxis;
    int inputAxisParameterID = -1;
    // Handed over for a button as well as for an axis.
    float simulateValue = 1.0f;

    ActionCategory Category() const override { return ActionCategory::Input; }
    std::string Title() const override { return "Simulate"; }
    std::string Description() const override {
        return "Simulates the pressing of an input button or axis.";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override {
        // The result replaces the name, so a later call starts from the last one assigned.
        inputAxis = AssignString(parameters, inputAxisParameterID, inputAxis);
    }
    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(simulateInput);
        QV_FIELD(inputAxis);
        QV_FIELD(inputAxisParameterID);
        QV_FIELD(simulateValue);
    }
};

}  // namespace QV
