// Whole save files against the reference serialiser (BinaryFormatter under Mono), with
// tests/fixtures/nrbf/SaveCrossCheck.cs building the same case: each side reads the other's
// files, plain and compressed, nested records included, to the same values and the same
// bytes, and the default records are byte for byte the reference's. Skipped, saying why,
// where Mono is missing.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/formats/Base64.h"
#include "engine/formats/NrbfWriter.h"
#include "qv/save/SaveSystem.h"
#include "qv/save/Serializer.h"
#include "qv/save/SingleLevelData.h"
#include "qv/save/records/SaveData.h"
#include "tests/qv/save/TestRemember.h"
#include "tests/support/MonoProgram.h"

namespace QV {
namespace {

namespace fs = std::filesystem;

// Derives each value from the ID, so a record can be recognised by its contents. Note(77) has
// savePrevented true because 77 is odd, the text "n77" and the value 38.5. The result is
// serialised text that goes inside a ScriptData, which makes it a record nested in a record.
std::string Note(int objectID) {
    qvtest::NoteData note;
    note.objectID = objectID;
    note.savePrevented = objectID % 2 == 1;
    note.note = "n" + std::to_string(objectID);
    note.value = static_cast<float>(objectID) * 0.5f;
    return Serializer::SaveScriptData(note);
}

// Every field a value from its place, as the reference side's Fill does.
struct Filler {
    // Starts each generated string, so texts from the main record ("m") and from players ("p")
    // cannot be mistaken for each other.
    std::string tag;
    // Number of the record being filled; it moves the numbers by 1000 per record.
    int k = 0;
    // Decides which optional strings stay null. It is called without a check, so it must be set
    // for a record that has such fields.
    bool (*isNull)(const char* name, int index, int k) = nullptr;
    // Place of the next field, counted over the calls, so a Filler serves one record and a new one
    // is needed for the next.
    int i = 0;

