// Per-frame cost of many running action lists: each frame every list's waiting action is
// polled again (at the end of the frame, or after its seconds) and then waits once more.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "qv/actionlists/Action.h"
#include "qv/actionlists/ActionListManager.h"
#include "qv/actionlists/Cutscene.h"
#include "qv/core/KickStarter.h"

namespace {

// Never ends: asks to be called again at the end of every frame, or after a short time.
int polls = 0;

class Forever : public QV::Action {
public:
    float wait = -1.0f;
    float Run() override {
        ++polls;
        isRunning = true;
        return wait;
    }
    template <class V>
    void Reflect(V& v) {
        QV_BASE(QV::Action);
    }
};

void BM_RunningLists(benchmark::State& state) {
    engine::Log::SetStderr(false);
    engine::Host host;
    engine::GameObject* gameEngine = host.CreateGameObject("GameEngine");
    gameEngine->AddComponent<QV::ActionListManager>();
    QV::KickStarter::SetGameEngine(gameEngine);
    for (int i = 0; i < state.range(0); ++i) {
        auto* list = host.CreateGameObject("List")->AddComponent<QV::Cutscene>();
        list->actionListType = QV::ActionListType::RunInBackground;
        auto action = std::make_unique<Forever>();
        action->wait = (i % 2 == 0) ? -1.0f : 0.01f;
        list->actions.push_back(std::move(action));
        list->Interact();
    }
    host.Step();
    polls = 0;
    for (auto _ : state) host.Step();
    // Polls per frame: every list once, so the frames measured really ran the lists.
    state.counters["polls"] = benchmark::Counter(static_cast<double>(polls) /
                                                 static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RunningLists)->Arg(50);

}  // namespace

BENCHMARK_MAIN();
