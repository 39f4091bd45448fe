/*
 * Puts small files into the fixture's data folder, or saves for real, and checks which slots the
 * save system lists, which ID a new save takes, and how slots are labelled, ordered and deleted.
 * The fixture tests call Start, some with extra settings as JSON text, before they ask the save
 * system for anything. Slot lists come from GatherSaveFiles, which also leaves its result in
 * foundSaveFiles, and what a save or load did is read from the fixture's event trace. The SaveText
 * tests at the end need no game and work on strings, records and slot descriptors alone.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/formats/Base64.h"
#include "engine/formats/NrbfText.h"
#include "engine/render/Screen.h"
#include "engine/time/WallClock.h"
#include "qv/cameras/MainCamera.h"
#include "qv/save/Options.h"
#include "qv/save/SaveFileHandler_SystemFile.h"
#include "qv/settings/SettingsManager.h"
#include "tests/qv/save/SaveFixture.h"

namespace QV {
namespace {

namespace fs = std::filesystem;

class SaveSlots : public qvtest::SaveFixture {
protected:
    // The file holds just "x", so it can be listed by its name but not loaded as a save. The write
    // time is set after the write, because writing would bring it back to now.
    void Touch(const std::string& name, int hoursAgo = 0) {
        engine::Storage::WriteFileAtomic(DataFolder() / name, "x");
        fs::last_write_time(DataFolder() / name,
                            fs::file_time_type::clock::now() - std::chrono::hours(hoursAgo));
    }
    // Gathers anew on each call and keeps the order of the result, so a test can check sorting as
    // well as content.
    std::vector<int> IDs() {
        std::vector<int> ids;
        for (const SaveFile& slot : save->GatherSaveFiles()) ids.push_back(slot.saveID);
        return ids;
    }
    // The ID a new save takes, read from its Before event.
    int NewSaveID() {
        // Events of earlier saves must go first, as the ID is read from the front of the trace.
        trace.clear();
        save->SaveNewSaveGame();
        // The number after the first space is the ID, so "load:fail 2" would give 2. With no event
        // at all the result is -99, which no test expects.
        return trace.empty() ? -99 : std::stoi(trace.front().substr(trace.front().find(' ') + 1));
    }
};

TEST_F(SaveSlots, OnlyIDsBelowFiftyAreListedAndANewSaveFillsTheFirstGap) {
    Start();
    // Game_60 drops out by its ID, Other_3 by its prefix and Game_4.jpg by its extension. Other_3
    // must not make ID 3 count as taken either, since 3 is the gap the new save fills.
    for (const char* name : {"Game_1.save", "Game_2.save", "Game_7.save", "Game_60.save",
                             "Other_3.save", "Game_4.jpg"}) {
        Touch(name);
    }
    EXPECT_EQ(IDs(), (std::vector<int>{1, 2, 7}));
    EXPECT_EQ(NewSaveID(), 3);
}

TEST_F(SaveSlots, NewIDsFollowTheLowestRunOfTakenIDs) {
    Start();
    struct Case {
        std::vector<int> found;
        int expected;
    };
    // The search starts at the lowest taken ID and walks up to the first free one: {2, 3} gives 4
    // although 1 is free, and {4, 0, 1} gives 2 whatever the order of the list. With nothing found
    // it starts at 1.
    const Case cases[] = {{{}, 1}, {{0, 1, 2, 4}, 3}, {{2, 3}, 4}, {{0}, 1}, {{4, 0, 1}, 2}};
    for (const Case& c : cases) {
        save->foundSaveFiles.clear();
        // The list is filled by hand, so the ID follows from these entries and not from files that
        // earlier rounds saved.
        for (int id : c.found) save->foundSaveFiles.emplace_back(id, 0, "", "", nullptr, "");
        EXPECT_EQ(NewSaveID(), c.expected) << c.found.size() << " found";
        game.Step();
    }
}

TEST_F(SaveSlots, ProfilesKeepTheirSlotsApart) {
    Start(R"(, "useProfiles": true)");
    // The second number is the profile: slot 1 of profile 0 and slot 2 of profile 1. Profile 0 is
    // in use, so slot 2 stays out of the list.
    Touch("Game_1_0.save");
    Touch("Game_2_1.save");
    EXPECT_EQ(IDs(), (std::vector<int>{1}));
    EXPECT_EQ(SaveSystem::GenerateSaveSuffix(3, 1), "_3_1");
    EXPECT_EQ(SaveSystem::GenerateSaveSuffix(3), "_3_0");
}

TEST_F(SaveSlots, AnotherGamesFolderAndPrefixMustBePlainNames) {
    Start();
    SaveFileHandler_SystemFile files;
    const fs::path folder = DataFolder();
    EXPECT_EQ(fs::path(files.GetSaveDirectory("Other Game")), folder.parent_path() / "Other Game");
    // Dots alone and either kind of slash are refused on each system, for the folder as well as
    // for the prefix. The answer is an empty path or list, not an exception.
    for (const char* bad : {"..", ".", "../x", "a/b", "a\\b"}) {
        EXPECT_EQ(files.GetSaveDirectory(bad), "") << bad;
        EXPECT_TRUE(files.GatherImportFiles(0, -1, bad, "Game").empty()) << bad;
        EXPECT_TRUE(files.GatherImportFiles(0, -1, "Other Game", bad).empty()) << bad;
    }
    fs::create_directories(folder.parent_path() / "Other Game");
    engine::Storage::WriteFileAtomic(folder.parent_path() / "Other Game" / "Old_1.save", "x");
    const auto found = files.GatherImportFiles(0, -1, "Other Game", "Old");
    ASSERT_EQ(found.size(), 1u);
    // With a start position of 0, rfind can match only at the beginning, so this checks the start
    // of the label and leaves open what follows the ID.
    EXPECT_EQ(found[0].label.rfind("Import 1", 0), 0u);
    // The game itself offers no import on this platform.
    EXPECT_TRUE(save->GatherImportFiles("Other Game", "Old", -1).empty());
}

TEST_F(SaveSlots, StoredLabelsAreShownUnescapedAndUnreadableIDsRelabelNothing) {
    Start();
    Touch("Game_0.save");
    Touch("Game_2.save");
    // Entries are separated by "|" and pair an ID with an escaped label. Neither "x" nor an empty
    // ID may be read as 0, or the autosave would take that label.
    Options::optionsData->saveFileNames = "2:Cellar*COLON* second try|x:Not the autosave|:Nor this";
    save->GatherSaveFiles();
    ASSERT_EQ(save->foundSaveFiles.size(), 2u);
    EXPECT_EQ(save->foundSaveFiles[0].label.rfind("Autosave", 0), 0u);
    EXPECT_EQ(save->foundSaveFiles[1].label, "Cellar: second try");
    // The comparison runs from "2:" to the end of the text, so the renamed entry must also be the
    // last one.
    save->RenameSaveByID("Before the bridge", 2);
    EXPECT_EQ(
        Options::optionsData->saveFileNames.substr(Options::optionsData->saveFileNames.find("2:")),
        "2:Before the bridge");
}

TEST_F(SaveSlots, LabelsCarryTheDateInOneFixedCulture) {
    Start(R"(, "saveTimeDisplay": "TimeAndDate")");
    // 4 May 2021, 12:00 in the device's zone.
    const engine::DateTime noon(2021, 5, 4, 12, 0, 0);
    // Shifts the instant by the gap between the wanted local time and the one the device shows.
    // Two hours east of UTC, 1620129600 shows as 14:00, the gap is -7200, and 1620122400 shows as
    // noon.
    const std::int64_t unix =
        1620129600 +
        (noon.TotalSeconds() - engine::DateTime::FromUnixTime(1620129600).TotalSeconds());
    engine::WallClock::SetSource([unix] { return unix; });
    SaveFileHandler_SystemFile files;
    EXPECT_EQ(files.GetDefaultSaveLabel(2), "Save 2 (05/04/2021 12:00)");
    EXPECT_EQ(files.GetDefaultSaveLabel(0), "Autosave (05/04/2021 12:00)");
    KickStarter::settingsManager()->saveTimeDisplay = SaveTimeDisplay::None;
    EXPECT_EQ(files.GetDefaultSaveLabel(2), "Save 2");
    KickStarter::settingsManager()->saveTimeDisplay = SaveTimeDisplay::CustomFormat;
    EXPECT_EQ(files.GetDefaultSaveLabel(2), "Save 2 (May 04, 2021)");
    // The clock source is shared by the whole process, so it must not stay set for later tests.
    engine::WallClock::SetSource(nullptr);
}

TEST_F(SaveSlots, NewestSlotsComeFirstAndTheAutosaveAfterThem) {
    Start(R"(, "orderSavesByUpdateTime": true)");
    // The autosave is the newest file here, so its last place can't come from its write time.
    Touch("Game_0.save", 1);
    Touch("Game_1.save", 30);
    Touch("Game_2.save", 2);
    Touch("Game_3.save", 10);
    EXPECT_EQ(IDs(), (std::vector<int>{2, 3, 1, 0}));
    const SaveFile* slot = save->GetSaveFile(2);
    // The key is 200000000 minus the seconds since the start of 2015, so it falls below zero from
    // about May 2021 on. Smaller keys are newer, which makes an ascending sort put the newest
    // first.
    EXPECT_LT(slot->updatedTime, 0);
    EXPECT_EQ(save->GetSaveFile(0)->updatedTime, 0);
    // The key turns back into the write time, to the second.
    const auto written = engine::Storage::LastWriteTime(DataFolder() / "Game_2.save").value();
    EXPECT_EQ(slot->GetUpdatedTime(), engine::DateTime::FromUnixTime(written));
    // Continuing picks the newest, never the autosave.
    EXPECT_TRUE(SaveSystem::ContinueGame(0));
    EXPECT_TRUE(Traced("load:fail 2"));  // these files hold no save
}

TEST_F(SaveSlots, DeletingTheLastSaveFallsBackToTheOneBefore) {
    Start();
    for (int id : {1, 2, 3}) {
        save->SaveSaveGame(id);
        game.Step();
    }
    ASSERT_EQ(Options::optionsData->lastSaveID, 3);
    // Older IDs are kept oldest first, so deleting save 3 takes 2 off the end and leaves "1".
    EXPECT_EQ(Options::optionsData->previousSaveIDs, "1;2");
    SaveSystem::DeleteSave(3);
    EXPECT_FALSE(engine::Storage::Exists(SlotFile(3)));
    EXPECT_EQ(Options::optionsData->lastSaveID, 2);
    EXPECT_EQ(Options::optionsData->previousSaveIDs, "1");
    save->DeleteSave(0, 0, false);  // by position: the first slot, ID 1
    SaveSystem::DeleteSave(2);
    // Deleting slot 1 must have removed it from the history too, or the last ID would fall back to
    // 1 here instead of -1.
    EXPECT_EQ(Options::optionsData->lastSaveID, -1);
    EXPECT_TRUE(save->foundSaveFiles.empty());
    save->DeleteSave(4, 0, false);
    EXPECT_TRUE(game.log().Contains(engine::LogType::Warning,
                                    "Cannot delete save file - invalid slot # 4"));
}

TEST_F(SaveSlots, AScreenshotIsThePlayableAreaScaledToAMultipleOfFour) {
    engine::Screen::width(1366);
    engine::Screen::height(768);
    Start(R"(, "screenshotResolutionFactor": 0.5)");
    // Half of 1366 is 683, which is cut down to 680; half of 768 is 384, already a multiple of
    // four.
    EXPECT_EQ(save->ScreenshotWidth(), 680);
    EXPECT_EQ(save->ScreenshotHeight(), 384);
    KickStarter::settingsManager()->screenshotResolutionFactor = 3.0f;
    // A factor above 1 counts as 1: 1366 is cut down to 1364.
    EXPECT_EQ(save->ScreenshotWidth(), 1364);
    KickStarter::settingsManager()->screenshotResolutionFactor = 0.5f;
    // Destroyed at once, so the sizes below are worked out with no main camera to ask.
    game.host().DestroyImmediate(KickStarter::mainCamera()->gameObject());
    ASSERT_EQ(KickStarter::mainCamera(), nullptr);
    EXPECT_EQ(save->ScreenshotWidth(), 680);
    EXPECT_EQ(save->ScreenshotHeight(), 384);
    EXPECT_EQ(save->GetScreenshotTexture(), nullptr);
    EXPECT_TRUE(game.log().Contains(engine::LogType::Warning,
                                    "Cannot take screenshot - no main Camera found!"));
    // The screen overrides are static and would carry over into later tests.
    engine::Screen::ClearOverrides();
}

TEST(SaveText, CompressedTextIsToldApartByContent) {
    const std::string plain = "Binary" + engine::NrbfText::Write(SaveData()) + "||" +
                              engine::NrbfText::Write(std::vector<SingleLevelData>());
    const std::string packed = SaveSystem::CompressString(plain);
    EXPECT_FALSE(SaveSystem::IsCompressedText(plain));
    EXPECT_TRUE(SaveSystem::IsCompressedText(packed));
    EXPECT_EQ(SaveSystem::UncompressedText(packed).value(), plain);
    EXPECT_EQ(SaveSystem::UncompressedText(plain).value(), plain);
    // Being valid Base64 is not enough to count as compressed.
    EXPECT_FALSE(SaveSystem::IsCompressedText("AAAA"));
}

TEST(SaveText, TheZeroPaddingOfTheBufferReadsLikeItsAbsence) {
    SaveData data;
    data.mainData.currentPlayerID = 4;
    const std::string padded = engine::NrbfText::Write(data);
    // Zero bytes turn into a run of "A" in Base64, so this makes sure that the first text really
    // has padding to compare with.
    ASSERT_NE(padded.find("AAAAAAAA"), std::string::npos);
    engine::NrbfWriter writer;
    const std::string bare = engine::Base64::Encode(writer.Write(data));
    auto a = SaveSystem::ExtractMainData("Binary" + padded + "||");
    auto b = SaveSystem::ExtractMainData("Binary" + bare + "||");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->mainData.currentPlayerID, 4);
    EXPECT_EQ(b->mainData.currentPlayerID, 4);
    EXPECT_EQ(SaveSystem::GetDivider("ab||cd||"), 2);
    EXPECT_EQ(SaveSystem::GetDivider("abcd"), -1);
}

TEST(SaveText, SlotDescriptorsKeepTheirUpdateKeyRules) {
    // 200000000 - 5 gives 199999995. Zero and negative times give the key 0, which stands for no
    // time.
    EXPECT_EQ(SaveFile(1, 0, "", "", nullptr, "", 5).updatedTime, 199999995);
    EXPECT_EQ(SaveFile(1, 0, "", "", nullptr, "", 0).updatedTime, 0);
    EXPECT_EQ(SaveFile(1, 0, "", "", nullptr, "", -4).updatedTime, 0);
    SaveFile slot(2, 0, "", "", nullptr, "", 10);
    slot.SetLabel("A*COLON*B*PIPE*C");
    EXPECT_EQ(slot.label, "A:B|C");
    EXPECT_EQ(slot.GetSafeLabel(), "A*COLON*B*PIPE*C");
    EXPECT_EQ(slot.GetUpdatedTime(), engine::DateTime(2015, 1, 1, 0, 0, 10));
}

}  // namespace
}  // namespace QV
