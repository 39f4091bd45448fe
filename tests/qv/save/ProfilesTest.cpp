// Option profiles in the preference store: the first launch, positions and IDs, creating,
// switching, renaming and deleting (with the profile's saves), records that do not read, and
// the option-linked variables that travel with a profile.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Preferences.h"
#include "qv/core/EventManager.h"
#include "qv/save/Options.h"
#include "qv/save/OptionsFileHandler_Preferences.h"
#include "qv/variables/GVar.h"
#include "qv/variables/GlobalVariables.h"
#include "tests/qv/save/SaveFixture.h"

namespace QV {
namespace {

const char* const kProfiles = R"(, "useProfiles": true)";
// Starts at 5, while the test sets 8 and 2, so a value that comes back cannot be mistaken for the
// initial one.
const char* const kLinkedVolume =
    R"(, "vars": [{"label": "Loudness", "id": 4, "type": "Integer", "link": "OptionsData", "val": 5}])";

// Starts the game with profiles switched on and collects in switches the ID of each profile switch
// raised after the start.
class Profiles : public qvtest::SaveFixture {
protected:
    void StartWithProfiles(const std::string& variables = "") {
        Start(kProfiles, "", "", variables);
        options = KickStarter::options();
        ASSERT_NE(options, nullptr);
        // Subscribed after Start, so whatever the start itself raises is not in the list.
        switched =
            EventManager::OnSwitchProfile.Subscribe([this](int id) { switches.push_back(id); });
    }
    // Stored records under these IDs, made without switching to them.
    static void StoreProfiles(const std::vector<int>& ids) {
        // A fresh record is labelled one above its ID, so ID 2 is "Profile 3" and ID 5 is "Profile
        // 6".
        for (int id : ids) Options::SavePrefsToID(id, OptionsData(id), false);
    }
    // Reads the stored text as it is, without decoding or correcting it, so tests can see whether
    // a record was rewritten.
    static std::string StoredText(int id) {
        return engine::Preferences::GetString(OptionsFileHandler_Preferences::GetPrefKeyName(id));
    }

