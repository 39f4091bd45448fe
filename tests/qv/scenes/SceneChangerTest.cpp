/*
 * Runs scene switching frame by frame in a small four-scene game and compares the events it raises
 * with the expected order. A test passes extra settings to Start, asks the SceneChanger for a
 * scene and steps the game until that scene is active, while the fixture's listeners write each
 * event to a shared trace. Start must come first, because it sets the changer pointer and
 * subscribes the listeners. Other tests use the same fixture for lookups in the build list,
 * deferred deletion of objects, scene settings and the record of the previous scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EventConnection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "qv/actionlists/Action.h"
#include "qv/actionlists/ActionList.h"
#include "qv/actionlists/ActionListManager.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/StateHandler.h"
#include "qv/save/MainData.h"
#include "qv/scenes/SceneChanger.h"
#include "qv/scenes/SceneInfo.h"
#include "qv/scenes/SceneSettings.h"
#include "qv/settings/SettingsManager.h"
#include "tests/qv/variables/FrameworkFixture.h"

namespace QV {
namespace {

using engine::LogType;

// Four scenes (A, B, C, Loading), started in A, with every scene event written to a trace.
class SceneSwitching : public qvtest::FrameworkFixture {
protected:
    // The settings argument is a JSON fragment that begins with a comma, so it can follow other
    // members. The ASSERT macros return from the function they stand in, which is why this one
    // returns void.
    void Start(const std::string& settings = "") {
        WriteManagers(settings);
        for (const char* name : {"A", "B", "C", "Loading"}) {
            game.Write(std::string("Scenes/") + name + ".json", SceneFile());
        }
        // The order of this list gives the build indices used below: A is 0, B is 1, C is 2 and
        // Loading is 3.
        ASSERT_TRUE(game.Load({"A", "B", "C", "Loading"}));
        ASSERT_TRUE(game.Open("A"));
        changer = KickStarter::sceneChanger();
        ASSERT_NE(changer, nullptr);
        // The listeners are added after A has been opened, so the trace starts empty and holds
        // only what the test itself sets off.
        connections.push_back(EventManager::OnBeforeChangeScene.Subscribe(
            [this](const std::string& name) { trace.push_back("before:" + name); }));
        // This event hands over a callback along with the scene. Calling it at once means the
        // listener records the moment without holding the switch back.
        connections.push_back(EventManager::OnDelayChangeScene.Subscribe(
            [this](SceneInfo* info, std::function<void()> callback) {
                trace.push_back("delay:" + info->Filename());
                callback();
            }));
        connections.push_back(EventManager::OnAwaitSceneActivation.Subscribe(
            [this](const std::string& name) { trace.push_back("await:" + name); }));
        connections.push_back(EventManager::OnCompleteScenePreload.Subscribe(
            [this](const std::string& name) { trace.push_back("preloaded:" + name); }));
        // The second argument is the scene that has become active; the one left behind is not
        // recorded.
        connections.push_back(game.host().scenes().activeSceneChanged.Subscribe(
            [this](engine::Scene*, engine::Scene* scene) {
                trace.push_back("active:" + scene->name);
            }));
    }
    void TearDown() override {
        // The handlers capture this fixture, so they are disconnected here, before its members are
        // destroyed and the events could call into them.
        for (auto& c : connections) c.Disconnect();
    }
    std::string Active() { return SceneChanger::CurrentSceneName(); }
    // Steps until the scene is active, at most a second of frames.
    bool StepUntilActive(const std::string& name) {
        // The name is checked before each step, so a scene that is already active costs no frame.
        // The comparison after the loop tells success from running out of steps.
        for (int i = 0; i < 60 && Active() != name; ++i) game.Step();
        return Active() == name;
    }

    // Null until Start has opened the first scene.
    SceneChanger* changer = nullptr;
    // One entry for each event, written as kind:scene in the order raised. Tests clear it between
    // switches to compare one switch at a time.
    std::vector<std::string> trace;
    std::vector<engine::EventConnection> connections;
};

TEST_F(SceneSwitching, AtOnceRefusesASecondSwitchAndRemembersThePreviousScene) {
    Start();
    EXPECT_FALSE(changer->ChangeScene(0, false));  // already there
    EXPECT_FALSE(changer->ChangeScene(-1, false));
    // Both refusals come before the first event, so listeners hear nothing of a request that leads
    // nowhere.
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(changer->ChangeScene(1, false));
    EXPECT_TRUE(changer->IsLoading());
    // No frame has passed since the request for B, so the refusal shows that ChangeScene itself
    // marks the load as under way, not a later update.
    EXPECT_FALSE(changer->ChangeScene(2, false));
    EXPECT_TRUE(game.log().Contains(
        LogType::Warning,
        "Cannot switch scene while another scene-loading operation is underway."));
    ASSERT_TRUE(StepUntilActive("B"));
    EXPECT_FALSE(changer->IsLoading());
    // Exactly three entries, so the refused request for C raised no event of its own.
    EXPECT_EQ(trace, (std::vector<std::string>{"before:B", "delay:B", "active:B"}));
    EXPECT_EQ(changer->GetPreviousSceneIndex(), 0);
    EXPECT_EQ(changer->GetPreviousSceneName(), "A");

    trace.clear();
    // B is already the active scene, and a plain request for the active scene is refused, as scene
    // 0 showed above. The third argument lets this one through.
    EXPECT_TRUE(changer->ChangeScene("B", false, true));  // forced reload by name
    // StepUntilActive would return at once here, since B is active before the reload as well, so a
    // fixed number of frames is stepped instead.
    game.Step(3);
    EXPECT_EQ(trace, (std::vector<std::string>{"before:B", "delay:B", "active:B"}));
}

TEST_F(SceneSwitching, InTheBackgroundWaitsForManualActivation) {
    Start(R"(, "useAsyncLoading": true, "manualSceneActivation": true)");
    ASSERT_TRUE(changer->ChangeScene(2, false));
    game.Step(10);
    EXPECT_EQ(Active(), "A");
    // Progress reads full although A is still active: 1.0 means the scene is ready to be
    // activated, not that the switch is done.
    EXPECT_FLOAT_EQ(changer->GetLoadingProgress(), 1.0f);
    // The await entry stands where active would be in a plain switch. Nothing more happens until
    // ActivateLoadedScene is called.
    EXPECT_EQ(trace, (std::vector<std::string>{"before:C", "delay:C", "await:C"}));
    changer->ActivateLoadedScene();
    ASSERT_TRUE(StepUntilActive("C"));
    EXPECT_FALSE(changer->IsLoading());
    EXPECT_EQ(trace.back(), "active:C");
}

TEST_F(SceneSwitching, ThroughTheLoadingSceneStaysLoadingUntilTheTargetIsActive) {
    Start(R"(, "useLoadingScreen": true, "loadingSceneIs": "Name", "loadingSceneName": "Loading")");
    ASSERT_TRUE(changer->ChangeScene(1, false));
    ASSERT_TRUE(StepUntilActive("Loading"));
    // Arriving in the loading scene is only half of the switch, so the changer still counts as
    // loading and turns down the request for C.
    EXPECT_TRUE(changer->IsLoading());
    EXPECT_FALSE(changer->ChangeScene(2, false));
    ASSERT_TRUE(StepUntilActive("B"));
    EXPECT_FALSE(changer->IsLoading());
    // The before entry comes while A is still active, but delay comes only once Loading is. Both
    // name the target B; the loading scene itself shows up just as an active entry.
    EXPECT_EQ(trace,
              (std::vector<std::string>{"before:B", "active:Loading", "delay:B", "active:B"}));
}

TEST_F(SceneSwitching, TheLoadingDelayHoldsTheBackgroundLoadBothBeforeAndAfter) {
    // With Number the loading scene is picked by build index, and 3 is the place of Loading in the
    // list given to Start.
    Start(R"(, "useLoadingScreen": true, "loadingSceneIs": "Number", "loadingScene": 3,
              "useAsyncLoading": true, "loadingDelay": 0.5)");
    ASSERT_TRUE(changer->ChangeScene("B", false));
    ASSERT_TRUE(StepUntilActive("Loading"));
    // The clock is read on arrival, so the frames spent getting to the loading scene do not count
    // towards the delay.
    const float arrived = engine::Time::realtimeSinceStartup();
    // The two waits of half a second add up to a full second, which is all that StepUntilActive
    // allows, so this loop has a larger limit of its own.
    for (int i = 0; i < 200 && Active() != "B"; ++i) game.Step();
    ASSERT_EQ(Active(), "B");
    // Half a second before the load starts, and half a second after it reached its hold.
    EXPECT_GE(engine::Time::realtimeSinceStartup() - arrived, 1.0f);
    EXPECT_FALSE(changer->IsLoading());
}

TEST_F(SceneSwitching, APreloadIsUsedBySwitchingToItAndAbandonedOtherwise) {
    Start(R"(, "useAsyncLoading": true)");
    changer->PreloadScene(2);
    game.Step(10);
    // The first preload has finished by now, so asking again is skipped with a message instead of
    // loading C a second time.
    changer->PreloadScene(2);
    EXPECT_TRUE(
        game.log().Contains(LogType::Info, "Skipping preload of scene '2' - already preloaded."));
    EXPECT_EQ(Active(), "A");
    ASSERT_TRUE(changer->ChangeScene(2, false));
    ASSERT_TRUE(StepUntilActive("C"));
    // The preloaded entry belongs to PreloadScene. The later switch still raises its usual three
    // events, so listeners need no special case for a preloaded scene.
    EXPECT_EQ(trace, (std::vector<std::string>{"preloaded:C", "before:C", "delay:C", "active:C"}));

    // Scrapped by a switch elsewhere, whether recorded by index or by name: never activated.
    const struct {
        const char* name;
        // A function instead of a value, so that a case can pick the overload that takes an index
        // or the one that takes a name.
        std::function<void()> preload;
        std::function<bool()> change;
        // The wording follows the way the scenes were asked for: bare numbers for indices, quoted
        // names for names.
        const char* warning;
        const char* target;
    } cases[] = {
        {"by index", [&] { changer->PreloadScene(0); },
         [&] { return changer->ChangeScene(1, false); },
         "Opening scene 1, but have preloaded scene 0.  Preloaded data will be scrapped.", "B"},
        {"by name", [&] { changer->PreloadScene("A"); },
         [&] { return changer->ChangeScene("C", false); },
         "Opening scene 'C', but have preloaded scene 'A'.  Preloaded data will be scrapped.", "C"},
    };
    // Both cases run in the same game. The first starts in C and ends in B, and the second starts
    // from there and ends in C, so neither target is active beforehand.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.preload();
        game.Step(10);
        // Cleared after the preload, so the entry for the finished preload of A is dropped and the
        // trace covers the switch alone.
        trace.clear();
        ASSERT_TRUE(c.change());
        EXPECT_TRUE(game.log().Contains(LogType::Warning, c.warning));
        ASSERT_TRUE(StepUntilActive(c.target));
        // The extra frames give the scrapped scene A time to show up if it were still on its way.
        // The target must then still be active and be the last entry of the trace.
        game.Step(10);
        EXPECT_EQ(Active(), c.target);
        EXPECT_EQ(trace.back(), std::string("active:") + c.target);
    }
}

TEST_F(SceneSwitching, LookupsTakeTheBuildList) {
    Start();
    const auto byName = changer->GetSceneInfo("C");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(byName->BuildIndex(), 2);
    // By default a failed lookup still returns an object, whose build index is -1. With true as
    // the second argument it returns null, so only callers that pass true need a null check.
    EXPECT_EQ(changer->GetSceneInfo("Nowhere")->BuildIndex(), -1);
    EXPECT_EQ(changer->GetSceneInfo("Nowhere", true), nullptr);
    EXPECT_TRUE(game.log().Contains(
        LogType::Warning, "The scene named 'Nowhere' was not found in the Build settings."));
    EXPECT_EQ(changer->NameToIndex("Loading"), 3);
    // An index outside the list gives an empty name and a warning, not a failure.
    EXPECT_EQ(changer->IndexToName(99), "");
    EXPECT_TRUE(game.log().Contains(
        LogType::Warning, "The scene with build index 99 was not found in the Build settings."));
    // Start was called without useAsyncLoading, so there is no progress to measure: the answer is
    // 0, with a warning that says why.
    EXPECT_FLOAT_EQ(changer->GetLoadingProgress(), 0.0f);
    EXPECT_TRUE(game.log().Contains(LogType::Warning,
                                    "Cannot get the loading progress because asynchronous"));
    EXPECT_TRUE(changer->GetSceneInfo(0)->IsCurrentActive());
    EXPECT_EQ(changer->GetStartPosition({1, 2, 3}), engine::Vector3(1, 2, 3));
    // A scene asked for by a name outside the build list is named when it cannot be opened.
    changer->ChangeScene("Nowhere", false);
    game.Step(3);
    EXPECT_TRUE(game.log().Contains(
        LogType::Error, "Scene 'Nowhere' couldn't be loaded because it is not in the build list"));
}

TEST_F(SceneSwitching, ScheduledObjectsGoAtTheEndOfTheFrame) {
    Start();
    engine::GameObject* object = game.host().CreateGameObject("Doomed");
    // The Ref turns false once its object is destroyed. The raw pointer would give no sign of
    // that.
    const engine::Ref<engine::GameObject> ref(object);
    changer->ScheduleForDeletion(object);
    // A null pointer is accepted and has no effect, so callers need not check first.
    changer->ScheduleForDeletion(nullptr);
    EXPECT_TRUE(ref);
    game.Step();
    EXPECT_FALSE(ref);
}

// Waits a long time, so its list keeps running.
class LongWait : public Action {
public:
    // Marks the action as unfinished and asks for a wait of 100, far beyond the few frames the
    // test steps.
    float Run() override {
        isRunning = true;
        return 100.0f;
    }
};

// ScheduleForDeletion ends running lists right away, while the objects themselves last until the
// end of the frame. Only the parent is scheduled, so the child's list shows that the search goes
// down the hierarchy.
TEST_F(SceneSwitching, DeletingAnObjectKillsEveryRunningListOnItAndItsChildren) {
    Start();
    engine::GameObject* door = game.host().CreateGameObject("Door");
    engine::GameObject* knob = game.host().CreateGameObject("Knob");
    knob->transform()->SetParent(door->transform());
    std::vector<ActionList*> lists;
    // Each object gets a list of its own, so lists[0] belongs to the door and lists[1] to the
    // knob.
    for (engine::GameObject* g : {door, knob}) {
        ActionList* list = g->AddComponent<ActionList>();
        list->actions.push_back(std::make_unique<LongWait>());
        lists.push_back(list);
    }
    // The new components get one frame before their lists are run.
    game.Step();
    for (ActionList* list : lists) list->Interact();
    ActionListManager* manager = KickStarter::actionListManager();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->IsListRunning(lists[0]) && manager->IsListRunning(lists[1]));
    int ended = 0;
    // The handler writes to a local counter, so it has its own connection that is dropped right
    // after the call under test.
    engine::EventConnection c = EventManager::OnEndActionList.Subscribe(
        [&](ActionList*, ActionListAsset*, bool) { ++ended; });
    changer->ScheduleForDeletion(door);
    c.Disconnect();
    // One end event for each list and no frame stepped in between, so both were ended inside the
    // call and neither was ended twice.
    EXPECT_EQ(ended, 2);
    EXPECT_FALSE(manager->IsListRunning(lists[0]) || manager->IsListRunning(lists[1]));
    EXPECT_TRUE(game.log().Contains(LogType::Warning,
                                    "The ActionList 'Knob' is being removed from the scene while "
                                    "running!  Killing it now to prevent hanging."));
    const engine::Ref<engine::GameObject> ref(door);
    game.Step();
    EXPECT_FALSE(ref);
}

TEST_F(SceneSwitching, SceneSettingsAnswerTheEffectivePerspective) {
    Start(
        R"(, "cameraPerspective": "TwoD", "movingTurning": "WorldSpace", "verticalReductionFactor": 0.5)");
    SceneSettings* scene = KickStarter::sceneSettings();
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(scene->OverridesCameraPerspective());
    EXPECT_FALSE(SceneSettings::IsNative2D());
    // The override repeats the project's TwoD and differs only in how characters move and turn,
    // yet it counts as an override. The static queries below then answer from this scene's values.
    scene->overrideCameraPerspective = true;
    scene->cameraPerspective = CameraPerspective::TwoD;
    scene->movingTurning = MovingTurning::Native2D;
    EXPECT_TRUE(scene->OverridesCameraPerspective());
    EXPECT_TRUE(SceneSettings::IsNative2D());
    EXPECT_TRUE(SceneSettings::ActInScreenSpace());
    EXPECT_FALSE(SceneSettings::IsTopDown());
    EXPECT_EQ(SceneSettings::CameraPerspective(), CameraPerspective::TwoD);
    EXPECT_FLOAT_EQ(scene->GetVerticalReductionFactor(), 0.5f);
    scene->overrideVerticalReductionFactor = true;
    // The test sets only the flag. The answer moves from the project's 0.5 to the scene's own 0.7.
    EXPECT_FLOAT_EQ(scene->GetVerticalReductionFactor(), 0.7f);
    InvVar mood(4, VariableType::Integer);
    mood.label = "Mood";
    scene->attributes.push_back(mood);
    EXPECT_EQ(scene->GetAttribute(-1), nullptr);
    // The lookup goes by ID, not by position: the only attribute has ID 4 but sits at index 0.
    ASSERT_NE(scene->GetAttribute(4), nullptr);
    EXPECT_EQ(scene->GetAttribute(4)->label, "Mood");
}

TEST_F(SceneSwitching, TheGameStartWorkRunsOnceAndTheStartSceneEventEachTime) {
    Start();
    SceneSettings* scene = KickStarter::sceneSettings();
    ASSERT_NE(scene, nullptr);
    int begun = 0, started = 0;
    connections.push_back(EventManager::OnBeginGame.Subscribe([&] { ++begun; }));
    connections.push_back(EventManager::OnStartScene.Subscribe([&] { ++started; }));
    KickStarter::stateHandler()->CanGlobalOnStart();
    // The second call stands for a later scene start in the same game: OnBeginGame stays at one,
    // while OnStartScene is raised again.
    scene->OnStart();
    scene->OnStart();
    EXPECT_EQ(begun, 1);
    EXPECT_EQ(started, 2);
    // Without a player there is nobody to place, so no warning.
    EXPECT_FALSE(game.log().Contains(LogType::Warning, "No default PlayerStart was found."));
    scene->OnLoad();  // no load list: nothing runs
}

TEST_F(SceneSwitching, ThePreviousSceneTravelsThroughTheMainSaveRecord) {
    Start();
    // A new record has no previous scene name at all.
    EXPECT_FALSE(MainData().previousSceneName.has_value());

    ASSERT_TRUE(changer->ChangeScene(1, false));
    ASSERT_TRUE(StepUntilActive("B"));
    MainData saved;
    changer->SaveMainData(saved);
    EXPECT_EQ(saved.previousSceneIndex, 0);
    EXPECT_EQ(saved.previousSceneName, std::optional<std::string>("A"));

    // Moving on to C makes B the previous scene, so that loading the saved record has a visible
    // effect when it brings back A.
    ASSERT_TRUE(changer->ChangeScene(2, false));
    ASSERT_TRUE(StepUntilActive("C"));
    ASSERT_EQ(changer->GetPreviousSceneName(), "B");
    changer->LoadMainData(saved);
    EXPECT_EQ(changer->GetPreviousSceneIndex(), 0);
    EXPECT_EQ(changer->GetPreviousSceneName(), "A");

    // A record whose name was never written loads as no name.
    MainData unnamed;
    unnamed.previousSceneIndex = 2;
    changer->LoadMainData(unnamed);
    // Index and name are loaded separately: index 2 is kept and the name stays empty, without
    // being filled in from the build list as C.
    EXPECT_EQ(changer->GetPreviousSceneIndex(), 2);
    EXPECT_EQ(changer->GetPreviousSceneName(), "");

    // The current player's record follows the scenes it starts in.
    EXPECT_EQ(changer->GetPreviousSceneIndex(true), 1);
    // Passing true reads the player's own record, which LoadMainData leaves alone: it still holds
    // B, while the main record now says 2 with no name.
    EXPECT_EQ(changer->GetPreviousSceneName(true), "B");
    // No sub-scene has registered.
    EXPECT_FALSE(changer->SubScenesAreOpen());
}

}  // namespace
}  // namespace QV
