/*
 * Creates pipes from randomly picked prefabs. Start spawns the first, Update's timer spawns the
 * rest, and each spawn starts its own removal routine.
 */
#include "game/PipeSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/routines/Waits.h"
#include "engine/time/Time.h"

namespace Game {

void PipeSpawner::Start() {
    SpawnPipe();
}

void PipeSpawner::Update() {
    // The test comes before the frame time is added: with 0.4 s frames and a limit of 1.5 the
    // timer reaches 1.6 in the fourth Update, and the fifth spawns.
    if (_timer > _maxTime) {
        SpawnPipe();
        _timer = 0.0f;
    }
    _timer += engine::Time::deltaTime();
}

void PipeSpawner::SpawnPipe() {
    if (_pipePrefabs.empty()) {
        engine::Log::Error("No pipe prefabs assigned!");
        return;
    }
    engine::Host* host = engine::Host::Current();
    // The index stays inside the list only if the integer Range leaves out its upper bound.
    const engine::GameObject* prefab = _pipePrefabs[static_cast<size_t>(engine::Random::Range(
                                                        0, static_cast<int>(_pipePrefabs.size())))]
                                           .get();
    if (!host || !prefab) return;
    const engine::Vector3 position =
        transform()->position() +
        engine::Vector3(0.0f, engine::Random::Range(-_heightRange, _heightRange), 0.0f);
    engine::GameObject* pipe = host->Instantiate(*prefab);
    pipe->transform()->position(position);
    pipe->transform()->rotation(engine::QuaternionFromEuler({0.0f, 0.0f, 0.0f}));
    StartRoutine(RemoveLater(pipe));
}

// The reference is taken by value so that the coroutine keeps its own copy across the wait.
engine::Routine PipeSpawner::RemoveLater(engine::Ref<engine::GameObject> pipe) {
    co_await engine::WaitForSeconds{20.0f};
    // The pipe may have been destroyed during the wait, so it is tested again here.
    if (pipe) engine::Host::Current()->Destroy(pipe.get());
}

}  // namespace Game