    // The type of the field picks the value. With tag "p", k = 1 and i = 3, an int becomes 1003, a
    // float 250.75, a bool false (4 is even), a string "p1f3" and the start method the one with
    // value 1.
    template <class M>
    void operator()(const char* name, M& m) {
        const std::string text = tag + std::to_string(k) + "f" + std::to_string(i);
        if constexpr (std::is_same_v<M, int>)
            m = k * 1000 + i;
        else if constexpr (std::is_same_v<M, float>)
            m = static_cast<float>(k * 1000 + i) * 0.25f;
        else if constexpr (std::is_same_v<M, bool>)
            m = (i + k) % 2 == 1;
        else if constexpr (std::is_same_v<M, std::string>)
            m = text;
        else if constexpr (std::is_same_v<M, std::optional<std::string>>) {
            if (isNull(name, i, k))
                m.reset();
            else
                m = text;
        } else if constexpr (std::is_same_v<M, TeleportPlayerStartMethod>) {
            m = static_cast<TeleportPlayerStartMethod>((i + k) % 3);
        }
        // Fields of a type with no branch above, such as lists, keep their value but still take a
        // place, so the later values do not shift.
        ++i;
    }
    // Does nothing with a base part: its fields keep their values and take no place in the count.
    template <class B>
    void Base(B&) {}
};

// Builds the main half of the file. Optional strings at places 4, 9, 14 and so on are null, so
// both null and set ones are written. The script lists are set by hand because Filler passes over
// lists, and the text "plain" stands beside a real nested record to show that script data need not
// be one.
SaveData MainCase() {
    SaveData data;
    Filler main{"m", 0, [](const char*, int i, int) { return i % 5 == 4; }};
    data.mainData.Reflect(main);
    data.mainData.persistentScriptData =
        std::vector<ScriptData>{ScriptData(900, Note(900)), ScriptData(901, "plain")};
    for (int k = 0; k < 2; ++k) {
        PlayerData player;
        // Only the first player's spriteDirectionData is null, so the same field is written once
        // as null and once as text.
        Filler fill{"p", k, [](const char* name, int, int k) {
                        return k == 0 && std::string(name) == "spriteDirectionData";
                    }};
        player.Reflect(fill);
        player.playerScriptData = {ScriptData(k * 10 + 1, Note(k * 10 + 1))};
        data.playerData.push_back(std::move(player));
    }
    return data;
}

// Builds the scene half: one level with its lists and texts filled, and one with just a number and
// a name, so fields left at their defaults are covered too.
std::vector<SingleLevelData> LevelCase() {
    std::vector<SingleLevelData> levels(2);
    SingleLevelData& title = levels[0];
    title.sceneNumber = 0;
    title.sceneName = "Title";
    title.allScriptData = {ScriptData(77, Note(77)), ScriptData(78, Note(78))};
    TransformData t;
    t.objectID = 40;
    t.loadOrder = 2;
    t.LocX = 1.5f;
    t.LocY = -2;
    t.RotY = 90;
    t.ScaleX = t.ScaleY = t.ScaleZ = 1;
    t.bringBack = true;
    t.linkedPrefabID = 900;
    t.parentIsPlayer = true;
    t.heldHand = Hand::Right;
    t.parentPlayerID = 3;
    title.allTransformData = {t};
    SceneItemSpawnData spawn;
    spawn.itemID = 4;
    spawn.objectID = -12;
    title.allSceneItemSpawnData = std::vector<SceneItemSpawnData>{spawn};
    title.sortingMap = 5;
    title.onStartCutscene = 6;
    title.activeLists = "lists";
    title.localVariablesData = "3:12|7:A*COLON*B:-1|9:1,2.5,0";
    levels[1].sceneNumber = 2;
    levels[1].sceneName = "Cellar";
    return levels;
}

// Puts the file together as the loader expects it: the word "Binary", the main record, the divider
// "||", then the levels.
std::string PlainText() {
    return "Binary" + Serializer::SerializeObject(MainCase(), false) + "||" +
           SaveSystem::FileFormatHandler()->SerializeAllRoomData(LevelCase());
}

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string and
// no error.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::uint8_t> Bytes(const fs::path& path) {
    const std::string text = ReadFile(path);
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

// The static local runs the Mono program once per process, and the tests share its output and
// directory.
const qvtest::MonoRun& Mono() {
    static qvtest::MonoRun run = qvtest::RunMonoProgram(
        {std::string(QV_FIXTURES_DIR) + "/nrbf/SaveRecords.cs",
         std::string(QV_FIXTURES_DIR) + "/nrbf/SaveCrossCheck.cs"},
        [](const fs::path& dir) {
            const std::string plain = PlainText();
            // Each stream is a temporary that closes at the end of its statement, so both files
            // are complete when the callback returns.
            std::ofstream(dir / "save.plain.cpp.save", std::ios::binary) << plain;
            std::ofstream(dir / "save.gz.cpp.save", std::ios::binary)
                << SaveSystem::CompressString(plain);
        });
    return run;
}

// A macro and not a function, because GTEST_SKIP and ASSERT_EQ return from the function they stand
// in, which has to be the test. It also declares mono for the lines after it.
#define REQUIRE_MONO()                                             \
    const qvtest::MonoRun& mono = Mono();                          \
    if (!mono.skipReason.empty()) GTEST_SKIP() << mono.skipReason; \
    ASSERT_EQ(mono.failure, "")

TEST(SaveCrossCheck, TheReferenceReadsOurFilesToTheSameRecordsAndBytes) {
    REQUIRE_MONO();
    for (const char* name : {"save.plain.cpp.save", "save.gz.cpp.save"}) {
        EXPECT_NE(mono.output.find(std::string("FILE ") + name + " OK"), std::string::npos)
            << mono.output;
    }
}

TEST(SaveCrossCheck, WeReadTheReferencesFilesToTheSameRecordsAndBytes) {
    REQUIRE_MONO();
    const std::string plain = ReadFile(mono.dir / "save.plain.net.save");
    // Both writers give the same stream, so the whole plain file is the same text.
    EXPECT_TRUE(plain == PlainText()) << "the reference's plain file differs from ours";
    for (const char* name : {"save.plain.net.save", "save.gz.net.save"}) {
        SCOPED_TRACE(name);
        // The compressed file is compared after unpacking, so the two sides may compress
        // differently as long as the text inside is the same.
        auto text = SaveSystem::UncompressedText(ReadFile(mono.dir / name));
        ASSERT_TRUE(text) << text.error();
        EXPECT_TRUE(*text == plain);
        auto main = SaveSystem::ExtractMainData(*text);
        ASSERT_TRUE(main) << main.error();
        auto levels = SaveSystem::ExtractSceneData(*text);
        ASSERT_TRUE(levels) << levels.error();
        // Records are compared through their written bytes, which covers the written fields
        // without an equality operator for each type.
        engine::NrbfWriter a, b;
        EXPECT_TRUE(a.Write(*main) == b.Write(MainCase())) << "main record values differ";
        EXPECT_TRUE(a.Write(*levels) == b.Write(LevelCase())) << "scene record values differ";
        auto note =
            Serializer::LoadScriptData<qvtest::NoteData>(*(*levels)[0].allScriptData[1].data);
        ASSERT_TRUE(note) << note.error();
        EXPECT_EQ(note->note, "n78");
        EXPECT_EQ(note->objectID, 78);
    }
}

// Writes a default T and compares it with the reference's name.net.bin, so name must match the
// stem of a file that the Mono program leaves.
template <class T>
void ExpectDefaultBytes(const qvtest::MonoRun& mono, const char* name) {
    SCOPED_TRACE(name);
    engine::NrbfWriter writer;
    const std::vector<std::uint8_t> ours = writer.WritePadded(T{});
    const std::vector<std::uint8_t> reference = Bytes(mono.dir / (std::string(name) + ".net.bin"));
    // An empty result may mean that the file is missing, so the test stops here and does not
    // report a difference at offset 0.
    ASSERT_FALSE(reference.empty());
    EXPECT_EQ(ours.size(), reference.size());
    if (ours != reference) {
        // Finds the first byte that differs. If one side is just the beginning of the other, this
        // ends at the shorter length.
        std::size_t at = 0;
        while (at < ours.size() && at < reference.size() && ours[at] == reference[at]) ++at;
        ADD_FAILURE() << "bytes differ from the reference at offset " << at;
    }
}

TEST(SaveCrossCheck, NewRecordsAreTheReferencesNewRecords) {
    REQUIRE_MONO();
    ExpectDefaultBytes<SaveData>(mono, "SaveData");
    ExpectDefaultBytes<PlayerData>(mono, "PlayerData");
    ExpectDefaultBytes<SingleLevelData>(mono, "SingleLevelData");
    ExpectDefaultBytes<TransformData>(mono, "TransformData");
    ExpectDefaultBytes<SceneItemSpawnData>(mono, "SceneItemSpawnData");
    ExpectDefaultBytes<RememberData>(mono, "RememberData");
    ExpectDefaultBytes<qvtest::NoteData>(mono, "NoteData");
    ExpectDefaultBytes<OptionsData>(mono, "OptionsData");
    // The default list is empty, so this checks the list's own framing without any level in it.
    ExpectDefaultBytes<std::vector<SingleLevelData>>(mono, "LevelList");
}

}  // namespace
}  // namespace QV
