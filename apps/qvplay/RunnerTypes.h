#pragma once
// Every type the runner's games may name: the engine's, the framework's, the game's scripts
// and the sample's (idempotent).

namespace qvplay {

void RegisterRunnerTypes();

}  // namespace qvplay
