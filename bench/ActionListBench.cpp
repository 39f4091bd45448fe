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

// A host whose scene carries the list registry.
void AddRegistry(engine::Host& host) {
    engine::Log::SetStderr(false);
    engine::GameObject* gameEngine = host.CreateGameObject("GameEngine");
    gameEngine->AddComponent<QV::ActionListManager>();
    QV::KickStarter::SetGameEngine(gameEngine);
}

QV::Cutscene* BackgroundList(engine::Host& host) {
    auto* list = host.CreateGameObject("List")->AddComponent<QV::Cutscene>();
    list->actionListType = QV::ActionListType::RunInBackground;
    return list;
}

void BM_RunningLists(benchmark::State& state) {
    engine::Host host;
    AddRegistry(host);
    for (int i = 0; i < state.range(0); ++i) {
        QV::Cutscene* list = BackgroundList(host);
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

// Waits to the end of the frame once, then ends: a list of two of these, the second skipping
// back to the first, ends an action every frame.
class OneFrame : public QV::Action {
public:
    bool waited = false;
    float Run() override {
        waited = !waited;
        isRunning = waited;
        return waited ? -1.0f : 0.0f;
    }
    template <class V>
    void Reflect(V& v) {
        QV_BASE(QV::Action);
    }
};

// The cost per list of ending an action each frame, at two registry sizes: equal per-list
// times at both sizes mean the registry lookup does not grow with the number of lists.
void BM_ListsEndingActions(benchmark::State& state) {
    engine::Host host;
    AddRegistry(host);
    for (int i = 0; i < state.range(0); ++i) {
        QV::Cutscene* list = BackgroundList(host);
        list->actions.push_back(std::make_unique<OneFrame>());
        auto back = std::make_unique<OneFrame>();
        back->SetOutput(QV::ActionEnd(0));
        list->actions.push_back(std::move(back));
        list->Interact();
    }
    host.Step();
    for (auto _ : state) host.Step();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ListsEndingActions)->Arg(500)->Arg(2000);

}  // namespace

BENCHMARK_MAIN();
