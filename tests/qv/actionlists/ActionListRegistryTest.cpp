// Running lists as seen by the registries: game state, the skip queue, asset runs and their
// instances, and the save records of paused lists.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/ResourceStore.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/ActionListAssetManager.h"
#include "qv/actionlists/ActionListManager.h"
#include "qv/actionlists/ActionListStarter.h"
#include "qv/actionlists/RuntimeActionList.h"
#include "qv/actionlists/SetParametersBase.h"
#include "qv/core/ConstantID.h"
#include "qv/core/EventManager.h"
#include "qv/core/GameState.h"
#include "qv/core/StateHandler.h"
#include "qv/scenes/SceneSettings.h"
#include "tests/qv/actionlists/ActionListFixture.h"

namespace QV::testing_actionlists {
namespace {

using engine::LogType;

class Registry : public ActionListTest {
protected:
    // Saved asset runs are found again by name in the store's index: this one is a file.
    void WriteAssets() override {
        game.Write("Resources/Cellar:Door.json",
                   R"({"type": "ActionListAsset", "actions": [{"type": "ScriptedAction", "script": [-1, 0]}]})");
        // A starter as authored: its stored value sets come from the file.
        game.Write("Resources/Lists/Visits.json",
                   R"({"type": "ActionListAsset", "canRunMultipleInstances": true, "useParameters": true,
                       "parameters": [{"ID": 0, "parameterType": "Integer", "intValue": 5}],
                       "actions": [{"type": "ScriptedAction", "script": [-1, 0]}]})");
        game.Write("Resources/Prefabs/Starter.json", R"({"type": "GameObject", "name": "Starter", "id": 1,
            "components": [{"type": "ActionListStarter", "actionListSource": "AssetFile",
                "actionListAsset": {"asset": "Lists/Visits"}, "setParameters": true, "runMultipleTimes": true,
                "initialGUIData": {"fromParameters": [{"ID": 0, "parameterType": "Integer", "intValue": 1}],
                                   "parameterIDs": [0]},
                "successiveGUIData": [{"fromParameters": [{"ID": 0, "parameterType": "Integer", "intValue": 2},
                                                          {"ID": 1, "parameterType": "GameObject", "gameObject": {"object": 1}}],
                                       "parameterIDs": [0, 1]}]}]})");
    }
    ActionListAsset* MakeAsset(const std::string& name, std::vector<float> script, bool multiple) {
        auto asset = std::make_unique<ActionListAsset>();
        asset->name = name;
        asset->canRunMultipleInstances = multiple;
        auto action = std::make_unique<ScriptedAction>();
        action->script = std::move(script);
        asset->actions.push_back(std::move(action));
        return static_cast<ActionListAsset*>(game.host().resources().Add(name, std::move(asset)));
    }
    static ActionParameter IntegerParameter(int id, int value) {
        ActionParameter p(id);
        p.parameterType = ParameterType::Integer;
        p.intValue = value;
        return p;
    }
    ActionListManager* lists() { return KickStarter::actionListManager(); }
    ActionListAssetManager* assets() { return KickStarter::actionListAssetManager(); }
};

TEST_F(Registry, BlockingListsMakeTheGameStateCutscene) {
    StateHandler* state = KickStarter::stateHandler();
    ASSERT_NE(state, nullptr);
    Cutscene* background = MakeList("Background");
    background->actionListType = ActionListType::RunInBackground;
    Add(background, {-1, -1, 0});
    background->Interact();
    EXPECT_EQ(state->gameState(), GameState::Normal);

    Cutscene* cutscene = MakeList("Blocking");
    Add(cutscene, {-1, -1, 0});
    cutscene->Interact();
    EXPECT_EQ(state->gameState(), GameState::Cutscene);
    EXPECT_TRUE(state->IsInCutscene());
    Step(4);
    EXPECT_EQ(state->gameState(), GameState::Normal);
}

