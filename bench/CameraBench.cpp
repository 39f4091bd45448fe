// The main camera's late pass in a 2D scene where every game camera follows the pointer and the
// game has the "FollowCursor" variable: with 50 such cameras the pass must stay within twice
// its cost with one (compare BM_MainCameraLatePass/50 with /1), and neither may allocate. The
// same with a transition running, which snapshots two cameras a frame. The "allocations"
// counters are per iteration.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/BenchGame.h"
#include "qv/cameras/GameCamera2D.h"
#include "qv/cameras/MainCamera.h"
#include "qv/control/PlayerInput.h"
#include "qv/core/KickStarter.h"
#include "qv/core/MoveMethod.h"
#include "qv/variables/GVar.h"
#include "qv/variables/GlobalVariables.h"
#include "qv/variables/VariableType.h"

namespace {

std::string FollowingCameras(int count) {
    std::string objects = R"({"name": "Target", "id": 7, "position": [1, 0.5, 0]})";
    for (int i = 0; i < count; ++i) {
        objects += R"(, {"name": "Follow)" + std::to_string(i) + R"(", "position": [0, 0, -10],
            "components": [{"type": "Camera", "orthographic": true}, {"type": "GameCamera2D",
            "targetIsPlayer": false, "target": {"object": 7}, "lockHorizontal": false,
            "lockVertical": false, "freedom": [0.2, 0.1], "followCursor": true,
            "cursorInfluence": [0.3, 0.1]}]})";
    }
    return objects;
}

template <class Body>
void Measure(benchmark::State& state, Body body) {
    const long before = qvbench::allocations.load();
    for (auto _ : state) body();
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(qvbench::allocations.load() - before) /
                           static_cast<double>(state.iterations()));
}

// Runs the late pass of a started scene holding `count` following cameras, attached to the
// first; a transition toward the second is kept running when `blending`.
void LatePass(benchmark::State& state, bool blending) {
    const int count = static_cast<int>(state.range(0));
    bench::BenchGame game(FollowingCameras(count), "");
    QV::MainCamera* main = QV::KickStarter::mainCamera();
    const auto& cameras = QV::CursorInfluenceCamera::All();
    std::vector<QV::GVar>* vars = QV::GlobalVariables::GetAllVars();
    if (!main || static_cast<int>(cameras.size()) != count || !vars) {
        state.SkipWithError("the scene did not start");
        return;
    }
    QV::GVar follow;
    follow.id = 901;
    follow.label = "FollowCursor";
    follow.type = QV::VariableType::Boolean;
    follow.BooleanValue(true);
    vars->push_back(follow);
    main->SetGameCamera(cameras.front());
    game.host().Step();
    QV::PlayerInput* input = QV::KickStarter::playerInput();
    int frame = 0;
    Measure(state, [&] {
        if (input) input->mousePosition = {static_cast<float>(frame % 640), 200.0f};
        if (blending && frame % 1000 == 0 && count > 1) {
            main->SetGameCamera(cameras[static_cast<size_t>(1 + (frame / 1000) % (count - 1))],
                                100.0f, QV::MoveMethod::Smooth, nullptr, true, false);
        }
        ++frame;
        main->_LateUpdate();
    });
}

void BM_MainCameraLatePass(benchmark::State& state) {
    LatePass(state, false);
}
BENCHMARK(BM_MainCameraLatePass)->Arg(1)->Arg(50);

void BM_MainCameraLatePassInTransition(benchmark::State& state) {
    LatePass(state, true);
}
BENCHMARK(BM_MainCameraLatePassInTransition)->Arg(2)->Arg(50);

}  // namespace

BENCHMARK_MAIN();
