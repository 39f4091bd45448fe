// The save kinds on a started framework with slot files: overwriting by slot index past the
// files found, saving while saving is locked, loading a missing autosave (the action ends
// instead of waiting), renaming the autosave, checks of slots and counts, and options.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Storage.h"
#include "qv/actions/save/ActionManageSaves.h"
#include "qv/actions/save/ActionOptionSet.h"
#include "qv/actions/save/ActionSaveCheck.h"
#include "qv/actions/save/ActionSaveHandle.h"
#include "qv/menus/PlayerMenus.h"
#include "qv/save/Options.h"
#include "tests/qv/save/SaveFixture.h"

namespace QV {
namespace {

// Runs save actions by hand, outside any action list, on a started framework with slot files 1 to
// 3. The tests fill in an action's fields and pass it to Begin, which binds and runs it once. They
// then read the returned wait, the callback flag, the output index, the trace or the log. A
// negative return from Run means the action is still waiting and wants another call, and 0 means
// it has ended.
class SaveActions : public qvtest::SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        Start();
        for (int id : {1, 2, 3}) WriteSlot(id, "x");
        // The slot files are written after Start, so they must be gathered here before counts and
        // slot checks can see them.
        save->GatherSaveFiles();
    }
    template <class A>
    static float Begin(A& action) {
        // Binding comes before Run, as in a list. The nulls stand for no parent list and no
        // parameters.
        action.AssignParentList(nullptr);
        action.AssignValues(nullptr);
        return action.Run();
    }
    bool Warned(const std::string& text) {
        return game.log().Contains(engine::LogType::Warning, text);
    }
};

TEST_F(SaveActions, OverwritingASlotPastTheFilesFoundSavesUnderTheSlotNumber) {
    ActionSaveHandle overwrite;
    overwrite.saveHandling = SaveHandling::OverwriteExistingSave;
    // Only three files exist, so index 5 matches none of them and the number itself must become
    // the slot, as the trace shows below.
    overwrite.saveIndex = 5;
    EXPECT_EQ(overwrite.NumSockets(), 1);
    EXPECT_LT(Begin(overwrite), 0.0f);
    // The save finishes in a later frame. Until the callback has come, the trace and the second
    // Run below would prove nothing.
    ASSERT_TRUE(StepUntil([&] { return overwrite.recievedCallback; }));
    EXPECT_TRUE(Traced("save:after 5"));
    EXPECT_EQ(overwrite.Run(), 0.0f);
}

TEST_F(SaveActions, RefusedRequestsEndOnTheNextCall) {
    struct Case {
        std::string name;
        SaveHandling handling;
        SelectSaveType type;
        bool lock;
    };
    for (const Case& c :
         {Case{"SaveWhileLocked", SaveHandling::SaveNewGame, SelectSaveType::SetSlotIndex, true},
          Case{"MissingAutosave", SaveHandling::LoadGame, SelectSaveType::Autosave, false},
          Case{"MissingSlotVariable", SaveHandling::LoadGame, SelectSaveType::SlotIndexFromVariable,
               false}}) {
        trace.clear();
        KickStarter::playerMenus()->SetManualSaveLock(c.lock);
        ActionSaveHandle action;
        action.saveHandling = c.handling;
        action.selectSaveType = c.type;
        // Only the last case reads this ID. No variable has it, which gives the warning checked
        // after the loop.
        action.slotVarID = 40;
        EXPECT_LT(Begin(action), 0.0f) << c.name;
        // The refusal arrives during the first Run, which still returns a wait. The flag must
        // survive that call, or the second Run would go on waiting.
        EXPECT_TRUE(action.recievedCallback) << c.name;
        EXPECT_EQ(action.Run(), 0.0f) << c.name;
        EXPECT_FALSE(action.isRunning) << c.name;
        // Two frames give a save started by mistake time to show. With slots 1 to 3 taken, a new
        // game would go to slot 4.
        game.Step(2);
        EXPECT_FALSE(Traced("save:after 4")) << c.name;
    }
    KickStarter::playerMenus()->SetManualSaveLock(false);
    EXPECT_TRUE(Warned("Could not get save slot index - no variable found."));
}

TEST_F(SaveActions, TheAutosaveCannotBeRenamed) {
    ActionManageSaves rename;
    rename.manageSaveType = ManageSaveType::RenameSave;
    rename.selectSaveType = SelectSaveType::Autosave;
    Begin(rename);
    EXPECT_TRUE(Warned("The Autosave file cannot be renamed."));
}

TEST_F(SaveActions, Checks) {
    struct Case {
        std::string name;
        SaveCheck check;
        bool byElement;
        // A slot index when byElement is set, otherwise the number that the count of saves is
        // compared with.
        int value;
        IntCondition condition;
        // Output 0 means the check holds and 1 that it does not: with three files, 3 equal to 3
        // gives 0 and 3 more than 3 gives 1.
        int output;
    };
    for (const Case& c : {
             Case{"EmptySlotByIndex", SaveCheck::IsSlotEmpty, true, 4, IntCondition::EqualTo, 0},
             Case{"FilledSlotByIndex", SaveCheck::IsSlotEmpty, true, 1, IntCondition::EqualTo, 1},
             Case{"ThreeSaves", SaveCheck::NumberOfSaveGames, false, 3, IntCondition::EqualTo, 0},
             Case{"NotMoreThanThree", SaveCheck::NumberOfSaveGames, false, 3,
                  IntCondition::MoreThan, 1},
             Case{"SavingIsPossible", SaveCheck::IsSavingPossible, false, 0, IntCondition::EqualTo,
                  0},
         }) {
        ActionSaveCheck check;
        check.saveCheck = c.check;
        check.checkByElementIndex = c.byElement;
        check.intValue = c.value;
        check.intCondition = c.condition;
        Begin(check);
        EXPECT_EQ(check.GetNextOutputIndex(), c.output) << c.name;
    }
}

TEST_F(SaveActions, ALanguageThatDoesNotExistIsOnlyWarnedAbout) {
    ActionOptionSet set;
    set.index = 2;  // the speech manager has no languages of its own here
    Begin(set);
    EXPECT_TRUE(Warned("Could not set language to index: 2 - does this language exist?"));
    // The refused index must leave the language at 0.
    EXPECT_EQ(Options::GetLanguage(), 0);

    ActionOptionSet volume;
    volume.method = OptionSetMethod::MusicVolume;
    volume.volume = 0.25f;
    Begin(volume);
    EXPECT_FLOAT_EQ(Options::GetMusicVolume(), 0.25f);
}

}  // namespace
}  // namespace QV
