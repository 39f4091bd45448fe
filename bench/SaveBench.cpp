// Saving and loading a large game: 30 visited scenes of 300 remembered objects each (every
// third with a stored transform) and 4 player records. The file text is built (serialised,
// Base64, joined) and read back, and the reference serialiser under Mono does the same with
// the same file in the same run: the "vs_mono" counter is how many times faster we are
// (goal: at least 10 both ways; absent without Mono). The threaded save's main-thread part
// (copying the records for the worker) is measured beside the whole build.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "qv/save/SaveOperation.h"
#include "qv/save/SaveSystem.h"
#include "qv/save/Serializer.h"
#include "qv/save/SingleLevelData.h"
#include "qv/save/iFileFormatHandler.h"
#include "qv/save/records/RememberData.h"
#include "qv/save/records/SaveData.h"
#include "tests/support/MonoProgram.h"

namespace {

using namespace QV;

// The shape of a typical remembered component's record (the reference side knows it too).
class NoteData : public RememberData {
public:
    static constexpr std::string_view kNrbfTypeName = "QV.NoteData";
    std::string note;
    float value = 0.0f;
    template <class V>
    void Reflect(V& v) {
        QV_BASE(RememberData);
        QV_FIELD(note);
        QV_FIELD(value);
    }
};

struct Game {
    SaveData data;
    std::vector<SingleLevelData> levels;
    std::string text;

    Game() {
        data.mainData.runtimeVariablesData = "0:12|1:3.5|2:Cellar door*COLON*open:-1";
        data.mainData.persistentScriptData = std::vector<ScriptData>();
        for (int p = 0; p < 4; ++p) {
            PlayerData player;
            player.playerID = p;
            player.currentSceneName = "Scene" + std::to_string(p);
            player.inventoryData = "1:1|4:2|9:1_MAXSLOTS_0";
            player.playerScriptData.emplace_back(100 + p, Note(100 + p));
            data.playerData.push_back(player);
        }
        for (int s = 0; s < 30; ++s) {
            SingleLevelData level;
            level.sceneNumber = s;
            level.sceneName = "Scene" + std::to_string(s);
            level.allSceneItemSpawnData = std::vector<SceneItemSpawnData>();
            level.localVariablesData = "0:1|1:2";
            for (int o = 0; o < 300; ++o) {
                const int id = s * 1000 + o + 1;
                level.allScriptData.emplace_back(id, Note(id));
                if (o % 3 == 0) {
                    TransformData t;
                    t.objectID = id;
                    t.LocX = static_cast<float>(o);
                    t.ScaleX = t.ScaleY = t.ScaleZ = 1.0f;
                    level.allTransformData.push_back(t);
                }
            }
            levels.push_back(std::move(level));
        }
        text = Build();
    }

    static std::string Note(int id) {
        NoteData note;
        note.objectID = id;
        note.note = "state " + std::to_string(id % 7);
        note.value = static_cast<float>(id) * 0.5f;
        return Serializer::SaveScriptData(note);
    }

    std::string Build() const {
        auto format = SaveSystem::FileFormatHandler();
        return SaveOperation::MergeData(Serializer::SerializeObject(data, true, format.get()),
                                        format->SerializeAllRoomData(levels));
    }
};

const Game& TheGame() {
    static const Game game;
    return game;
}

// Nanoseconds per load and save of the reference, for the same file.
struct MonoTimes {
    std::optional<double> load, save;
};

const MonoTimes& Mono() {
    static const MonoTimes times = [] {
        MonoTimes t;
        qvtest::MonoRun run = qvtest::RunMonoProgram(
            {std::string(QV_SOURCE_DIR) + "/tests/fixtures/nrbf/SaveRecords.cs",
             std::string(QV_SOURCE_DIR) + "/bench/mono/SaveBench.cs"},
            [](const std::filesystem::path& dir) {
                std::ofstream(dir / "bench.save") << TheGame().text;
            },
            "3");
        if (!run.skipReason.empty() || !run.failure.empty()) {
            std::fprintf(stderr, "SaveBench: no reference timing: %s%s\n", run.skipReason.c_str(),
                         run.failure.c_str());
            return t;
        }
        std::istringstream lines(run.output);
        std::string tag;
        double value = 0;
        while (lines >> tag) {
            if (tag == "SAME") {
                std::string same;
                lines >> same;
                if (same != "yes")
                    std::fprintf(stderr, "SaveBench: the reference wrote a different file\n");
                continue;
            }
            lines >> value;
            if (tag == "LOAD") t.load = value;
            if (tag == "SAVE") t.save = value;
        }
        return t;
    }();
    return times;
}

void Report(benchmark::State& state, const std::optional<double>& monoNs, double ourNs) {
    state.counters["bytes"] = static_cast<double>(TheGame().text.size());
    if (monoNs && ourNs > 0) state.counters["vs_mono"] = *monoNs / ourNs;
}

double NsPerIteration(std::chrono::steady_clock::duration total, benchmark::IterationCount n) {
    return std::chrono::duration<double, std::nano>(total).count() / static_cast<double>(n);
}

void BM_SaveFileText(benchmark::State& state) {
    const Game& game = TheGame();
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) benchmark::DoNotOptimize(game.Build());
    Report(state, Mono().save,
           NsPerIteration(std::chrono::steady_clock::now() - start, state.iterations()));
}
BENCHMARK(BM_SaveFileText)->Unit(benchmark::kMillisecond);

void BM_LoadFileText(benchmark::State& state) {
    const Game& game = TheGame();
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        auto main = SaveSystem::ExtractMainData(game.text);
        auto levels = SaveSystem::ExtractSceneData(game.text);
        if (!main || !levels) state.SkipWithError("the file does not read back");
        benchmark::DoNotOptimize(levels);
    }
    Report(state, Mono().load,
           NsPerIteration(std::chrono::steady_clock::now() - start, state.iterations()));
}
BENCHMARK(BM_LoadFileText)->Unit(benchmark::kMillisecond);

// What a threaded save costs the frame beyond the owners' own fields: the copies handed to
// the worker and starting it.
void BM_ThreadedSaveMainThreadPart(benchmark::State& state) {
    const Game& game = TheGame();
    for (auto _ : state) {
        SaveData data = game.data;
        std::vector<SingleLevelData> levels = game.levels;
        std::thread worker([d = std::move(data), l = std::move(levels)]() mutable {
            benchmark::DoNotOptimize(l);
        });
        state.PauseTiming();
        worker.join();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ThreadedSaveMainThreadPart)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
