/*
 * Runs whole saves and loads in a started game and checks the events, slot files, log and game
 * state they leave behind. A typical test sets the Score variable or the note, saves, changes the
 * value and loads, so that the old value has to come from the file. SaveAndWait and Load step
 * frames until the trace shows an outcome, while tests of what happens within the call use the
 * save system directly. Failure cases also check that the state in play was left alone. The last
 * test does without the fixture and builds its own small game.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/formats/Base64.h"
#include "engine/formats/NrbfText.h"
#include "engine/render/Screen.h"
#include "qv/core/MoveMethod.h"
#include "qv/moveables/Moveable.h"
#include "qv/save/Options.h"
#include "qv/save/SaveFileHandler_SystemFile.h"
#include "qv/save/SaveOperation.h"
#include "qv/save/Serializer.h"
#include "qv/settings/SettingsManager.h"
#include "qv/variables/GlobalVariables.h"
#include "tests/qv/save/SaveFixture.h"

namespace QV {
namespace {

using engine::LogType;

// Starts with a comma because it is joined into an object that already has fields. The tests below
// set Score to values other than 3, so a variable that was merely reset would show.
const char* const kVariables =
    R"(, "vars": [{"label": "Score", "id": 0, "type": "Integer", "val": 3}])";

// The Title scene holds a remembered note (constant ID 77).
const char* const kNote = R"({"name": "Note", "components": [
    {"type": "RememberNote", "constantID": 77, "note": "fresh"}]})";

class SaveFlow : public qvtest::SaveFixture {
protected:
    // Has to be the first call in a test: it starts the game with the note in Title and the Score
    // variable.
    void Begin(const std::string& settings = "") { Start(settings, kNote, "", kVariables); }
    int Score() { return GlobalVariables::GetIntegerValue(0); }
    void Score(int value) { GlobalVariables::SetIntegerValue(0, value); }
    // Looks the note up by ID on each call, because a scene change can replace the object. Call it
    // again after a load and do not keep the pointer. Gives null where ID 77 is not in play.
    qvtest::RememberNote* Note() {
        ConstantID* id = ConstantID::GetComponent(77);
        return id ? id->GetComponent<qvtest::RememberNote>() : nullptr;
    }
    // True means that the save ended, whether it succeeded or failed; false means that neither
    // event came in time. The trace is not cleared here, so an older "save:after" line for the
    // same ID ends the wait at once. A test that saves to one slot twice clears the trace in
    // between.
    bool SaveAndWait(int id) {
        save->SaveSaveGame(id);
        return StepUntil([&] {
            return Traced("save:after " + std::to_string(id)) ||
                   Traced("save:fail " + std::to_string(id));
        });
    }
    // Returns whether the request was accepted, not how the load ended; tests read that from the
    // trace. A load within the scene ends with its slot number, one that switches scene ends with
    // -1, and a failed one with "load:fail", so the wait accepts all three.
    bool Load(int id) {
        trace.clear();
        const bool asked = SaveSystem::LoadGame(id);
        StepUntil([&] {
            return Traced("load:after " + std::to_string(id)) || Traced("load:after -1") ||
                   Traced("load:fail " + std::to_string(id));
        });
        // Two more frames let work that follows the event settle before the test looks at the
        // game.
        game.Step(2);
        return asked;
    }
    // Returns once the scene is current and ready, so a test can use its objects straight away.
    void GoTo(const std::string& scene) {
        ASSERT_TRUE(KickStarter::sceneChanger()->ChangeScene(scene, true));
        ASSERT_TRUE(InScene(scene));
    }
};

TEST_F(SaveFlow, AnUnthreadedSaveIsWrittenAndReportedWithinTheCall) {
    Begin();
    save->SaveSaveGame(1);
    // No frame is stepped between the call and this check, so both events must have been raised
    // inside SaveSaveGame.
    EXPECT_EQ(trace, (std::vector<std::string>{"save:before 1", "save:after 1"}));
    const std::string text = ReadSlot(1);
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // text begins with "Binary".
    EXPECT_EQ(text.rfind("Binary", 0), 0u);
    EXPECT_NE(text.find("||"), std::string::npos);
    ASSERT_EQ(save->foundSaveFiles.size(), 1u);
    EXPECT_EQ(save->foundSaveFiles[0].label.rfind("Save 1 (", 0), 0u)
        << save->foundSaveFiles[0].label;
    EXPECT_TRUE(game.log().Contains(LogType::Info, "File written: " + SlotFile(1).string()));
    ASSERT_TRUE(Options::optionsData.has_value());
    EXPECT_EQ(Options::optionsData->lastSaveID, 1);
}

TEST_F(SaveFlow, LoadingInPlaceRestoresTheGameAndReportsTheSlot) {
    Begin();
    Score(5);
    Note()->note = "saved";
    ASSERT_TRUE(SaveAndWait(2));
    // Both values now differ from the file, so 5 and "saved" can return only through the load.
    Score(9);
    Note()->note = "changed";
    ASSERT_TRUE(Load(2));
    EXPECT_EQ(trace.front(), "load:before 2");
    EXPECT_TRUE(Traced("load:after 2"));
    EXPECT_EQ(Score(), 5);
    EXPECT_EQ(Note()->note, "saved");
    EXPECT_EQ(save->loadingGame, LoadingGame::No);
}

// A load stops the objects moving under the old game where they are.
TEST_F(SaveFlow, LoadingStopsEveryMoveableWhereItIs) {
    Begin();
    ASSERT_TRUE(SaveAndWait(2));
    // Made after the save, so the slot holds nothing about the crate and the load itself has to
    // stop it.
    auto* crate = game.host().CreateGameObject("Crate")->AddComponent<Moveable>();
    crate->Move(engine::Vector3(10, 0, 0), MoveMethod::Linear, true, 10.0f,
                TransformType::Translate, false, nullptr, true);
    game.Step(3);
    ASSERT_TRUE(crate->IsMoving());
    ASSERT_TRUE(Load(2));
    EXPECT_FALSE(crate->IsMoving());
    // Read after the load and compared again five frames later, so a crate that still crept on
    // would be noticed.
    const float stoppedAt = crate->transform()->position().x;
    EXPECT_LT(stoppedAt, 10.0f);
    game.Step(5);
    EXPECT_FLOAT_EQ(crate->transform()->position().x, stoppedAt);
}

TEST_F(SaveFlow, LoadingASaveMadeElsewhereSwitchesSceneAndFinishesThere) {
    Begin();
    Score(4);
    ASSERT_TRUE(SaveAndWait(1));
    // The slot was written in Title, so loading it from Cellar needs a scene change.
    GoTo("Cellar");
    Score(8);
    ASSERT_TRUE(Load(1));
    EXPECT_EQ(SceneChanger::CurrentSceneName(), "Title");
    EXPECT_TRUE(Traced("load:before 1"));
    // After a switch the start process reports no slot.
    EXPECT_TRUE(Traced("load:after -1"));
    EXPECT_EQ(Score(), 4);
}

TEST_F(SaveFlow, ARefusedSceneChangeKeepsTheRecordsInPlayAndFails) {
    Begin();
    Score(4);
    ASSERT_TRUE(SaveAndWait(1));
    GoTo("Cellar");
    const auto recordsBefore = save->saveData.playerData.size();
    const auto levelsBefore = KickStarter::levelStorage()->allLevelData.size();
    // A marker that no save holds. If the load had put the file's records in place before the
    // scene change was refused, this text would be gone.
    save->saveData.mainData.runtimeVariablesData = "in play";
    trace.clear();
    // A switch under way makes the scene changer refuse the load's.
    ASSERT_TRUE(KickStarter::sceneChanger()->ChangeScene("Cellar", false, true));
    // The request itself is accepted because the slot exists. The refusal shows up as "load:fail",
    // raised within the same call.
    EXPECT_TRUE(SaveSystem::LoadGame(1));
    EXPECT_EQ(trace, (std::vector<std::string>{"load:before 1", "load:fail 1"}));
    EXPECT_EQ(save->loadingGame, LoadingGame::No);
    EXPECT_EQ(save->saveData.mainData.runtimeVariablesData, std::optional<std::string>("in play"));
    EXPECT_EQ(save->saveData.playerData.size(), recordsBefore);
    EXPECT_EQ(KickStarter::levelStorage()->allLevelData.size(), levelsBefore);
}

TEST_F(SaveFlow, TheSlotLimitRefusesNewSlotsButNotOverwrites) {
    Begin(R"(, "maxSaves": 2)");
    // Slots 0 and 1 use up the limit of 2, so slot 5 would be a third file, while saving to 1
    // again adds none.
    ASSERT_TRUE(SaveAndWait(0));
    ASSERT_TRUE(SaveAndWait(1));
    trace.clear();
    save->SaveSaveGame(5);
    // The refusal comes before the save begins, so there is no "save:before" line.
    EXPECT_EQ(trace, (std::vector<std::string>{"save:fail 5"}));
    EXPECT_TRUE(game.log().Contains(
        LogType::Warning, "Cannot save - maximum number of save files has already been reached."));
    // Without this the "save:after 1" from the first save would satisfy SaveAndWait, and the
    // overwrite would go unchecked.
    trace.clear();
    ASSERT_TRUE(SaveAndWait(1));
    EXPECT_TRUE(Traced("save:after 1"));
}

TEST_F(SaveFlow, IDsTheSlotListCannotHoldAreRefusedWhateverTheLimit) {
    Begin(R"(, "maxSaves": 60)");
    // With a limit of 60 and no files yet, the limit cannot be the reason: 50 is refused for its
    // number, and 49 is the highest ID shown to work.
    save->SaveSaveGame(50);
    EXPECT_EQ(trace, (std::vector<std::string>{"save:fail 50"}));
    EXPECT_TRUE(ReadSlot(50).empty());
    trace.clear();
    ASSERT_TRUE(SaveAndWait(49));
    EXPECT_TRUE(Traced("save:after 49"));
}

TEST_F(SaveFlow, ScreenshotsAreTakenExceptForTheAutosave) {
    // Fixes the screen size so that the picture's size can be checked. Half of 1366 by 768 is 683
    // by 384; the height is kept, but the expected width is 680, so the width is not the plain
    // product.
    engine::Screen::width(1366);
    engine::Screen::height(768);
    Begin(R"(, "saveScreenshots": "ExceptWhenAutosaving", "screenshotResolutionFactor": 0.5)");
    ASSERT_TRUE(SaveAndWait(0));
    EXPECT_FALSE(engine::Storage::Exists(DataFolder() / "Game_0.jpg"));
    save->SaveSaveGame(3);
    // The picture is taken at the end of the frame, so the save completes later.
    EXPECT_TRUE(save->isTakingSaveScreenshot);
    ASSERT_TRUE(StepUntil([&] { return Traced("save:after 3"); }));
    EXPECT_FALSE(save->isTakingSaveScreenshot);
    // The size override belongs to Screen and not to the fixture, so it is removed here to keep it
    // from reaching later tests.
    engine::Screen::ClearOverrides();
    ASSERT_TRUE(engine::Storage::Exists(DataFolder() / "Game_3.jpg"));
    const SaveFile* slot = save->GetSaveFile(3);
    ASSERT_NE(slot, nullptr);
    ASSERT_NE(slot->screenShot, nullptr);
    EXPECT_EQ(slot->screenShot->width, 680);
    EXPECT_EQ(slot->screenShot->height, 384);
    EXPECT_EQ(save->GetSaveFile(0)->screenShot, nullptr);
}

// A file handler whose reads answer only when the test says so.
class HeldReads : public SaveFileHandler_SystemFile {
public:
    // The base class does the real read; just the answer is put off. The file and text are
    // captured by value, since the references passed to the callback need not outlive it.
    void Load(const SaveFile& saveFile, bool doLog,
              std::function<void(const SaveFile&, const std::string&)> callback) override {
        SaveFileHandler_SystemFile::Load(saveFile, doLog,
                                         [this, callback](const SaveFile& f, const std::string& t) {
                                             held.push_back([callback, f, t] { callback(f, t); });
                                         });
    }
    // Answers waiting to be run, in the order they arrived. Calling an entry delivers it to the
    // save system.
    std::vector<std::function<void()>> held;
};

TEST_F(SaveFlow, OfTwoLoadsInFlightOnlyTheLastAskedIsApplied) {
    Begin();
    Score(1);
    ASSERT_TRUE(SaveAndWait(1));
    Score(2);
    ASSERT_TRUE(SaveAndWait(2));
    auto handler = std::make_shared<HeldReads>();
    SaveSystem::SaveFileHandler(handler);
    trace.clear();
    SaveSystem::LoadGame(1);
    SaveSystem::LoadGame(2);
    ASSERT_EQ(handler->held.size(), 2u);
    // The answer to the first request arrives after a second one was made, so it must be dropped
    // without raising even "load:before".
    handler->held[0]();
    EXPECT_TRUE(trace.empty());
    handler->held[1]();
    // The handler is set through a static call, so the test takes its own one off again.
    SaveSystem::SaveFileHandler(nullptr);
    ASSERT_TRUE(StepUntil([&] { return Traced("load:after 2"); }));
    EXPECT_EQ(trace.front(), "load:before 2");
    // The score in play was already 2, so this mainly shows that the 1 from the first slot was not
    // applied.
    EXPECT_EQ(Score(), 2);
}

// The text is a function, so a case builds its file when its test runs and not while the list of
// cases is put together.
struct BrokenCase {
    const char* name;
    std::function<std::string()> text;
};

class SaveFlowBroken : public SaveFlow, public testing::WithParamInterface<BrokenCase> {};

TEST_P(SaveFlowBroken, ABrokenFileFailsBeforeAnythingChanges) {
    Begin();
    Score(6);
    // A good save comes first so that the slot is known. Only then is its file replaced, which
    // makes the load fail on the contents and not on a missing slot.
    ASSERT_TRUE(SaveAndWait(1));
    WriteSlot(1, GetParam().text());
    Score(7);
    trace.clear();
    const auto levels = KickStarter::levelStorage()->allLevelData.size();
    EXPECT_TRUE(SaveSystem::LoadGame(1));
    game.Step(3);
    // A single line means that the file was judged before "load:before" was raised. The three
    // frames above give a late event time to show up.
    EXPECT_EQ(trace, (std::vector<std::string>{"load:fail 1"}));
    // Every kind of broken file, the empty one too, says why the load failed.
    EXPECT_TRUE(game.log().Contains(engine::LogType::Warning, "Cannot load save file ID = 1: "));
    // The file was saved with 6, so 7 shows that the score in play was kept.
    EXPECT_EQ(Score(), 7);
    EXPECT_EQ(save->loadingGame, LoadingGame::No);
    EXPECT_EQ(KickStarter::levelStorage()->allLevelData.size(), levels);
}

// The cases break different layers: the outer text, the divider, the encoding, the compression and
// the records. In BrokenLevelPart the main record is good, so the levels have to be read before
// the main record is applied. The case name becomes part of the test name, so it must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveFlowBroken,
    testing::Values(
        BrokenCase{"Empty", [] { return std::string(); }},
        BrokenCase{"NoDivider", [] { return std::string("BinaryAAEAAAD/////AQAAAAAAAAAL"); }},
        BrokenCase{"BadBase64", [] { return std::string("Binary!!!!||"); }},
        BrokenCase{"BadGzip",
                   [] {
                       const std::uint8_t bytes[] = {9, 0, 0, 0, 0x1F, 0x8B, 8, 0, 1, 2, 3};
                       // Properly encoded, so the Base64 step succeeds and the load has to fail on
                       // the bytes underneath.
                       return engine::Base64::Encode(std::span<const std::uint8_t>(bytes));
                   }},
        BrokenCase{"WrongLength",
                   [] { return SaveSystem::CompressString("x||y").replace(0, 2, "/w"); }},
        // A record of another class where the main record belongs.
        BrokenCase{"WrongRootClass",
                   [] {
                       // Both halves are well formed and the level list has the right type, so the
                       // class of the main record is the one thing wrong.
                       return "Binary" + engine::NrbfText::Write(SingleLevelData()) + "||" +
                              engine::NrbfText::Write(std::vector<SingleLevelData>());
                   }},
        BrokenCase{"BrokenLevelPart",
                   [] { return "Binary" + engine::NrbfText::Write(SaveData()) + "||AAAA"; }}),
    [](const testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

TEST_F(SaveFlow, ASaveIsReadWhicheverCompressionSettingWroteIt) {
    Begin(R"(, "saveCompression": true)");
    Score(11);
    ASSERT_TRUE(SaveAndWait(1));
    EXPECT_NE(ReadSlot(1).rfind("Binary", 0), 0u) << "the file is compressed";
    // The setting is switched between writing and reading: slot 1 is written compressed and read
    // with compression off, slot 2 the other way round. The reader must therefore go by the file
    // and not by the setting.
    KickStarter::settingsManager()->saveCompression = false;
    Score(12);
    ASSERT_TRUE(SaveAndWait(2));
    Score(0);
    ASSERT_TRUE(Load(1));
    EXPECT_EQ(Score(), 11);
    KickStarter::settingsManager()->saveCompression = true;
    ASSERT_TRUE(Load(2));
    EXPECT_EQ(Score(), 12);
}

TEST_F(SaveFlow, LoadingAnIDNoSlotHasIsRefusedWithAWarning) {
    Begin();
    EXPECT_FALSE(SaveSystem::LoadGame(4));
    // A negative ID is asked of the file handler directly, which has no such file either.
    EXPECT_FALSE(SaveSystem::LoadGame(-3));
    EXPECT_TRUE(game.log().Contains(LogType::Warning,
                                    "Could not load game: file with ID -3 does not exist."));
    // With false as the last argument the 7 is taken as a position in the slot list and not as a
    // save ID, hence the different warning.
    EXPECT_FALSE(SaveSystem::LoadGame(7, 0, false));
    EXPECT_TRUE(game.log().Contains(LogType::Warning,
                                    "Can't select save slot 7 because only 0 have been found!"));
    // These refusals raise no event at all, unlike a broken file, where the request is accepted
    // and "load:fail" follows.
    EXPECT_TRUE(trace.empty());
}

TEST_F(SaveFlow, ASaveAskedForDuringALoadStoresTheLoadedScenes) {
    Begin();
    Note()->note = "loaded";
    GoTo("Cellar");  // the Title record now says "loaded"
    ASSERT_TRUE(SaveAndWait(1));
    GoTo("Title");
    // The wrong answer to look for: a save that ran at once would store this text from the old
    // scene in slot 2.
    Note()->note = "changed in play";
    trace.clear();
    ASSERT_TRUE(SaveSystem::LoadGame(1));
    // Asked while the load's scene change runs: the save waits for it, and stores then.
    save->SaveSaveGame(2);
    EXPECT_TRUE(game.log().Contains(LogType::Warning,
                                    "Delaying request to save due to the game currently loading."));
    ASSERT_TRUE(StepUntil([&] { return Traced("save:after 2"); }));
    // Reads the file of slot 2 directly, so the check covers what was stored without a further
    // load changing the game.
    auto levels = SaveSystem::ExtractSceneData(SaveSystem::UncompressedText(ReadSlot(2)).value());
    ASSERT_TRUE(levels) << levels.error();
    // Without this flag the test would pass even if the loops below found no record with ID 77.
    bool seen = false;
    for (const SingleLevelData& level : *levels) {
        if (level.sceneName != std::optional<std::string>("Title")) continue;
        for (const ScriptData& record : level.allScriptData) {
            if (record.objectID != 77) continue;
            auto note = Serializer::LoadScriptData<qvtest::NoteData>(*record.data);
            ASSERT_TRUE(note) << note.error();
            EXPECT_EQ(note->note, "loaded");
            seen = true;
        }
    }
    EXPECT_TRUE(seen);
}

TEST_F(SaveFlow, ContinueLoadsTheLastSave) {
    Begin();
    // Nothing has been saved yet, so there is no slot to continue from.
    EXPECT_FALSE(SaveSystem::ContinueGame());
    Score(21);
    ASSERT_TRUE(SaveAndWait(3));
    Score(0);
    EXPECT_TRUE(SaveSystem::ContinueGame());
    ASSERT_TRUE(StepUntil([&] { return Traced("load:after 3"); }));
    EXPECT_EQ(Score(), 21);
}

TEST_F(SaveFlow, AFailedWriteKeepsTheOldFileAndFailsOnce) {
    Begin();
    Score(1);
    ASSERT_TRUE(SaveAndWait(1));
    const std::string old = ReadSlot(1);
    game.Step();  // the first save's operation is gone
    trace.clear();
    // The file system refuses part-way through the write (as a full disk would).
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Writing past the size limit raises SIGXFSZ, which by default ends the process. When it is
    // ignored the write returns an error, and that is what the save has to handle.
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Small enough to cut a save file short. Just the soft limit is lowered, so it can be raised
    // again without special rights.
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    save->SaveSaveGame(1);
    // The limit holds for the whole process, so it is lifted before the checks, which may write
    // output of their own.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    // Exactly one failure line: the error must not be reported a second time.
    EXPECT_EQ(trace, (std::vector<std::string>{"save:before 1", "save:fail 1"}));
    // The old contents must survive in full, so a failed write may not touch the slot's file.
    EXPECT_EQ(ReadSlot(1), old);
    EXPECT_TRUE(game.log().Contains(LogType::Warning,
                                    "Could not save data to file '" + SlotFile(1).string() + "'"));
    game.Step();
    EXPECT_EQ(save->gameObject()->GetComponent<SaveOperation>(), nullptr);
}

TEST(SaveWithoutFramework, AThreadedSaveWithoutThePersistentComponentsFails) {
    qvtest::TestGame game;
    ASSERT_TRUE(game.Load({}));
    SettingsManager settings;
    settings.saveWithThreading = true;
    // KickStarter is given the address of a local variable, so it has to be cleared again before
    // this function ends.
    KickStarter::settingsManager(&settings);
    engine::GameObject* object = game.host().CreateGameObject("Loose");
    SaveSystem* save = object->AddComponent<SaveSystem>();
    std::vector<std::string> trace;
    // Declared after trace, which both callbacks use by reference, so the connections are
    // destroyed before it.
    engine::ScopedConnection before = EventManager::OnBeforeSaving.Subscribe(
        [&](int id) { trace.push_back("before " + std::to_string(id)); });
    engine::ScopedConnection fail = EventManager::OnFailSaving.Subscribe(
        [&](int id) { trace.push_back("fail " + std::to_string(id)); });
    save->SaveSaveGame(1);
    KickStarter::settingsManager(nullptr);
    // Missing components are noticed after the save has begun, so "before" is raised first, unlike
    // a save refused by the slot limit.
    EXPECT_EQ(trace, (std::vector<std::string>{"before 1", "fail 1"}));
    EXPECT_TRUE(game.log().Contains(
        LogType::Warning, "Cannot save using threading - not all Persistent components found."));
}

}  // namespace
}  // namespace QV