TEST_F(Registry, CutsceneSkipSkipsTheQueueKillsTheUnqueuedAndSparesTheUnskippable) {
    Cutscene* first = MakeList("First");
    Add(first, {-1, -1, -1, 0});
    Add(first, {-1, -1, -1, 0});
    Cutscene* second = MakeList("Second");
    Add(second, {-1, -1, -1, 0});
    Add(second, {0});
    Cutscene* fixed = MakeList("Fixed");
    fixed->isSkippable = false;
    Add(fixed, {-1, -1, -1, 0});

    first->Interact(0, false);   // opens the queue though it did not ask to
    second->Interact(0, false);  // joins only when asked
    fixed->Interact();
    ASSERT_TRUE(lists()->HasSkipQueue());
    EXPECT_TRUE(lists()->IsInSkippableCutscene());
    Calls().clear();

    lists()->EndCutscene();
    Step();
    EXPECT_EQ(Calls().front(), (Call{0, Calls().front().frame, "test"}));
    EXPECT_FALSE(lists()->IsListRunning(first));
    EXPECT_FALSE(lists()->IsListRunning(second));
    EXPECT_TRUE(lists()->IsListRunning(fixed));
    // "First" went through both of its actions at once; "Second" never reached its second.
    int firstSkipped = 0;
    for (const Call& c : Calls()) firstSkipped += c.slot == "test";
    EXPECT_EQ(firstSkipped, 2);
}

TEST_F(Registry, AssetRunsAreNamedPerInstanceAndWorkOnCopies) {
    ActionListAsset* asset = MakeAsset("Intro", {-1, -1, -1, 0}, true);
    RuntimeActionList* one = ActionListAsset::RunAsset(asset, nullptr, 0, false, true);
    RuntimeActionList* two = ActionListAsset::RunAsset(asset, nullptr, 0, false, true);
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(one->gameObject()->name, "Intro");
    EXPECT_EQ(two->gameObject()->name, "Intro 1");
    EXPECT_NE(one->GetActions()[0].get(), asset->actions[0].get());
    EXPECT_EQ(asset->GetRuntimeInstances().size(), 2u);
    EXPECT_EQ(assets()->GetNumInstances(asset), 2);
    EXPECT_EQ(KickStarter::stateHandler()->gameState(), GameState::Cutscene);

    EXPECT_EQ(assets()->EndAssetList(asset, nullptr, false), 1);  // one instance at a time
    asset->KillAllInstances();
    EXPECT_TRUE(game.log().Contains(LogType::Info, "Ended 1 instances of the ActionList Asset 'Intro'"));
    EXPECT_EQ(assets()->GetNumInstances(asset), 0);
    Step();
    EXPECT_EQ(KickStarter::stateHandler()->gameState(), GameState::Normal);

    ActionListAsset* single = MakeAsset("Single", {-1, -1, -1, 0}, false);
    RuntimeActionList* first = ActionListAsset::RunAsset(single, nullptr, 0, false, true);
    EXPECT_EQ(first->GetActions()[0].get(), single->actions[0].get());  // shared actions
    RuntimeActionList* replacement = ActionListAsset::RunAsset(single, nullptr, 0, false, true);
    EXPECT_EQ(assets()->GetNumInstances(single), 1);
    EXPECT_TRUE(assets()->IsListRunning(replacement));
    EXPECT_FALSE(assets()->IsListRunning(first));
}

