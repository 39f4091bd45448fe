// Per-frame cost of lists waiting for their lines: 50 characters speak lines that never end,
// each line polled every frame by a speech action, against the same lists polled by a plain
// action that only asks the hub whether its character still speaks. Allocations are counted
// per frame once the lines run (there should be none from the polling).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "qv/actionlists/ActionListManager.h"
#include "qv/actionlists/Cutscene.h"
#include "qv/actions/dialogue/ActionSpeech.h"
#include "qv/characters/NPC.h"
#include "qv/core/KickStarter.h"
#include "qv/speech/Dialog.h"
#include "qv/speech/SpeechManager.h"

namespace {

constexpr int kSpeakers = 50;

// The plain version: the line is started once, then only the hub is asked.
class PlainWait : public QV::Action {
public:
    QV::Char* speaker = nullptr;
    float Run() override {
        QV::Dialog* dialog = QV::KickStarter::dialog();
        if (!isRunning) {
            dialog->StartDialog(speaker, "A line that goes on and on");
            isRunning = true;
            return defaultPauseTime;
        }
        if (dialog->CharacterIsSpeaking(speaker)) return defaultPauseTime;
        isRunning = false;
        return 0.0f;
    }
    template <class V>
    void Reflect(V& v) {
        QV_BASE(QV::Action);
    }
};

struct Rig {
    engine::Host host;
    QV::SpeechManager settings;

    explicit Rig(bool speechAction) {
        engine::Log::SetStderr(false);
        settings.scrollSubtitles = false;
        settings.minimumDisplayTime = 1.0e9f;  // the lines never end
        QV::KickStarter::speechManager(&settings);
        engine::GameObject* gameEngine = host.CreateGameObject("GameEngine");
        gameEngine->AddComponent<QV::ActionListManager>();
        gameEngine->AddComponent<QV::Dialog>();
        QV::KickStarter::SetGameEngine(gameEngine);
        for (int i = 0; i < kSpeakers; ++i) {
            auto* speaker = host.CreateGameObject("Speaker")->AddComponent<QV::NPC>();
            auto* list = host.CreateGameObject("List")->AddComponent<QV::Cutscene>();
            list->actionListType = QV::ActionListType::RunInBackground;
            if (speechAction) {
                auto action = std::make_unique<QV::ActionSpeech>();
                action->speaker = speaker;
                action->messageText = "A line that goes on and on";
                list->actions.push_back(std::move(action));
            } else {
                auto action = std::make_unique<PlainWait>();
                action->speaker = speaker;
                list->actions.push_back(std::move(action));
            }
            list->Interact();
        }
        for (int i = 0; i < 3; ++i) host.Step();
    }
    ~Rig() { QV::KickStarter::speechManager(nullptr); }
};

void Measure(benchmark::State& state, bool speechAction) {
    Rig rig(speechAction);
    const long before = qvbench::allocations.load();
    for (auto _ : state) rig.host.Step();
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(qvbench::allocations.load() - before) /
                           static_cast<double>(state.iterations()));
    state.counters["lines"] = static_cast<double>(QV::KickStarter::dialog()->speechList.size());
    state.SetItemsProcessed(state.iterations() * kSpeakers);
}

void BM_SpeechActionsWaiting(benchmark::State& state) {
    Measure(state, true);
}
BENCHMARK(BM_SpeechActionsWaiting);

void BM_PlainActionsWaiting(benchmark::State& state) {
    Measure(state, false);
}
BENCHMARK(BM_PlainActionsWaiting);

}  // namespace

BENCHMARK_MAIN();
