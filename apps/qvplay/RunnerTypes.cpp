/*
 * Registers the engine's, the framework's and the game's types through one call to each.
 */
#include "apps/qvplay/RunnerTypes.h"

#include "engine/core/EngineTypes.h"
#include "game/GameScripts.h"
#include "qv/core/CoreTypes.h"

namespace qvplay {

void RegisterRunnerTypes() {
    engine::RegisterEngineTypes();
    QV::RegisterAllTypes();
    Game::RegisterGameTypes();
}

}  // namespace qvplay
