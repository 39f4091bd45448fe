#pragma once
// Process-wide state outlives the game that changed it: static event handlers, the random
// generator, the screen's overrides, static caches. A process that plays one game after
// another (the runner, the tests) puts it back here, so that each game starts as it would in a
// fresh process. Each owner of such state registers its own reset from its own file:
//
//     namespace {
//     [[maybe_unused]] const bool kReset = engine::ProcessState::AddReset([] { cache.clear(); });
//     }
//
// A reset undoes what the game changed and nothing the platform set up (the log, installed
// platform services).

namespace engine {

class ProcessState {
public:
    using ResetFunction = void (*)();

    ProcessState() = delete;

    // Adds a reset to those run by ResetForNewGame; returns true so that it can initialise a
    // file-level constant.
    static bool AddReset(ResetFunction reset);

    // Puts every registered piece of process-wide state back as a fresh process has it. Call it
    // where a game starts, before anything of the game subscribes or seeds.
    static void ResetForNewGame();
};

}  // namespace engine
