/*
 * Follows objectives from their definitions in the manager to live instances, announcements and
 * save text. The fixture extends the inventory one with six quests, a fixed clock and a listener
 * that adds objective events to the same trace. A state change creates or updates an instance,
 * stamps the time, remembers the previous state, runs the state's list and may move a parent or
 * sub-objectives. Shared objectives are saved in the main data and per-player ones in a player's
 * record, and for a player who is not active the change is made in that stored text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/time/TickCount.h"
#include "qv/inventory/Objective.h"
#include "qv/inventory/ObjectiveInstance.h"
#include "qv/inventory/RuntimeObjectives.h"
#include "qv/save/records/PlayerData.h"
#include "tests/qv/inventory/InventoryFixture.h"

namespace QV::testing_inventory {
namespace {

using Texts = std::vector<std::string>;

enum Quests { kKeyQuest = 4, kSoupQuest = 10, kApples = 11, kSalt = 12, kDiary = 20, kLetter = 21 };

// A binID of -1 puts the quest in no category. Each quest begins with state 0 (active) and state 1
// (complete), which callers extend or replace.
Objective Quest(int id, const std::string& title, int binID = -1) {
    Objective objective;
    objective.ID = id;
    objective.title = title;
    objective.binID = binID;
    objective.states = {ObjectiveState(0, "Started", ObjectiveStateType::Active),
                        ObjectiveState(1, "Completed", ObjectiveStateType::Complete)};
    return objective;
}

// Finding the key can also fail (state 2). Making soup starts its two sub-objectives in
// category 3 (apples, salt): when one is complete it moves to "Halfway" (5), which links the
// category as well, and when both are, to "Done" (2). The diary and the letter are each
// player's own. Changes and selections are written down; the clock reads 7.
class Objectives : public InventoryTest {
protected:
    void SetUp() override {
        InventoryTest::SetUp();
        // A fixed time makes the update times in the save texts predictable, such as the 7 in
        // "4:1:7:True:0".
        engine::TickCount::SetSource([] { return std::int64_t{7}; });
        Objective key = Quest(kKeyQuest, "Find the key");
        key.states.emplace_back(2, "Lost", ObjectiveStateType::Fail);
        Objective soup = Quest(kSoupQuest, "Make soup");
        // State IDs are not indices here: "Done" is ID 2 at index 1 and "Halfway" is ID 5 at index
        // 2.
        soup.states = {Linking(ObjectiveState(0, "Started", ObjectiveStateType::Active)),
                       ObjectiveState(2, "Done", ObjectiveStateType::Complete),
                       Linking(ObjectiveState(5, "Halfway", ObjectiveStateType::Active))};
        soup.states[0].autoStartSubObjectives = true;
        // Only the first state has the "any complete" rule. "Halfway" keeps just the "all
        // complete" rule from Linking, so it can lead on to state 2 but not back to itself.
        soup.states[0].AutoStateIDOnAnySubObsComplete(5);
        Objective diary = Quest(kDiary, "Diary");
        Objective letter = Quest(kLetter, "Letter");
        diary.perPlayer = letter.perPlayer = true;
        manager.objectives = {key,   soup,  Quest(kApples, "Apples", 3), Quest(kSalt, "Salt", 3),
                              diary, letter};
        // Needs the persistent object from the base set-up, and comes after the manager has its
        // objectives.
        objectives = persistent->AddComponent<RuntimeObjectives>();
        watched.emplace_back(
            EventManager::OnObjectiveUpdate.Subscribe([this](Objective* o, ObjectiveState* s) {
                events.push_back(o->title + " " + std::to_string(s->ID));
            }));
        watched.emplace_back(EventManager::OnObjectiveSelect.Subscribe(
            [this](Objective* o, ObjectiveState*) { events.push_back("select " + o->title); }));
    }
    void TearDown() override {
        // The clock source is set through a static call and would otherwise carry over into later
        // tests.
        engine::TickCount::SetSource(nullptr);
        InventoryTest::TearDown();
    }
    // Returns the optional as it is, so comparing with "" also proves that a text was written and
    // the field was not left unset.
    std::optional<std::string> GlobalSaveText() const {
        MainData main;
        objectives->SaveGlobalObjectives(main);
        return main.globalObjectivesData;
    }
    // Works on its own copy of the state, so it can wrap a temporary inside the list above.
    static ObjectiveState Linking(ObjectiveState state) {
        state.LinkedCategoryID(3);
        state.AutoStateIDOnAllSubObsComplete(2);
        return state;
    }
    // Gives -1 when the objective has no state, as when it is not in play.
    int StateOf(int id) {
        const ObjectiveState* state = objectives->GetObjectiveState(id);
        return state ? state->ID : -1;
    }
    // Defines players 1 and 2. The settings are already published, so the change takes effect
    // without another set-up; the tests treat player 2 as the one who is not active.
    void SwitchPlayers() {
        settings.playerSwitching = PlayerSwitching::Allow;
        settings.players.resize(2);
        settings.players[0].ID = 1;
        settings.players[1].ID = 2;
    }

    RuntimeObjectives* objectives = nullptr;
    std::vector<engine::ScopedConnection> watched;
};

// Reordering the enumerators or inserting one in front would shift these numbers and fail here.
TEST_F(Objectives, TheStateTypesKeepTheirStoredNumbers) {
    EXPECT_EQ(static_cast<int>(ObjectiveStateType::Active), 1);
    EXPECT_EQ(static_cast<int>(ObjectiveStateType::Complete), 2);
    EXPECT_EQ(static_cast<int>(ObjectiveStateType::Fail), 3);
}

// The objective is put into state first, then asked to go to state asked, and must end in state
// kept. locks sets both lock flags, and an empty message means that no lock warning may appear.
struct LockCase {
    std::string name;
    bool locks;
    int first;
    int asked;
    int kept;
    std::string message;
    friend void PrintTo(const LockCase& c, std::ostream* os) { *os << c.name; }
};

// Uses WithParamInterface because Objectives already derives from testing::Test; TestWithParam
// would bring in that base a second time.
class Locking : public Objectives, public testing::WithParamInterface<LockCase> {};

TEST_P(Locking, ACompletedOrFailedObjectiveKeepsItsStateWhenItLocksIt) {
    const LockCase& c = GetParam();
    manager.GetObjective(kKeyQuest)->lockStateWhenComplete = c.locks;
    manager.GetObjective(kKeyQuest)->lockStateWhenFail = c.locks;
    objectives->SetObjectiveState(kKeyQuest, c.first);
    // Clears what the first change logged, so the checks below concern the second one alone.
    game.log().Clear();
    objectives->SetObjectiveState(kKeyQuest, c.asked);
    EXPECT_EQ(StateOf(kKeyQuest), c.kept);
    if (c.message.empty()) {
        EXPECT_FALSE(game.log().Contains("as it is locked"));
    } else {
        EXPECT_TRUE(game.log().Contains(c.message));
    }
}

// Asking a locked objective for the state it already has is silent, while any other state is
// refused with a warning that tells completed from failed. Without locking, both end states can be
// left again: 1 to 0 and 2 to 1.
INSTANTIATE_TEST_SUITE_P(
    States, Locking,
    testing::Values(
        LockCase{"Completed", true, 1, 0, 1,
                 "Cannot update the state of completed Objective Find the key as it is locked."},
        LockCase{"CompletedAskedAgain", true, 1, 1, 1, ""},
        LockCase{"Failed", true, 2, 0, 2,
                 "Cannot update the state of failed Objective Find the key as it is locked."},
        LockCase{"CompletedUnlocked", false, 1, 0, 0, ""},
        LockCase{"FailedUnlocked", false, 2, 1, 1, ""}),
    [](const testing::TestParamInfo<LockCase>& info) { return info.param.name; });

TEST_F(Objectives, AStateTheObjectiveDoesNotHaveChangesNothing) {
    // An invalid state must not bring the objective into play as a side effect, so no instance may
    // exist afterwards.
    objectives->SetObjectiveState(kKeyQuest, 9);  // not in play yet
    EXPECT_EQ(objectives->GetObjective(kKeyQuest), nullptr);
    objectives->SetObjectiveState(kKeyQuest, 0);
    objectives->SetObjectiveState(kKeyQuest, 9);  // in play
    EXPECT_EQ(StateOf(kKeyQuest), 0);
    EXPECT_EQ(events, Texts{"Find the key 0"});
    EXPECT_TRUE(
        game.log().Contains("Cannot set the state of objective 4 to 9 because it does not exist!"));
    objectives->SetObjectiveState(99, 0);
    EXPECT_TRUE(game.log().Contains(
        "Cannot set the state of objective 99 because that ID does not exist!"));
    // The overload taking a state type has to cope with an unknown objective too, without
    // announcing anything.
    objectives->SetObjectiveState(99, ObjectiveStateType::Complete);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(Objectives, ChangingAStateRecordsItRunsItsListAndAnnouncesIt) {
    manager.GetObjective(kKeyQuest)->states[1].actionListOnEnter = List("Celebrate");
    // The third argument also selects the objective, and the trace below shows the selection
    // announced before the state change.
    objectives->SetObjectiveState(kKeyQuest, 0, true);
    ObjectiveInstance* key = objectives->GetObjective(kKeyQuest);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(objectives->SelectedObjective(), key);
    EXPECT_EQ(key->PreviousStateID(), -1);
    EXPECT_EQ(key->UpdateTime(), 7);
    // Moving the clock to 9 shows that the second change stamps its own time and does not keep the
    // first.
    engine::TickCount::SetSource([] { return std::int64_t{9}; });
    // Asked by type, the objective goes to its state of that type, here state 1.
    objectives->SetObjectiveState(kKeyQuest, ObjectiveStateType::Complete);
    EXPECT_EQ(key->CurrentStateID(), 1);
    EXPECT_EQ(key->PreviousStateID(), 0);
    EXPECT_EQ(key->UpdateTime(), 9);
    EXPECT_TRUE(Ran("Celebrate"));
    EXPECT_EQ(events, (Texts{"select Find the key", "Find the key 0", "Find the key 1"}));
    // The second change updated the existing instance and added none, which is also why the key
    // pointer from above still serves.
    EXPECT_EQ(objectives->globalObjectiveInstances.size(), 1u);
}

TEST_F(Objectives, SubObjectivesStartWithTheParentAndMoveItAlong) {
    // Entering state 0 starts both sub-objectives, and the trace lists them before the parent's
    // own change.
    objectives->SetObjectiveState(kSoupQuest, 0);
    EXPECT_EQ(StateOf(kApples), 0);
    EXPECT_EQ(StateOf(kSalt), 0);
    EXPECT_EQ(objectives->GetSubObjectives(kSoupQuest).size(), 2u);
    // One of two complete triggers the "any" rule and moves the soup to 5; the salt then completes
    // the set and the "all" rule moves it to 2.
    objectives->SetObjectiveState(kApples, 1);
    EXPECT_EQ(StateOf(kSoupQuest), 5);
    EXPECT_EQ(objectives->GetSubObjectives(kSoupQuest, ObjectiveStateType::Complete).size(), 1u);
    objectives->SetObjectiveState(kSalt, 1);
    EXPECT_EQ(StateOf(kSoupQuest), 2);
    // The parent reacts before later listeners hear of the change that moved it.
    EXPECT_EQ(events, (Texts{"Apples 0", "Salt 0", "Make soup 0", "Make soup 5", "Apples 1",
                             "Make soup 2", "Salt 1"}));
}

TEST_F(Objectives, ListsFilterByCategoryStateAndDisplay) {
    SwitchPlayers();
    objectives->SetObjectiveState(kKeyQuest, 2);
    objectives->SetObjectiveState(kDiary, 0);  // the player's own
    objectives->SetObjectiveState(kApples, 1);
    // Only the diary is per player; the key and the apples go to the shared list.
    EXPECT_EQ(objectives->playerObjectiveInstances.size(), 1u);
    auto ids = [](const std::vector<ObjectiveInstance*>& found) {
        std::vector<int> out;
        for (const ObjectiveInstance* instance : found) out.push_back(instance->ObjectiveID());
        return out;
    };
    const std::vector<int> three{3}, none;
    // The player's own objectives come first and the shared ones follow in the order they came
    // into play, so the diary precedes the key although it was set later.
    EXPECT_EQ(ids(objectives->GetObjectives()), (std::vector<int>{kDiary, kKeyQuest, kApples}));
    EXPECT_EQ(ids(objectives->GetObjectives(&three)), std::vector<int>{kApples});
    // An empty category list matches nothing, unlike leaving the list out, which applies no
    // category filter.
    EXPECT_TRUE(objectives->GetObjectives(&none).empty());
    EXPECT_EQ(ids(objectives->GetObjectives(ObjectiveStateType::Fail)),
              std::vector<int>{kKeyQuest});
    // A failed objective is not a complete one, so the key is missing here.
    EXPECT_EQ(ids(objectives->GetObjectives(ObjectiveDisplayType::CompleteOnly)),
              std::vector<int>{kApples});
    EXPECT_EQ(objectives->GetObjectives(ObjectiveDisplayType::All).size(), 3u);

    objectives->SelectObjective(kApples);
    objectives->SelectObjective(99);  // none: not announced
    // Cancelling takes the shared key out of play and the next call drops the diary, which leaves
    // the apples. Neither adds an event, so the last one is still the selection.
    objectives->CancelObjective(kKeyQuest);
    objectives->ClearUniqueToPlayer();
    EXPECT_EQ(ids(objectives->GetObjectives()), std::vector<int>{kApples});
    EXPECT_EQ(events.back(), "select Apples");
}

TEST_F(Objectives, SaveTextsListEachInstanceInPlay) {
    SwitchPlayers();
    EXPECT_EQ(GlobalSaveText(), "");
    objectives->SetObjectiveState(kKeyQuest, 0);
    objectives->SetObjectiveState(kKeyQuest, 1);
    objectives->GetObjective(kKeyQuest)->IsMarked(true);
    objectives->SetObjectiveState(kApples, 0);
    objectives->SetObjectiveState(kDiary, 1);
    // Fields are objective ID, state ID, update time, marked flag and previous state ID, with "|"
    // between records. The key went from 0 to 1 and was marked; the apples have no previous state,
    // hence -1. The diary is missing because it belongs in the player's record.
    EXPECT_EQ(GlobalSaveText(), "4:1:7:True:0|11:0:7:False:-1");
    PlayerData record;
    objectives->SavePlayerObjectives(record);
    EXPECT_EQ(record.playerObjectivesData, "20:1:7:False:-1");

    // The selected diary is about to be replaced by the record's letter, so the selection must be
    // dropped along with it.
    objectives->SelectObjective(kDiary);
    events.clear();
    record.playerObjectivesData = "21:0:3:False:-1";
    objectives->AssignPlayerObjectives(record);
    EXPECT_EQ(objectives->SelectedObjective(), nullptr);
    EXPECT_EQ(StateOf(kLetter), 0);
    EXPECT_EQ(objectives->GetObjective(kDiary), nullptr);
    // Loading restores states silently; only real changes are announced.
    EXPECT_TRUE(events.empty());
}

// text is what gets loaded and saved is what must be written out afterwards, so a row shows which
// defaults were filled in.
struct ReadCase {
    std::string name;
    std::string text;
    std::string saved;
    friend void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }
};

class ObjectiveReading : public Objectives, public testing::WithParamInterface<ReadCase> {};

TEST_P(ObjectiveReading, ReadsEachRecordItCanAndSkipsTheRest) {
    // If loading merely added to what is in play, the salt would turn up in each saved text.
    objectives->SetObjectiveState(kSalt, 0);  // replaced by what is read
    MainData main;
    main.globalObjectivesData = GetParam().text;
    objectives->AssignGlobalObjectives(main);
    EXPECT_EQ(GlobalSaveText(), GetParam().saved);
}

// Two fields are enough, and the others default to time 0, unmarked and previous state -1. An
// unreadable state becomes 0, but a record with a lone "4", the unknown ID 99 or the unreadable
// "abc" is skipped. Stored times are kept, so the 5 in "4:1:5:tRUE:2" is not replaced by the
// clock's 7.
INSTANTIATE_TEST_SUITE_P(
    Texts, ObjectiveReading,
    testing::Values(
        ReadCase{"Written", "4:1:0:False:0", "4:1:0:False:0"},
        ReadCase{"IDAndStateOnly", "4:1", "4:1:0:False:-1"},
        ReadCase{"MarkedInAnyCase", "4:1:5:tRUE:2", "4:1:5:True:2"},
        ReadCase{"UnreadableFieldsKeepTheirDefaults", "4:x:y:maybe:z", "4:0:0:False:-1"},
        ReadCase{"SkippedRecords", "4|99:1|abc:1|:|4:1|", "4:1:0:False:-1"},
        ReadCase{"Several", "11:1:3:False:0|12:0:4:True:-1", "11:1:3:False:0|12:0:4:True:-1"},
        ReadCase{"Empty", "", ""}),
    [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

TEST_F(Objectives, AnotherPlayersObjectivesChangeInTheirRecord) {
    SwitchPlayers();
    PlayerData* stored = save->GetPlayerData(2);
    ASSERT_NE(stored, nullptr);
    stored->playerObjectivesData = "21:0:5:False:-1";
    EXPECT_EQ(objectives->GetObjectiveState(kLetter, 2)->ID, 0);
    EXPECT_EQ(objectives->GetObjectiveState(kDiary, 2), nullptr);

    // The record has no diary yet, so one is appended with the clock's time 7 and no previous
    // state.
    objectives->SetObjectiveState(kDiary, 1, 2);
    EXPECT_EQ(stored->playerObjectivesData, "21:0:5:False:-1|20:1:7:False:-1");
    // The letter is rewritten in its place: state 1, time 7, and 0 as the state it left.
    objectives->SetObjectiveState(kLetter, 1, 2);
    EXPECT_EQ(stored->playerObjectivesData, "21:1:7:False:0|20:1:7:False:-1");
    EXPECT_EQ(objectives->GetObjectiveState(kLetter, 2)->ID, 1);
    objectives->SetObjectiveState(kLetter, 9, 2);
    EXPECT_EQ(stored->playerObjectivesData, "21:1:7:False:0|20:1:7:False:-1");
    // None of the changes for player 2 reached the live objectives.
    EXPECT_TRUE(objectives->GetObjectives().empty());

    // Shared objectives and the negative ID are the live ones.
    objectives->SetObjectiveState(kKeyQuest, 0, 2);
    objectives->SetObjectiveState(kDiary, 0, -1);
    EXPECT_EQ(objectives->GetObjectiveState(kKeyQuest, 2)->ID, 0);
    EXPECT_EQ(objectives->GetObjectiveState(kDiary, -1)->ID, 0);
    // The key counts because it is shared, whichever player was named, and the diary because -1
    // refers to the live player.
    EXPECT_EQ(objectives->GetObjectives().size(), 2u);
}

TEST_F(Objectives, TextsOfObjectivesAndStates) {
    const Objective& key = *manager.GetObjective(kKeyQuest);
    EXPECT_EQ(key.ToString(), "Objective ID 4; Find the key");
    // Without a title the text stops after the ID, while Title() falls back to a placeholder.
    EXPECT_EQ(Objective().ToString(), "Objective ID 0");
    EXPECT_EQ(Objective().Title(), "(Untitled)");
    EXPECT_EQ(ObjectiveState().Label(), "(Untitled)");
    EXPECT_EQ(key.NumStates(), 3);
    // The argument of GetState is a state ID and that of GetStateTypeText a language, 0 here.
    EXPECT_EQ(key.GetState(2)->GetStateTypeText(0), "Fail");
    EXPECT_EQ(key.GetState(1)->GetStateTypeText(0), "Complete");
    EXPECT_TRUE(key.GetState(1)->DisplayTypeMatches(ObjectiveDisplayType::CompleteOnly));
    EXPECT_FALSE(key.GetState(1)->DisplayTypeMatches(ObjectiveDisplayType::ActiveOnly));
    EXPECT_EQ(key.GetState(3), nullptr);
    // A single pass over {0, 2, 1} would go from 0 to 1, pass over the 2, then reach 2 at the last
    // entry, an ID in use. The lowest free one is 3.
    const std::vector<int> used{0, 2, 1};
    const Objective fresh(used);
    EXPECT_EQ(fresh.ID, 3);
    // A new objective comes with states of its own, the second being a completed one.
    EXPECT_EQ(fresh.states[1].label, "Completed");
    EXPECT_EQ(fresh.states[1].stateType, ObjectiveStateType::Complete);
}

}  // namespace
}  // namespace QV::testing_inventory
