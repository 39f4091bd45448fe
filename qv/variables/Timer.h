#pragma once
// A countdown timer of the VariablesManager. Inert until timers land: it never ticks.

namespace QV {

class Timer {
public:
    // One frame of counting.
    void Update();
    // Back to the authored start value, as at the start of a game.
    void SetDefaultState();

    template <class V>
    void Reflect(V&) {}
};

}  // namespace QV
