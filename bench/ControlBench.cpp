// One frame of the control pieces that run every frame whatever happens: 20 active inputs
// tested through their cached input handles and 100 position triggers, each testing one
// object against a rotated box (the closest-point test). The unrotated run, whose boxes
// answer by their bounds, is the reference. Neither may allocate: the "allocations" counter
// is per iteration.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/AllocationCounter.h"
#include "bench/BenchGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "qv/control/ActiveInput.h"
#include "qv/control/QV_Trigger.h"
#include "qv/core/KickStarter.h"
#include "qv/settings/SettingsManager.h"

namespace {

void ControlFrame(benchmark::State& state, bool rotated) {
    bench::BenchGame game("", "");
    QV::SettingsManager* settings = QV::KickStarter::settingsManager();
    for (int i = 0; i < 20; ++i) {
        QV::ActiveInput input(i + 1);
        input.inputName = "Input" + std::to_string(i);
        input.isEnabled = true;
        input.inputType = i % 2 ? QV::SimulateInputType::Axis : QV::SimulateInputType::Button;
        settings->activeInputs.push_back(input);
    }
    std::vector<QV::QV_Trigger*> triggers;
    for (int i = 0; i < 100; ++i) {
        engine::GameObject* walker = game.host().CreateGameObject("Walker");
        walker->transform()->position({static_cast<float>(i % 10), 0.3f, 0.0f});
        engine::GameObject* zone = game.host().CreateGameObject("Zone");
        zone->transform()->position({static_cast<float>(i % 10), 0.0f, 0.0f});
        if (rotated) zone->transform()->eulerAngles({0.0f, 30.0f + static_cast<float>(i), 0.0f});
        zone->AddComponent<engine::BoxCollider>()->size = {1, 1, 1};
        auto* trigger = zone->AddComponent<QV::QV_Trigger>();
        trigger->enabled(false);
        trigger->detectionMethod = QV::TriggerDetectionMethod::TransformPosition;
        trigger->detectsPlayer = false;
        trigger->triggerType = 2;  // never fires: the object stays inside
        trigger->obsToDetect.emplace_back(walker);
        trigger->enabled(true);
        triggers.push_back(trigger);
    }
    qvbench::MeasureAllocations(state, [&] {
        QV::ActiveInput::UpdateActiveInputs();
        for (QV::QV_Trigger* t : triggers) t->_Update();
    });
}

void BM_ControlFrameRotated(benchmark::State& state) {
    ControlFrame(state, true);
}
BENCHMARK(BM_ControlFrameRotated)->Unit(benchmark::kMicrosecond);

void BM_ControlFrameUnrotated(benchmark::State& state) {
    ControlFrame(state, false);
}
BENCHMARK(BM_ControlFrameUnrotated)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
