#pragma once
// Sends pipes in: one at start and then each time the timer passes _maxTime, at a random
// height, each removed 20 s later.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"

namespace Game {

class PipeSpawner : public engine::Behaviour {
public:
    float _maxTime = 1.5f;
    float _heightRange = 0.45f;
    std::vector<engine::Ref<engine::GameObject>> _pipePrefabs;
    float _timer = 0.0f;

    void Start() override;
    void Update() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(_maxTime);
        QV_FIELD(_heightRange);
        QV_FIELD(_pipePrefabs);
        QV_FIELD(_timer);
    }

private:
    void SpawnPipe();
    engine::Routine RemoveLater(engine::Ref<engine::GameObject> pipe);
};

}  // namespace Game
