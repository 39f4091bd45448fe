#include "engine/core/ProcessState.h"

#include <vector>

namespace engine {

namespace {

// Built on first use: owners register from their files' static initialisers, in any order.
std::vector<ProcessState::ResetFunction>& Resets() {
    static std::vector<ProcessState::ResetFunction> resets;
    return resets;
}

}  // namespace

bool ProcessState::AddReset(ResetFunction reset) {
    if (reset) Resets().push_back(reset);
    return true;
}

void ProcessState::ResetForNewGame() {
    for (ResetFunction reset : Resets()) reset();
}

}  // namespace engine