// The player skips an asset run while a later action waits: the skip replays the output the
// check took in the run, for the asset's own actions and for run-time copies alike.
TEST_F(Registry, SkippingAnAssetRunReplaysTheBranchItTook) {
    for (bool copies : {false, true}) {
        SCOPED_TRACE(copies ? "copies" : "shared");
        const std::string name = copies ? "BranchCopies" : "BranchShared";
        auto made = std::make_unique<ActionListAsset>();
        made->name = name;
        made->canRunMultipleInstances = copies;
        auto choice = std::make_unique<ScriptedAction>();
        choice->sockets = 2;
        choice->outputs = {1};
        choice->SetOutputs({ActionEnd(false), ActionEnd(2)});
        made->actions.push_back(std::move(choice));
        for (int id : {1, 2}) {
            auto action = std::make_unique<ScriptedAction>();
            action->id = id;
            action->script = {-1, -1, -1, 0};
            action->SetOutput(ActionEnd(true));
            made->actions.push_back(std::move(action));
        }
        auto* asset = static_cast<ActionListAsset*>(
            game.host().resources().Add(name, std::move(made)));
        auto* check = static_cast<ScriptedAction*>(asset->actions[0].get());

        ActionListAsset::RunAsset(asset, nullptr, 0, false, true);
        Step();
        ASSERT_TRUE(assets()->IsListRunning(asset));
        check->outputs = {0, 0};  // a fresh pick would now take the other branch
        Calls().clear();
        lists()->EndCutscene();
        Step(2);
        std::vector<int> skipped;
        for (const Call& c : Calls()) skipped.push_back(c.action);
        EXPECT_EQ(skipped, (std::vector<int>{0, 2}));
        EXPECT_FALSE(assets()->IsListRunning(asset));
    }
}

// A run that survives scene changes holds its action while the scene changes; other runs end.
TEST_F(Registry, SceneChangesHoldSurvivingRunsAndEndTheOthers) {
    ActionListAsset* surviving = MakeAsset("Surviving", {-1, -1, -1, -1, -1, 0}, false);
    surviving->canSurviveSceneChanges = true;
    surviving->isSkippable = false;
    ActionListAsset* local = MakeAsset("Local", {-1, -1, -1, 0}, false);
    RuntimeActionList* kept = ActionListAsset::RunAsset(surviving, nullptr, 0, false, true);
    RuntimeActionList* ended = ActionListAsset::RunAsset(local, nullptr, 0, false, true);
    Step();
    EventManager::Call_OnBeforeChangeScene("Next");
    EXPECT_TRUE(kept->isChangingScene);
    EXPECT_FALSE(assets()->IsListRunning(ended));
    Step();  // the wait already under way ends with one more poll, then the run holds
    Calls().clear();
    Step(3);
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(game.log().Contains(LogType::Info, "Cannot continue ActionList Surviving while changing scene"));
    EventManager::Call_OnAfterChangeScene(LoadingGame::InNewScene);
    Step();
    EXPECT_FALSE(Calls().empty());
    EXPECT_TRUE(assets()->IsListRunning(kept));
}

TEST_F(Registry, StartersRunOnSceneStartAndOnLoadsTheyAskFor) {
    Cutscene* list = MakeList("Opening");
    Add(list, {-1, 0});
    auto* starter = list->gameObject()->AddComponent<ActionListStarter>();
    starter->actionList = list;
    EventManager::Call_OnStartScene();
    EXPECT_TRUE(Calls().empty());
    starter->runOnStart = true;
    EventManager::Call_OnStartScene();
    ASSERT_EQ(Calls().size(), 1u);

    list->Kill();
    Calls().clear();
    starter->runOnLoad = true;
    starter->runInstantly = true;
    EventManager::Call_OnAfterChangeScene(LoadingGame::No);
    EXPECT_TRUE(Calls().empty());
    EventManager::Call_OnAfterChangeScene(LoadingGame::InSameScene);
    EXPECT_EQ(Calls().size(), 1u);  // skipped straight through
    EXPECT_FALSE(lists()->IsListRunning(list));
}

