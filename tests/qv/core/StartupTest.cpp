/*
 * Builds small games on disk from JSON scenes and assets, opens them, and checks how the framework
 * starts up and then runs its frame passes. The Startup tests cover which objects, managers and
 * cameras a scene needs, reading the result through KickStarter and the game's log. The Running
 * fixture starts a complete game first, so its tests can flip switches on the state handler and
 * step frames. Files must be written before the game loads its scenes. Requested state is set at
 * once, but events and the time scale follow only when a frame is stepped.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "qv/cameras/MainCamera.h"
#include "qv/cameras/_Camera.h"
#include "qv/characters/Char.h"
#include "qv/characters/Player.h"
#include "qv/core/ConstantID.h"
#include "qv/core/CoreTypes.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/StateHandler.h"
#include "qv/sceneobjects/DragBase.h"
#include "qv/scenes/MultiSceneChecker.h"
#include "qv/speech/Sound.h"
#include "tests/support/TestGame.h"

namespace QV {
namespace {

using engine::LogType;

// Each entry serves as type name and asset file name, and with its first letter lowered as the
// field name in References: "MenuManager" becomes "menuManager".
const char* const kManagers[] = {"SceneManager",   "SettingsManager",  "ActionsManager",
                                 "VariablesManager", "InventoryManager", "SpeechManager",
                                 "CursorManager",  "MenuManager"};

// The framework's scene components on the game-engine object, then the given extra objects.
std::string SceneFile(const std::string& extraObjects = "", bool withCamera = true) {
    std::string objects = R"({"name": "GameEngine", "components": [
        {"type": "KickStarter"}, {"type": "MultiSceneChecker"}, {"type": "PlayerInput"},
        {"type": "SceneSettings"}, {"type": "LocalVariables"}, {"type": "ActionListManager"},
        {"type": "EventManager"}]})";
    // The camera can be left out because a scene without one must still start, with a warning.
    if (withCamera) {
        objects += R"(, {"name": "Camera", "tag": "MainCamera", "components": [{"type": "Camera"}, {"type": "MainCamera"}]})";
    }
    // The extra text is one or more JSON objects with no leading comma, since the comma is added
    // here.
    if (!extraObjects.empty()) objects += ", " + extraObjects;
    return "{\"objects\": [" + objects + "]}";
}

// Holds a fresh game for each test. Types are registered before anything loads, because the JSON
// names components and assets by type.
class Startup : public testing::Test {
protected:
    void SetUp() override { RegisterAllTypes(); }

    // References with every manager but the ones named, and the given settings fields.
    void WriteManagers(const std::vector<std::string>& leaveOut = {}, const std::string& settings = "") {
        // The closing brace is held back until the last line, so each manager can append a field
        // such as "menuManager": {"asset": "Managers/MenuManager"}.
        std::string references = R"({"type": "References")";
        for (const char* m : kManagers) {
            const bool skip = std::find(leaveOut.begin(), leaveOut.end(), m) != leaveOut.end();
            if (!skip) {
                std::string field(m);
                field[0] = static_cast<char>(std::tolower(field[0]));
                references += ", \"" + field + "\": {\"asset\": \"Managers/" + m + "\"}";
            }
            // The asset is written even for a manager that was left out, so the file exists and
            // only the reference to it is missing. The settings text is pasted before the closing
            // brace and must therefore start with a comma.
            game.Write(std::string("Resources/Managers/") + m + ".json",
                       std::string(m) == "SettingsManager"
                           ? "{\"type\": \"SettingsManager\"" + settings + "}"
                           : std::string("{\"type\": \"") + m + "\"}");
        }
        game.Write("Resources/References.json", references + "}");
    }

    qvtest::TestGame game;
};

// Opens two scenes in one game. The engine object made by the first must survive into the second,
// while the list of scene objects must follow the scene that is open.
TEST_F(Startup, FirstSceneBuildsThePersistentEngineAndTheSecondReusesIt) {
    WriteManagers();
    game.Write("Scenes/First.json", SceneFile());
    game.Write("Scenes/Second.json", SceneFile(R"({"name": "Door", "components": [{"type": "ConstantID", "constantID": 42}]})"));
    ASSERT_TRUE(game.Load({"First", "Second"}));
    ASSERT_TRUE(game.Open("First"));

    engine::GameObject* persistent = KickStarter::persistentEngine();
    ASSERT_NE(persistent, nullptr);
    EXPECT_EQ(persistent->name, "PersistentEngine");
    EXPECT_TRUE(persistent->scene()->IsPersistent());
    std::vector<std::string> order;
    // The typeid of the dereferenced component gives its dynamic type, so the registry returns the
    // concrete class name. Components the registry does not know are skipped. The comparison below
    // is ordered, so adding, removing or moving a persistent component means updating the list.
    for (const auto& c : persistent->components()) {
        if (const auto* info = engine::TypeRegistry::Find(typeid(*c))) order.push_back(info->name);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Options", "RuntimeInventory", "RuntimeVariables",
                                               "StateHandler", "SceneChanger", "SaveSystem",
                                               "LevelStorage", "PlayerMenus", "RuntimeLanguages",
                                               "ActionListAssetManager", "PlayerSpawner",
                                               "RuntimeDocuments", "RuntimeObjectives"}));
    EXPECT_TRUE(KickStarter::kickStarter()->HasInitialisedQV());
    EXPECT_TRUE(KickStarter::stateHandler()->CanRun());

    // A second Initialise of the state handler would put the time scale back to 1.
    engine::Time::timeScale(0.5f);
    // The scale of 0.5 acts as a marker: it survives only if opening the second scene leaves the
    // running state handler alone.
    ASSERT_TRUE(game.Open("Second"));
    EXPECT_EQ(KickStarter::persistentEngine(), persistent);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    EXPECT_EQ(engine::FindAll<StateHandler>(false).size(), 1u);
    // Only the second scene holds a ConstantID, so finding 42 shows that the surviving handler has
    // picked up the new scene's objects.
    const auto ids = KickStarter::stateHandler()->ConstantIDs();
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_EQ(ids[0]->constantID, 42);
    EXPECT_TRUE(KickStarter::stateHandler()->CanRun());
    EXPECT_FALSE(game.log().Contains(LogType::Warning, "No MainCamera found"));
}

// Covers two failures in turn: no References asset at all, then a References asset with two of its
// eight managers unassigned.
TEST_F(Startup, MissingReferencesOrManagersAreReportedAndNothingStarts) {
    game.Write("Scenes/Main.json", SceneFile());
    ASSERT_TRUE(game.Load({"Main"}));
    ASSERT_TRUE(game.Open("Main"));
    EXPECT_TRUE(game.log().Contains(LogType::Error,
                                    "No References object found. Please set one using the main Quelvane window"));
    EXPECT_EQ(KickStarter::persistentEngine(), nullptr);

    // This writes into the first game's folder, which has already loaded, so the files are copied
    // into a second game that starts with them in place.
    WriteManagers({"SpeechManager", "MenuManager"});
    qvtest::TestGame second;
    second.Write("Scenes/Main.json", SceneFile());
    for (const auto& entry : std::filesystem::recursive_directory_iterator(game.folder() / "Resources")) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        // The path relative to the game folder keeps the Resources/Managers layout, so the asset
        // paths inside References still resolve in the copy.
        second.Write(std::filesystem::relative(entry.path(), game.folder()).string(), text.str());
    }
    ASSERT_TRUE(second.Load({"Main"}));
    ASSERT_TRUE(second.Open("Main"));
    // The message drops the "Manager" ending, so SpeechManager and MenuManager are listed as
    // "Speech, Menu".
    EXPECT_TRUE(second.log().Contains(
        LogType::Error, "Unassigned QV Manager(s): Speech, Menu - all Managers must be assigned in the QV "
                        "Game Editor window for QV to initialise"));
    EXPECT_FALSE(engine::FindFirst<KickStarter>()->HasInitialisedQV());
    EXPECT_EQ(engine::FindFirst<StateHandler>(false), nullptr);
}

TEST_F(Startup, LoadingSceneBypassesTheStartUp) {
    // Every manager is assigned here, so the start-up is skipped because the open scene's name
    // matches loadingSceneName and not because something is missing.
    WriteManagers({}, R"(, "useLoadingScreen": true, "loadingSceneIs": "Name", "loadingSceneName": "Loading")");
    game.Write("Scenes/Loading.json", SceneFile());
    ASSERT_TRUE(game.Load({"Loading"}));
    ASSERT_TRUE(game.Open("Loading"));
    EXPECT_TRUE(game.log().Contains(
        LogType::Info, "Bypassing regular QV startup because the current scene is the 'Loading' scene."));
    EXPECT_FALSE(engine::FindFirst<KickStarter>()->HasInitialisedQV());
}

// The second argument of SceneFile removes the camera object. The result is a warning and not an
// error, and initialisation still completes.
TEST_F(Startup, SceneWithoutMainCameraWarnsAndStillStarts) {
    WriteManagers();
    game.Write("Scenes/Main.json", SceneFile("", false));
    ASSERT_TRUE(game.Load({"Main"}));
    ASSERT_TRUE(game.Open("Main"));
    EXPECT_TRUE(game.log().Contains(
        LogType::Warning,
        "No MainCamera found - please organise the scene at the top of the Scene Manager to create one."));
    EXPECT_TRUE(KickStarter::kickStarter()->HasInitialisedQV());
}

TEST_F(Startup, KickStarterWithoutCheckerIsReported) {
    WriteManagers();
    // Written by hand because SceneFile puts a MultiSceneChecker beside every KickStarter.
    game.Write("Scenes/Main.json", R"({"objects": [{"name": "GameEngine", "components": [{"type": "KickStarter"}]}]})");
    ASSERT_TRUE(game.Load({"Main"}));
    ASSERT_TRUE(game.Open("Main"));
    EXPECT_TRUE(game.log().Contains(LogType::Error, "A 'MultiSceneChecker' component must be attached"));
}

// Starts a complete game and records each state entered and left. A failed ASSERT in SetUp makes
// the test framework skip the test body, so the tests can use the handler without checking it for
// null.
class Running : public Startup {
protected:
    void SetUp() override {
        Startup::SetUp();
        // The state rules are watched from the first frame, not the scene's opening black-out.
        WriteManagers({}, R"(, "blackOutWhenInitialising": false)");
        game.Write("Scenes/Main.json", SceneFile());
        ASSERT_TRUE(game.Load({"Main"}));
        ASSERT_TRUE(game.Open("Main"));
        handler = KickStarter::stateHandler();
        ASSERT_NE(handler, nullptr);
        // Subscribing after the scene has opened keeps any state changes made during Open out of
        // the two lists.
        enter = EventManager::OnEnterGameState.Subscribe([this](GameState s) { entered.push_back(s); });
        exit = EventManager::OnExitGameState.Subscribe([this](GameState s) { exited.push_back(s); });
    }
    // The callbacks capture this fixture, and its lists are destroyed before the game held by the
    // base class. Disconnecting here keeps later events from reaching them.
    void TearDown() override {
        enter.Disconnect();
        exit.Disconnect();
    }
    StateHandler* handler = nullptr;
    std::vector<GameState> entered, exited;
    engine::EventConnection enter, exit;
};

// Each row sets all four switches, so nothing carries over from the row before. No frame is
// stepped: the handler must answer from the switches as they stand.
TEST_F(Running, GameStateFollowsTheFirstMatchingRule) {
    struct Case {
        const char* name;
        bool scriptedPause, scriptedCutscene, overlay, off;
        GameState state;
        bool inGameplay, paused, inCutscene;
    };
    // With both scripted flags set, the second row expects Paused and not Cutscene. In the last
    // row gameState() still reports Cutscene, yet all three yes-or-no questions answer false
    // because the framework is off.
    const Case cases[] = {
        {"normal", false, false, false, false, GameState::Normal, true, false, false},
        {"scripted pause beats cutscene", true, true, false, false, GameState::Paused, false, true, false},
        {"scripted cutscene", false, true, false, false, GameState::Cutscene, false, false, true},
        {"forced camera overlay", false, false, true, false, GameState::Cutscene, false, false, true},
        {"framework off still answers", false, true, false, true, GameState::Cutscene, false, false, false},
    };
    for (const auto& c : cases) {
        handler->EnforcePauseMode(c.scriptedPause);
        handler->EnforceCutsceneMode(c.scriptedCutscene);
        KickStarter::mainCamera()->overlayFrames = c.overlay ? 5 : 0;
        handler->SetQVState(!c.off);
        EXPECT_EQ(handler->gameState(), c.state) << c.name;
        EXPECT_EQ(handler->IsInGameplay(), c.inGameplay) << c.name;
        EXPECT_EQ(handler->IsPaused(), c.paused) << c.name;
        EXPECT_EQ(handler->IsInCutscene(), c.inCutscene) << c.name;
    }
}

TEST_F(Running, StateChangesAreAnnouncedOnceInTheLatePassAndUndoneChangesNotAtAll) {
    // The state is Normal again by the time the frame runs, so the late pass finds no change to
    // announce.
    handler->EnforceCutsceneMode(true);
    handler->EnforceCutsceneMode(false);
    game.Step();
    EXPECT_TRUE(entered.empty());

    handler->EnforceCutsceneMode(true);
    EXPECT_TRUE(entered.empty());  // announced late in the frame
    game.Step();
    EXPECT_EQ(exited, (std::vector<GameState>{GameState::Normal}));
    EXPECT_EQ(entered, (std::vector<GameState>{GameState::Cutscene}));
    // The cutscene is still enforced, but the state is the same as on the last frame, so the count
    // stays at one.
    game.Step();
    EXPECT_EQ(entered.size(), 1u);
}

TEST_F(Running, PauseStopsTheClockAndLeavingItRestoresTheScale) {
    // Moves the clock off zero first. A pause requested while the time still reads 0 takes effect
    // a frame late, as the StartOfGame test shows.
    game.Step();
    handler->EnforcePauseMode(true);
    game.Step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    const float frozen = engine::Time::time();
    // Three further frames show that time itself stands still, not only that the scale reads 0.
    game.Step(3);
    EXPECT_FLOAT_EQ(engine::Time::time(), frozen);
    handler->EnforcePauseMode(false);
    game.Step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

// Uses no fixture because Running opens a scene with all its managers, while this test needs
// control from the very first frame.
TEST(StartOfGame, PauseOnTheFirstFrameTakesEffectOneFrameLater) {
    RegisterAllTypes();
    qvtest::TestGame game;
    game.Write("Resources/References.json", R"({"type": "References"})");
    game.Write("Scenes/Main.json", SceneFile());
    // The scene is loaded but never opened, so the engine object below is created by hand.
    ASSERT_TRUE(game.Load({"Main"}));
    // No managers: start the persistent engine by hand so the pass can run on frame 1.
    engine::GameObject* engineObject = game.host().CreateGameObject("GameEngine");
    auto* kick = engineObject->AddComponent<KickStarter>();
    KickStarter::SetGameEngine(engineObject);
    KickStarter::SetPersistentEngine();
    StateHandler* handler = KickStarter::stateHandler();
    ASSERT_NE(handler, nullptr);
    handler->Register(kick);
    handler->EnforcePauseMode(true);

    game.Step();  // frame 1: the clock reads 0, so the pause waits a frame
    EXPECT_FLOAT_EQ(engine::Time::time(), 0.0f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    game.Step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
}

// Both callbacks record whether the framework is enabled at the moment they are called. Two true
// values mean the off event comes before the flag drops and the on event comes after it is set;
// raising the off event late would give false first.
TEST_F(Running, TurningOffRaisesWhileStillOnAndTurningOnRaisesWhenOn) {
    std::vector<bool> seenEnabled;
    auto off = EventManager::OnManuallyTurnQVOff.Subscribe([&] { seenEnabled.push_back(handler->IsQVEnabled()); });
    auto on = EventManager::OnManuallyTurnQVOn.Subscribe([&] { seenEnabled.push_back(handler->IsQVEnabled()); });
    KickStarter::TurnOffQV();
    EXPECT_FALSE(handler->IsQVEnabled());
    EXPECT_FALSE(handler->CanRun());
    KickStarter::TurnOnQV();
    EXPECT_EQ(seenEnabled, (std::vector<bool>{true, true}));
    EXPECT_TRUE(game.log().Contains("Quelvane has been turned off."));
    // The callbacks hold references to locals of this test, so they must be disconnected before it
    // returns.
    off.Disconnect();
    on.Disconnect();
}

// Scene objects that record the passes' calls.
std::vector<std::string> calls;

// The frame passes only: physics steps fall on some frames and not others.
std::vector<std::string> FramePasses() {
    std::vector<std::string> out;
    for (const auto& c : calls) {
        // Drops only the entries TraceChar adds from its fixed update, so the expected lists do
        // not depend on how many physics steps a frame holds.
        if (!c.ends_with(".fixed")) out.push_back(c);
    }
    return out;
}

// Logs under its own name, so several characters can be told apart. These overrides do not call
// the base class, so the trace replaces the normal behaviour.
class TraceChar : public Char {
public:
    void _Update() override { calls.push_back(name + ".update"); }
    void _LateUpdate() override { calls.push_back(name + ".late"); }
    void _FixedUpdate() override { calls.push_back(name + ".fixed"); }
};
// Uses a fixed label and leaves the fixed update alone, so the player's physics steps never reach
// the list.
class TracePlayer : public Player {
public:
    void _Update() override { calls.push_back("player.update"); }
    void _LateUpdate() override { calls.push_back("player.late"); }
};
class TraceCamera : public _Camera {
public:
    void _Update() override { calls.push_back("camera.update"); }
};
class TraceDrag : public DragBase {
public:
    void UpdateMovement() override { calls.push_back("drag.move"); }
};
class TraceSound : public Sound {
public:
    void _Update() override { calls.push_back("sound.update"); }
};

// The expected list fixes the order of a frame: draggables, sounds, characters and the camera
// update first, then the characters' late pass.
TEST_F(Running, PassesWalkTheRegisteredObjectsBehindTheirSwitches) {
    engine::GameObject* g = game.host().CreateGameObject("Actors");
    g->AddComponent<TraceDrag>();
    g->AddComponent<TraceSound>();
    g->AddComponent<TraceChar>()->name = "npc";
    g->AddComponent<TracePlayer>();
    g->AddComponent<TraceCamera>();
    // Discards anything logged while the components were being added, so the list holds one frame
    // only.
    calls.clear();
    game.Step();
    EXPECT_EQ(FramePasses(), (std::vector<std::string>{"drag.move", "sound.update", "npc.update", "player.update",
                                               "camera.update", "npc.late", "player.late"}));

    // Switching the player off removes both player.update and player.late, while the npc keeps
    // both of its calls.
    handler->SetPlayerSystem(false);
    handler->SetCameraSystem(false);
    handler->SetDraggableSystem(false);  // draggables still move; only grabbing stops
    calls.clear();
    game.Step();
    EXPECT_EQ(FramePasses(), (std::vector<std::string>{"drag.move", "sound.update", "npc.update", "npc.late"}));

    handler->SetQVState(false);
    calls.clear();
    game.Step();
    // Checks the raw list and not FramePasses(), so a fixed update made while the framework is off
    // would fail too.
    EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace QV
