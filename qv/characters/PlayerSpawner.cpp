#include "qv/characters/PlayerSpawner.h"

#include "engine/routines/Waits.h"

namespace QV {

engine::Routine PlayerSpawner::PreparePlayer() {
    co_await engine::WaitForEndOfFrame{};
}

}  // namespace QV