// A starter with stored values 1, then successive sets 2 and 3, runs an asset whose one integer
// parameter defaults to 5: the values each run was given, in order.
TEST_F(Registry, StartersGiveTheirStoredValueSetsToTheRunsTheyMake) {
    struct Case {
        const char* name;
        bool setParameters, runMultipleTimes, canRunMultiple;
        std::vector<int> values;
    };
    const Case cases[] = {
        {"each set runs once", true, true, true, {1, 2, 3}},
        {"the first set only", true, false, true, {1}},
        {"no stored values", false, true, true, {5}},
        {"several sets need several instances", true, true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ActionListAsset* asset = MakeAsset(std::string("Starter ") + c.name, {-1, 0}, c.canRunMultiple);
        asset->useParameters = true;
        asset->parameters.push_back(IntegerParameter(0, 5));
        auto* starter = game.host().CreateGameObject("Starter")->AddComponent<ActionListStarter>();
        starter->actionListSource = ActionListSource::AssetFile;
        starter->actionListAsset = asset;
        starter->setParameters = c.setParameters;
        starter->runMultipleTimes = c.runMultipleTimes;
        starter->initialGUIData = GUIData({IntegerParameter(0, 1)}, {0});
        starter->successiveGUIData = {GUIData({IntegerParameter(0, 2)}, {0}),
                                      GUIData({IntegerParameter(0, 3)}, {0})};
        EXPECT_EQ(starter->GetReferencedActionListAssets(), std::vector<ActionListAsset*>{asset});
        starter->RunActionList();

        std::vector<int> values;
        for (RuntimeActionList* run : asset->GetRuntimeInstances()) {
            values.push_back(run->GetParameter(0)->intValue);
        }
        EXPECT_EQ(values, c.values);
        EXPECT_EQ(game.log().Contains(LogType::Warning, "Cannot set run multiple parameter configurations"),
                  c.values.empty());
        asset->KillAllInstances();
        game.log().Clear();
    }
}

TEST_F(Registry, AnAuthoredStarterKeepsItsValueSetsThroughACopy) {
    auto* original = game.host().resources().Load<engine::GameObject>("Prefabs/Starter");
    ASSERT_NE(original, nullptr);
    engine::GameObject* copy = game.host().Instantiate(*original);
    auto* starter = copy->GetComponent<ActionListStarter>();
    ASSERT_NE(starter, nullptr);
    ASSERT_EQ(starter->successiveGUIData.size(), 1u);
    ASSERT_EQ(starter->successiveGUIData[0].fromParameters.size(), 2u);
    EXPECT_NE(starter->successiveGUIData[0].fromParameters[1].gameObject.get(), nullptr);
    starter->RunActionList();
    auto* asset = game.host().resources().Load<ActionListAsset>("Lists/Visits");
    std::vector<int> values;
    for (RuntimeActionList* run : asset->GetRuntimeInstances()) {
        values.push_back(run->GetParameter(0)->intValue);
    }
    EXPECT_EQ(values, (std::vector<int>{1, 2}));
}

TEST_F(Registry, StartersWriteTheFirstValueSetIntoASceneList) {
    Cutscene* list = MakeList("Parameterised");
    Add(list, {-1, 0});
    list->useParameters = true;
    list->parameters.push_back(IntegerParameter(0, 5));
    auto* starter = list->gameObject()->AddComponent<ActionListStarter>();
    starter->actionList = list;
    starter->initialGUIData = GUIData({IntegerParameter(0, 8)}, {0});
    starter->RunActionList();
    EXPECT_EQ(list->GetParameter(0)->intValue, 5);  // stored values only when asked for
    list->Kill();

    starter->setParameters = true;
    starter->RunActionList();
    EXPECT_EQ(list->GetParameter(0)->intValue, 8);
    EXPECT_TRUE(lists()->IsListRunning(list));
}

TEST_F(Registry, AnIntegerGivenToARunBelongsToThatRunOnly) {
    ActionListAsset* asset = MakeAsset("Counter", {-1, 0}, true);
    asset->useParameters = true;
    asset->parameters.push_back(IntegerParameter(0, 5));
    ActionParameter text(1);
    text.parameterType = ParameterType::String;
    asset->parameters.push_back(text);

    RuntimeActionList* run = ActionListAsset::RunAssetWithParameter(asset, 0, 9);
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->GetParameter(0)->intValue, 9);
    EXPECT_EQ(asset->GetParameter(0)->intValue, 5);

    ActionListAsset::RunAssetWithParameter(asset, 1, 9);
    EXPECT_TRUE(game.log().Contains(
        LogType::Warning, "Cannot update Counter's parameter 'Parameter 2' because it's value is not integer-based."));

    asset->revertToDefaultParametersAfterRunning = true;
    asset->AssignParameterValues({IntegerParameter(0, 11)});
    RuntimeActionList* changed = ActionListAsset::RunAsset(asset, nullptr, 0, false, true);
    EXPECT_EQ(changed->GetParameter(0)->intValue, 11);
    RuntimeActionList* reverted = ActionListAsset::RunAsset(asset, nullptr, 0, false, true);
    EXPECT_EQ(reverted->GetParameter(0)->intValue, 5);
}

