/*
 * Describes a branching action purely through its overrides: how many outputs it has, and that all
 * of them are to be followed.
 */
#pragma once
// Does nothing itself: every one of its outputs starts together.

#include "qv/actionlists/Action.h"

namespace QV {

class ActionParallel : public Action {
public:
    // Passed to Reflect and reported by NumSockets, so the number of outputs can differ between
    // instances.
    int numSockets = 2;

    ActionCategory Category() const override { return ActionCategory::ActionList; }
    std::string Title() const override { return "Run in parallel"; }
    std::string Description() const override {
        return "Runs any subsequent Actions (whether in the same list or in a new one) "
               "simultaneously. This is useful when making complex cutscenes that require timing "
               "to be exact.";
    }
    int NumSockets() const override { return numSockets; }
    bool RunAllOutputs() const override { return true; }

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(numSockets);
    }
};

}  // namespace QV