    Options* options = nullptr;
    std::vector<int> switches;
    // Declared last and so destroyed first, which ends the subscription before the vector its
    // handler writes to is gone.
    engine::ScopedConnection switched;
};

TEST_F(Profiles, TheFirstLaunchStoresProfileZeroFromTheDefaults) {
    StartWithProfiles();
    EXPECT_EQ(Options::GetActiveProfileID(), 0);
    EXPECT_TRUE(Options::DoesProfileIDExist(0));
    // rfind from position 0 can only match at the start, so this is a test for the prefix.
    EXPECT_EQ(StoredText(0).rfind("Binary", 0), 0u);
    EXPECT_EQ(options->GetNumProfiles(), 1);
    EXPECT_EQ(options->GetProfileName(), "Profile 1");

    // A change is stored at once: the store read afresh from its file has it.
    Options::SetMusicVolume(0.25f);
    // Drops the values held in memory. Without it the check would also pass for a change that
    // never reached the file.
    engine::Preferences::Reset();
    const std::optional<OptionsData> stored = Options::LoadPrefsFromID(0, false, false);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->musicVolume, 0.25f);
}

TEST_F(Profiles, PositionsCountExistingIDsWithOrWithoutTheActiveOne) {
    StartWithProfiles();
    StoreProfiles({2, 5});
    ASSERT_TRUE(options->SwitchProfileID(2));
    EXPECT_TRUE(game.log().Contains("Switched to profile 2: 'Profile 3'"));
    struct Row {
        int index;
        bool includeActive;
        int id;
    };
    // IDs 0, 2 and 5 exist and 2 is active. Leaving the active one out gives the list 0, 5, so
    // position 1 is ID 5 and position 2 is past the end (-1). With it the list is 0, 2, 5, so
    // position 1 is ID 2 and position 3 is past the end. Position -1 gives ID 0.
    for (const Row& row : {Row{0, false, 0}, Row{1, false, 5}, Row{2, false, -1}, Row{0, true, 0},
                           Row{1, true, 2}, Row{2, true, 5}, Row{3, true, -1}, Row{-1, true, 0}}) {
        EXPECT_EQ(options->ProfileIndexToID(row.index, row.includeActive), row.id)
            << row.index << (row.includeActive ? " with" : " without") << " the active one";
    }
    EXPECT_EQ(options->GetNumProfiles(), 3);
    EXPECT_EQ(options->GetProfileName(1, false), "Profile 6");
    // Only two profiles are left without the active one, so position 2 does not exist although ID
    // 2 does.
    EXPECT_FALSE(options->DoesProfileExist(2, false));
    EXPECT_TRUE(options->DoesProfileExist("Profile 6"));
    EXPECT_FALSE(options->DoesProfileExist(""));
    EXPECT_EQ(switches, std::vector<int>{2});

    // ID 7 was never stored and position 3 is past the end. Both calls have to fail and leave
    // profile 2 active.
    EXPECT_FALSE(options->SwitchProfileID(7));
    EXPECT_TRUE(game.log().Contains(engine::LogType::Warning,
                                    "Cannot switch to profile ID 7, as it has not been created."));
    EXPECT_FALSE(options->SwitchProfile(3, true));
    EXPECT_TRUE(game.log().Contains("Profile switch failed - 3 doesn't exist"));
    EXPECT_EQ(Options::GetActiveProfileID(), 2);
}

TEST_F(Profiles, CreatingCopiesTheChoicesAndRefusesWhenEveryIDIsInUse) {
    StartWithProfiles();
    Options::SetSFXVolume(0.4f);
    // Set so that the check for -1 below means something: the volume is copied to the new profile,
    // but the last save belongs to the old one.
    Options::optionsData->lastSaveID = 3;
    EXPECT_EQ(options->CreateProfile("Ann"), 1);
    EXPECT_EQ(Options::GetActiveProfileID(), 1);
    EXPECT_EQ(Options::optionsData->label, "Ann");
    EXPECT_EQ(Options::GetSFXVolume(), 0.4f);
    EXPECT_EQ(Options::optionsData->lastSaveID, -1);
    EXPECT_EQ(options->GetProfileIDName(1), "Ann");

    std::vector<int> rest;
    // IDs 0 and 1 are in use already, so storing the rest up to maxProfiles leaves no free ID.
    for (int id = 2; id < Options::maxProfiles; ++id) rest.push_back(id);
    StoreProfiles(rest);
    // Kept for comparison, since a refused creation must not fall back on overwriting profile 0.
    const std::string profileZero = StoredText(0);
    EXPECT_EQ(options->FindFirstEmptyProfileID(), -1);
    EXPECT_EQ(options->CreateProfile("Bea"), -1);
    EXPECT_TRUE(
        game.log().Contains(engine::LogType::Warning,
                            "Cannot create a new profile, as all 50 profile IDs are in use."));
    EXPECT_EQ(Options::GetActiveProfileID(), 1);
    EXPECT_EQ(StoredText(0), profileZero);
}

TEST_F(Profiles, RenamingNamesTheActiveOrAStoredProfile) {
    StartWithProfiles();
    StoreProfiles({3});
    // Here -2 stands for the active profile, whereas a value from 0 up is a position in the list
    // of existing profiles.
    options->RenameProfile("Mine", -2, true);
    options->RenameProfileID("Theirs", 3);
    options->RenameProfileID("Nobody", 9);
    // Only IDs 0 and 3 exist, so position 4 leads to no profile and no name is changed.
    options->RenameProfile("Nobody", 4, true);
    EXPECT_EQ(options->GetProfileName(), "Mine");
    EXPECT_EQ(options->GetProfileIDName(0), "Mine");
    EXPECT_EQ(options->GetProfileIDName(3), "Theirs");
    EXPECT_EQ(options->GetProfileIDName(9), "");
    EXPECT_EQ(Options::GetActiveProfileID(), 0);
    EXPECT_TRUE(game.log().Contains(engine::LogType::Warning,
                                    "Cannot rename profile 9 as it does not exist!"));
    EXPECT_TRUE(game.log().Contains(engine::LogType::Warning,
                                    "Invalid profile index: 4 - nothing to delete!"));
}

TEST_F(Profiles, DeletingTheActiveProfileTakesItsSavesAndSwitchesToTheLowest) {
    StartWithProfiles();
    StoreProfiles({2});
    save->SaveGame(1);
    // Saving takes several frames. The first save is taken as done at two trace entries and the
    // second at four, and switching earlier could catch a save under way.
    ASSERT_TRUE(StepUntil([&] { return trace.size() >= 2; }));
    ASSERT_TRUE(options->SwitchProfileID(2));
    save->SaveGame(1);
    ASSERT_TRUE(StepUntil([&] { return trace.size() >= 4; }));
    // The file name holds the save ID and then the profile ID, so save 1 of profile 2 is
    // Game_1_2.save. The same save ID can therefore exist once for each profile.
    const auto slot = [&](int profile) {
        return DataFolder() / ("Game_1_" + std::to_string(profile) + ".save");
    };
    ASSERT_TRUE(std::filesystem::exists(slot(2)));
    // Forgets the switch to profile 2 made above, so that only the switch caused by the deletion
    // is left to compare.
    switches.clear();

    save->DeleteProfile(-2, true);
    EXPECT_FALSE(std::filesystem::exists(slot(2)));
    EXPECT_TRUE(std::filesystem::exists(slot(0)));
    EXPECT_FALSE(Options::DoesProfileIDExist(2));
    EXPECT_EQ(Options::GetActiveProfileID(), 0);
    EXPECT_EQ(switches, std::vector<int>{0});
    // Profile 0 is active again and its own save 1 was not touched, so one save is counted.
    EXPECT_EQ(save->GetNumSaves(), 1);
    EXPECT_TRUE(game.log().Contains("Profile ID 2 deleted."));

    // The profile is already gone, so a second deletion only warns.
    save->DeleteProfileID(2);
    EXPECT_TRUE(game.log().Contains(engine::LogType::Warning,
                                    "Cannot delete profile ID 2 as it does not exist!"));
    save->DeleteProfile(5, true);
    EXPECT_TRUE(game.log().Contains(engine::LogType::Warning,
                                    "Invalid profile index: 5 - nothing to delete!"));
}

TEST_F(Profiles, ARecordThatDoesNotReadIsRebuiltAndStored) {
    StartWithProfiles();
    // Starts with the prefix a good record has, but what follows cannot be read as one.
    engine::Preferences::SetString(OptionsFileHandler_Preferences::GetPrefKeyName(3), "Binary@@@@");
    const std::optional<OptionsData> read = Options::LoadPrefsFromID(3, false, false);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->ID, 3);
    EXPECT_EQ(read->label, "Profile 4");
    EXPECT_TRUE(game.log().Contains(engine::LogType::Warning,
                                    "Error retrieving OptionsData for profile #3 - rebuilding.."));
    // The rebuilt record has replaced the broken text in the store, so the next load reads it
    // normally.
    EXPECT_NE(StoredText(3), "Binary@@@@");
    EXPECT_EQ(Options::LoadPrefsFromID(3, false, false)->ID, 3);
}