TEST_F(Registry, PausedListsAreSavedAndRestoredThroughTheirRecords) {
    Cutscene* list = MakeList("Door");
    list->gameObject()->AddComponent<ConstantID>()->SetManualID(7);
    list->useParameters = true;
    list->parameters.push_back(IntegerParameter(0, 3));
    Add(list, {-1, 0});
    Add(list, {0});
    list->Interact();
    list->Pause();
    Step(3);
    ASSERT_FALSE(lists()->IsListRunning(list));
    const std::string sceneText = lists()->GetSaveData();
    EXPECT_EQ(sceneText, "7:0:0:0:0::3");

    auto* asset = game.host().resources().Load<ActionListAsset>("Cellar:Door");
    ASSERT_NE(asset, nullptr);
    ASSERT_EQ(asset->name, "Cellar:Door");
    ActionListAsset::RunAsset(asset, nullptr, 0, false, true);
    assets()->Pause(asset);
    Step(3);
    const std::string assetText = assets()->GetSaveData();
    EXPECT_EQ(assetText, "Cellar*COLON*Door:0:0:0:0::");

    lists()->LoadData("");
    assets()->LoadData("");
    EXPECT_FALSE(lists()->IsListRegistered(list));
    lists()->LoadData(sceneText);
    assets()->LoadData(assetText);
    ASSERT_EQ(lists()->activeLists.size(), 1u);
    EXPECT_TRUE(lists()->activeLists[0].IsFor(list));
    EXPECT_EQ(lists()->activeLists[0].parameterData, "3");
    ASSERT_EQ(assets()->activeLists.size(), 1u);
    EXPECT_TRUE(assets()->activeLists[0].IsFor(asset));

    // Resuming goes on after the action it paused at.
    Calls().clear();
    lists()->Resume(list);
    ASSERT_FALSE(Calls().empty());
    EXPECT_EQ(Calls()[0].action, 1);

    // An identity whose object carries no list is passed over.
    game.host().CreateGameObject("Sign")->AddComponent<ConstantID>()->SetManualID(8);
    lists()->LoadData("8:0:0:0:0::");
    EXPECT_TRUE(lists()->activeLists.empty());
    EXPECT_TRUE(game.log().Contains(LogType::Warning, "Constant ID 8"));
}

}  // namespace
}  // namespace QV::testing_actionlists

namespace QV::testing_actionlists {
namespace {

// A changed variable runs the scene's variable-change list once, and only in gameplay.
TEST_F(Registry, VariableChangeRunsTheScenesListOnceOutsideCutscenes) {
    Cutscene* onChange = MakeList("OnVarChange");
    Add(onChange);
    KickStarter::sceneSettings()->cutsceneOnVarChange = onChange;
    StateHandler* handler = KickStarter::stateHandler();

    handler->EnforceCutsceneMode(true);
    KickStarter::actionListManager()->VariableChanged();
    Step(2);
    EXPECT_TRUE(Calls().empty());

    handler->EnforceCutsceneMode(false);
    Step(2);
    ASSERT_EQ(Calls().size(), 1u);
    Step(2);
    EXPECT_EQ(Calls().size(), 1u);
}

}  // namespace
}  // namespace QV::testing_actionlists
