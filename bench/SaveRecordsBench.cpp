// Save records against the reference serialiser: one large save (a SaveData with 4 players,
// and 30 scenes of 300 records) written and read by our binary record codecs, and 1,000 small
// records (remembered hotspots) each in its own stream as a scene's components save theirs,
// through the codec table the save formats use; the same by Mono's BinaryFormatter in the
// same run (bench/mono/SaveRecordsBench.cs, built with mcs). Each benchmark reports
// "x_reference": the reference's time over ours, per set of streams and direction (the goal
// for the small records: at least 20 both ways). The streams must be byte for byte the
// reference's. Skipped where Mono is not installed.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "engine/formats/NrbfReader.h"
#include "engine/formats/NrbfWriter.h"
#include "qv/save/RecordCodecOf.h"
#include "qv/save/remember/HotspotData.h"

namespace bench {

// The record types here mirror the classes of the reference program. Reflect passes the fields to
// the visitor in the order listed, and the written streams are compared byte for byte, so names,
// types and order must stay in step with the other side.
struct MainData {
    static constexpr std::string_view kNrbfTypeName = "QV.MainData";
    std::int32_t currentPlayerID = 0;
    float timeScale = 0;
    std::string runtimeVariablesData, menuLockData, menuVisibilityData, menuElementVisibilityData,
        menuJournalData;
    std::int32_t activeInputsData = 0;
    std::string activeAssetLists;
    bool cursorIsOff = false, inputIsOff = false, interactionIsOff = false;
    std::string movementMethod;
    std::int32_t activeTimersCount = 0;
    template <class V>
    void Reflect(V& v) {
        QV_FIELD(currentPlayerID); QV_FIELD(timeScale); QV_FIELD(runtimeVariablesData);
        QV_FIELD(menuLockData); QV_FIELD(menuVisibilityData); QV_FIELD(menuElementVisibilityData);
        QV_FIELD(menuJournalData); QV_FIELD(activeInputsData); QV_FIELD(activeAssetLists);
        QV_FIELD(cursorIsOff); QV_FIELD(inputIsOff); QV_FIELD(interactionIsOff);
        QV_FIELD(movementMethod); QV_FIELD(activeTimersCount);
    }
};

struct PlayerData {
    static constexpr std::string_view kNrbfTypeName = "QV.PlayerData";
    std::int32_t playerID = 0, currentScene = 0, previousScene = 0;
    float playerLocX = 0, playerLocY = 0, playerLocZ = 0, playerRotY = 0, playerWalkSpeed = 0,
          playerRunSpeed = 0;
    std::string playerIdleAnim, playerWalkAnim, playerRunAnim, inventoryData, playerPortraitGraphic;
    bool playerLockDirection = false, playerLockScale = false;
    std::int32_t activeDocumentID = 0;
    std::string collectedDocumentData, playerObjectivesData, playerScriptData;
    template <class V>
    void Reflect(V& v) {
        QV_FIELD(playerID); QV_FIELD(currentScene); QV_FIELD(previousScene); QV_FIELD(playerLocX);
        QV_FIELD(playerLocY); QV_FIELD(playerLocZ); QV_FIELD(playerRotY); QV_FIELD(playerWalkSpeed);
        QV_FIELD(playerRunSpeed); QV_FIELD(playerIdleAnim); QV_FIELD(playerWalkAnim);
        QV_FIELD(playerRunAnim); QV_FIELD(inventoryData); QV_FIELD(playerPortraitGraphic);
        QV_FIELD(playerLockDirection); QV_FIELD(playerLockScale); QV_FIELD(activeDocumentID);
        QV_FIELD(collectedDocumentData); QV_FIELD(playerObjectivesData); QV_FIELD(playerScriptData);
    }
};

// Nests a single record and a list of records, so the save stream exercises both besides plain
// fields.
struct SaveData {
    static constexpr std::string_view kNrbfTypeName = "QV.SaveData";
    MainData mainData;
    std::vector<PlayerData> playerData;
    template <class V>
    void Reflect(V& v) { QV_FIELD(mainData); QV_FIELD(playerData); }
};

// One remembered object: its ID and its state as text. MakeLevels puts 300 of these in a scene, so
// they make up the bulk of the levels stream.
struct ScriptData {
    static constexpr std::string_view kNrbfTypeName = "QV.ScriptData";
    std::int32_t objectID = 0;
    std::string data;
    template <class V>
    void Reflect(V& v) { QV_FIELD(objectID); QV_FIELD(data); }
};

struct SingleLevelData {
    static constexpr std::string_view kNrbfTypeName = "QV.SingleLevelData";
    std::int32_t sceneNumber = 0;
    std::string sceneName, activeLists, localVariablesData;
    std::int32_t navMesh = 0, playerStart = 0;
    bool onStartCutscene = false;
    std::vector<ScriptData> allScriptData;
    template <class V>
    void Reflect(V& v) {
        QV_FIELD(sceneNumber); QV_FIELD(sceneName); QV_FIELD(activeLists);
        QV_FIELD(localVariablesData); QV_FIELD(navMesh); QV_FIELD(playerStart);
        QV_FIELD(onStartCutscene); QV_FIELD(allScriptData);
    }
};

using Levels = std::vector<SingleLevelData>;

// Built exactly as the reference program builds its save.
SaveData MakeSave() {
    SaveData save;
    MainData& m = save.mainData;
    m.currentPlayerID = 2;
    m.timeScale = 1.0f;
    m.runtimeVariablesData = "0:1|1:0|2:Cellar door|3:0.5|4:7";
    m.menuLockData = "Inventory:0|Pause:1";
    m.menuVisibilityData = "Inventory:1|Pause:0";
    m.menuElementVisibilityData = "Inventory:Items:1";
    m.menuJournalData = "Journal:Page 1";
    m.activeInputsData = 3;
    m.movementMethod = "PointAndClick";
    m.activeTimersCount = 1;
    for (int p = 0; p < 4; ++p) {
        PlayerData d;
        d.playerID = p;
        d.currentScene = p * 3;
        d.previousScene = p;
        d.playerLocX = static_cast<float>(p) * 1.5f;
        d.playerLocY = 0.25f;
        // The minus is applied to the integer, so player 0 gets 0.0; negating a float zero would
        // give -0.0, whose bits differ in the stream.
        d.playerLocZ = static_cast<float>(-p);
        d.playerRotY = 90.0f;
        d.playerWalkSpeed = 2.0f;
        d.playerRunSpeed = 4.5f;
        d.playerIdleAnim = "Idle";
        d.playerWalkAnim = "Walk";
        d.playerRunAnim = "Run";
        d.inventoryData = "1:1|2:3|5:1|9:2";
        d.playerPortraitGraphic = "Portraits/Player" + std::to_string(p);
        // True for players 0 and 2, so both values of the flag are written.
        d.playerLockDirection = p % 2 == 0;
        d.activeDocumentID = -1;
        d.collectedDocumentData = "1|4|6";
        d.playerObjectivesData = "0:1|3:2";
        d.playerScriptData = "player " + std::to_string(p);
        save.playerData.push_back(std::move(d));
    }
    return save;
}

// Builds 30 scenes of 300 records from the loop counters alone, so the write and read benchmarks
// get equal data and the bytes can be compared with the reference's.
Levels MakeLevels() {
    Levels levels;
    for (int s = 0; s < 30; ++s) {
        SingleLevelData level;
        level.sceneNumber = s;
        level.sceneName = "Scene" + std::to_string(s);
        level.localVariablesData = "0:1|1:" + std::to_string(s);
        level.navMesh = 1000 + s;
        level.playerStart = 2000 + s;
        level.onStartCutscene = s % 3 == 0;
        for (int r = 0; r < 300; ++r) {
            // IDs cannot clash between scenes because r stays below 1000: scene 2, record 5 is
            // 2005.
            const int id = s * 1000 + r;
            ScriptData record;
            record.objectID = id;
            // Records 9, 19, 29 and so on keep an empty data string, 30 in a scene. The others get
            // JSON text; for ID 2005 it holds isOn false, since 5 is odd, and layer 5.
            if (r % 10 != 9) {
                record.data = "{\"objectID\":" + std::to_string(id) + ",\"isOn\":" +
                              (r % 2 == 0 ? "true" : "false") + ",\"layer\":" + std::to_string(r % 32) +
                              ",\"savePrevented\":false}";
            }
            level.allScriptData.push_back(std::move(record));
        }
        levels.push_back(std::move(level));
    }
    return levels;
}

// Values vary by index so that the streams are not copies of each other. Record 7 has ID 5007,
// isOn true, buttonStates "0|0|1", displayLineID 7 and the name "Hotspot 7".
std::vector<QV::HotspotData> MakeSmallRecords() {
    std::vector<QV::HotspotData> records(1000);
    for (int i = 0; i < 1000; ++i) {
        QV::HotspotData& r = records[static_cast<std::size_t>(i)];
        r.objectID = 5000 + i;
        r.isOn = i % 3 != 0;
        r.buttonStates = i % 2 == 0 ? "1|0|1" : "0|0|1";
        r.displayLineID = i % 50;
        r.hotspotName = "Hotspot " + std::to_string(i);
    }
    return records;
}

namespace fs = std::filesystem;

// The reference's times (ns per operation) and streams, from one run of the Mono program.
struct Reference {
    // Empty when the times and streams can be used; otherwise the reason that the benchmarks
    // report when they skip.
    std::string skipReason;
    std::map<std::string, std::pair<double, double>> times;  // stream -> (write, read)
    // The stream files as the reference wrote them, under the same names as the times: save,
    // levels and small.
    std::map<std::string, std::vector<std::uint8_t>> bytes;
};

// Asks the shell whether it can find the command; a status of 0 means it can. The name goes into
// the command line unquoted, so it has to be a plain word.
bool HaveTool(const char* name) {
    return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

// The Mono program is compiled and run once per process, on the first call, and the result is kept
// in a static. Benchmarks call this before their timed loop, so the wait is not measured. Failures
// do not throw from here by design of the result: they end up in skipReason.
const Reference& TheReference() {
    static const Reference reference = [] {
        Reference r;
        if (!HaveTool("mcs") || !HaveTool("mono")) {
            r.skipReason = "Mono (mcs and mono) is not installed: no reference to compare with";
            return r;
        }
        // The process ID keeps two runs at the same time from writing into one directory.
        const fs::path dir = fs::temp_directory_path() / ("qv-save-bench-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        // The assembly's name is the library the records name.
        const std::string exe = (dir / "Quelvane.exe").string();
        const std::string source = std::string(QV_SOURCE_DIR) + "/bench/mono/SaveRecordsBench.cs";
        const std::string log = (dir / "log.txt").string();
        // The || stops at the first failure, so mono is not started when compiling fails. Both
        // tools send errors to the log, mono by appending, while the program's own output goes to
        // out.txt for parsing.
        if (std::system(("mcs -nologo -optimize+ -out:'" + exe + "' '" + source + "' > '" + log + "' 2>&1").c_str()) != 0 ||
            std::system(("mono '" + exe + "' '" + dir.string() + "' 10 > '" + (dir / "out.txt").string() + "' 2>>'" + log + "'").c_str()) != 0) {
            std::ifstream in(log);
            // The log is copied into the reason now, because the directory is removed further
            // down.
            r.skipReason = "the reference program failed: " + std::string(std::istreambuf_iterator<char>(in), {});
        }
        std::ifstream out(dir / "out.txt");
        std::string tag, stream;
        double write = 0, read = 0;
        // Reads four fields at a time: "TIME save 1200 900" stores a write time of 1200 and a read
        // time of 900 under "save". Reading ends at the first group that does not fit this shape.
        while (out >> tag >> stream >> write >> read) {
            if (tag == "TIME") r.times[stream] = {write, read};
        }
        // A file that cannot be opened gives an empty vector, so the key still exists for the
        // lookups by at().
        for (const char* stream : {"save", "levels", "small"}) {
            std::ifstream in(dir / (std::string(stream) + ".net.bin"), std::ios::binary);
            r.bytes[stream] = {std::istreambuf_iterator<char>(in), {}};
        }
        fs::remove_all(dir);
        // An earlier failure keeps its own message; this one covers a run that succeeded but did
        // not yield times for three streams.
        if (r.skipReason.empty() && r.times.size() != 3) r.skipReason = "the reference program printed no times";
        return r;
    }();
    return reference;
}

// Runs the loop, timing it itself so that the ratio to the reference is a counter. Both sides
// are timed alike, as the best of rounds of 20 operations: on a shared machine a round that
// another program interrupted says nothing about either serialiser.
template <class Body>
void Measure(benchmark::State& state, const std::string& stream, bool write, Body body) {
    const Reference& reference = TheReference();
    if (!reference.skipReason.empty()) {
        state.SkipWithError(reference.skipReason.c_str());
        return;
    }
    // The clock is read once per round, not once per operation, which keeps its cost out of short
    // operations.
    constexpr int kPerRound = 20;
    using Clock = std::chrono::steady_clock;
    double best = 0;
    int inRound = 0;
    auto roundStart = Clock::now();
    for (auto _ : state) {
        body();
        // Only full rounds count: of 110 iterations, 100 make five rounds and the last 10 are left
        // out.
        if (++inRound < kPerRound) continue;
        const auto now = Clock::now();
        const double ns = std::chrono::duration<double, std::nano>(now - roundStart).count() / kPerRound;
        // Zero stands for no round measured yet, so the first round is taken whatever its length.
        if (best == 0 || ns < best) best = ns;
        inRound = 0;
        // The next round starts from the reading that ended this one, which saves a second clock
        // call.
        roundStart = now;
    }
    if (best == 0) return;  // fewer iterations than one round
    const auto& [refWrite, refRead] = reference.times.at(stream);
    // Above 1 means ours is faster: a reference time of 10000 ns against a best of 500 ns gives
    // 20.
    state.counters["x_reference"] = (write ? refWrite : refRead) / best;
}

// Compares our stream for root with the reference's before anything is timed, since a speed ratio
// means little if the two sides write different bytes. It does nothing without a reference,
// because Measure then reports the skip itself.
template <class T>
void CheckSame(benchmark::State& state, const std::string& stream, const T& root) {
    const Reference& reference = TheReference();
    if (!reference.skipReason.empty()) return;
    if (engine::NrbfWriter().Write(root) != reference.bytes.at(stream)) {
        // An error set before the loop leaves it without iterations, so the Measure call that
        // follows finds no full round and sets no counter.
        state.SkipWithError(("our " + stream + " stream differs from the reference's").c_str());
    }
}

void BM_SaveDataWrite(benchmark::State& state) {
    const SaveData save = MakeSave();
    CheckSame(state, "save", save);
    // One writer serves all iterations, so setting it up is not part of the time.
    engine::NrbfWriter writer;
    Measure(state, "save", true, [&] { benchmark::DoNotOptimize(writer.Write(save)); });
}
BENCHMARK(BM_SaveDataWrite);

void BM_SaveDataRead(benchmark::State& state) {
    // The input comes from our own writer, not the reference's file; BM_SaveDataWrite is where the
    // two are compared.
    const std::vector<std::uint8_t> bytes = engine::NrbfWriter().Write(MakeSave());
    engine::NrbfReader reader;
    Measure(state, "save", false, [&] { benchmark::DoNotOptimize(reader.Read<SaveData>(bytes)); });
}
BENCHMARK(BM_SaveDataRead);

void BM_LevelsWrite(benchmark::State& state) {
    const Levels levels = MakeLevels();
    CheckSame(state, "levels", levels);
    engine::NrbfWriter writer;
    // One operation is the whole list of 30 scenes, written as a single stream with the vector as
    // its root.
    Measure(state, "levels", true, [&] { benchmark::DoNotOptimize(writer.Write(levels)); });
}
BENCHMARK(BM_LevelsWrite);

void BM_LevelsRead(benchmark::State& state) {
    // Building and writing the levels happens before Measure, so only the reading is timed.
    const std::vector<std::uint8_t> bytes = engine::NrbfWriter().Write(MakeLevels());
    engine::NrbfReader reader;
    Measure(state, "levels", false, [&] { benchmark::DoNotOptimize(reader.Read<Levels>(bytes)); });
}
BENCHMARK(BM_LevelsRead);

// The small records' streams one after another, as the reference wrote them.
std::vector<std::uint8_t> SmallStreams(const std::vector<QV::HotspotData>& records) {
    std::vector<std::uint8_t> all;
    engine::NrbfWriter writer;
    for (const QV::HotspotData& r : records) {
        // Each Write yields a complete stream for one record. They are joined in record order, as
        // the comparison with the reference's single file needs.
        const std::vector<std::uint8_t> one = writer.Write(r);
        all.insert(all.end(), one.begin(), one.end());
    }
    return all;
}

void BM_SmallRecordsWrite(benchmark::State& state) {
    const std::vector<QV::HotspotData> records = MakeSmallRecords();
    const Reference& reference = TheReference();
    // The comparison goes through NrbfWriter directly, while the timed loop below uses the codec
    // table.
    if (reference.skipReason.empty() && SmallStreams(records) != reference.bytes.at("small")) {
        state.SkipWithError("our small records' streams differ from the reference's");
        return;
    }
    const QV::RecordCodec& codec = QV::RecordCodec::Of<QV::HotspotData>();
    // One operation is all 1000 records, so the time is for the set and not for a single record.
    Measure(state, "small", true, [&] {
        for (const QV::HotspotData& r : records) benchmark::DoNotOptimize(codec.writeBinary(&r));
    });
}
BENCHMARK(BM_SmallRecordsWrite);

void BM_SmallRecordsRead(benchmark::State& state) {
    const QV::RecordCodec& codec = QV::RecordCodec::Of<QV::HotspotData>();
    // The streams are kept apart, since each is read by its own call, and are prepared before
    // timing starts.
    std::vector<std::vector<std::uint8_t>> streams;
    for (const QV::HotspotData& r : MakeSmallRecords()) streams.push_back(codec.writeBinary(&r));
    // The same record receives every read, so constructing a new one is not in the measured time.
    QV::HotspotData out;
    std::string error;
    Measure(state, "small", false, [&] {
        for (const auto& bytes : streams) {
            // A failed read marks the benchmark as skipped with the codec's message, so it does
            // not pass as a valid time.
            if (!codec.readBinary(bytes, &out, error)) state.SkipWithError(error.c_str());
            benchmark::DoNotOptimize(out);
        }
    });
}
BENCHMARK(BM_SmallRecordsRead);

}  // namespace bench

BENCHMARK_MAIN();