TEST_F(Profiles, LinkedVariablesTravelWithTheirProfile) {
    StartWithProfiles(kLinkedVolume);
    GVar* loudness = GlobalVariables::GetVariable(4);
    ASSERT_NE(loudness, nullptr);
    loudness->IntegerValue(8);
    loudness->Upload(VariableLocation::Global);
    // Creating a profile also makes it active, so 8 stays with profile 0 and the 2 set next goes
    // to profile 1.
    ASSERT_EQ(options->CreateProfile(), 1);
    loudness->IntegerValue(2);
    loudness->Upload(VariableLocation::Global);

    // Reads the value of a profile that is not active. The live variable must keep its 2, which
    // shows that no switch took place.
    std::optional<GVar> other = Options::GetProfileVariable(0, 4);
    ASSERT_TRUE(other.has_value());
    EXPECT_EQ(other->IntegerValue(), 8);
    EXPECT_EQ(loudness->IntegerValue(), 2);
    EXPECT_FALSE(Options::GetProfileVariable(7, 4).has_value());

    ASSERT_TRUE(options->SwitchProfileID(0));
    // The switch writes into the same GVar, so the pointer fetched at the start sees the 8 of
    // profile 0.
    EXPECT_EQ(loudness->IntegerValue(), 8);
}

}  // namespace
}  // namespace QV
