/*
 * Exercises scene loading and unloading through a running test game with three small scenes.
 * Requests go to the SceneManager, game.Step() runs the frames in which loads take effect, and the
 * results are read from the active scene, the events, the log and a trace of component callbacks.
 * That trace is static and shared by all tests, so the fixture clears it and a test clears it
 * again after its own preparations.
 */
#include <gtest/gtest.h>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/TestGame.h"
#include "tests/support/TraceBehaviour.h"

namespace engine {
namespace {

using qvtest::TraceBehaviour;
using Lines = std::vector<std::string>;

// Starts every test with First open, the other two scenes not yet loaded and an empty trace. Each
// scene holds one object named after it, whose TraceBehaviour carries the same label, so a trace
// line tells which scene it came from.
class Scenes : public testing::Test {
protected:
    void SetUp() override {
        TraceBehaviour::Register();
        TraceBehaviour::trace().clear();
        for (const char* name : {"First", "Second", "Extra"}) {
            game.Write(std::string("Scenes/") + name + ".json",
                       std::string(R"({"objects": [{"name": ")") + name +
                           R"(", "components": [{"type": "TraceBehaviour", "label": ")" + name +
                           R"(", "traceUpdates": false}]}]})");
        }
        // The order sets the build indices: First is 0, Second 1 and Extra 2.
        ASSERT_TRUE(game.Load({"First", "Second", "Extra"}));
        ASSERT_TRUE(game.Open("First"));
        // Drops the lines First's own object wrote while the scene opened.
        TraceBehaviour::trace().clear();
    }
    SceneManager& scenes() { return game.host().scenes(); }
    Lines& trace() { return TraceBehaviour::trace(); }
    qvtest::TestGame game;
};

TEST_F(Scenes, SingleLoadAppliesAtTheNextFrameAndKeepsPersistentObjects) {
    GameObject* keeper = GameObject::Find("First");
    scenes().DontDestroyOnLoad(keeper);
    GameObject* doomed = game.host().CreateGameObject("Doomed");
    doomed->AddComponent<TraceBehaviour>()->label = "Doomed";
    // Adding the component to Doomed has already written lines; the test wants only those caused
    // by the load.
    trace().clear();
    Lines events;
    auto loaded = scenes().sceneLoaded.Subscribe(
        [&](Scene* s, LoadSceneMode) { events.push_back("loaded " + s->name); });
    auto unloaded = scenes().sceneUnloaded.Subscribe(
        [&](Scene* s) { events.push_back("unloaded " + s->name); });

    ASSERT_TRUE(scenes().LoadScene(1));
    EXPECT_EQ(scenes().GetActiveScene()->name, "First");  // nothing happens before the frame
    EXPECT_TRUE(trace().empty());
    game.Step();
    EXPECT_EQ(scenes().GetActiveScene()->name, "Second");
    // In a single load the old scene goes before the new one is announced.
    EXPECT_EQ(events, (Lines{"unloaded First", "loaded Second"}));
    // No line for First: its object was moved out of the scene and is neither disabled nor
    // destroyed.
    EXPECT_EQ(trace(), (Lines{"Doomed.OnDisable", "Doomed.OnDestroy", "Second.Awake",
                              "Second.OnEnable", "Second.Start"}));
    EXPECT_EQ(GameObject::Find("First"), keeper);  // it lives in the persistent scene
    EXPECT_TRUE(keeper->scene()->IsPersistent());
    // The handlers refer to the local events list, while the game belongs to the fixture and
    // outlives it, so they are disconnected before the test ends.
    loaded.Disconnect();
    unloaded.Disconnect();
}

TEST_F(Scenes, AdditiveLoadKeepsTheActiveSceneAndUnloadRemovesOnlyItsObjects) {
    ASSERT_TRUE(scenes().LoadScene("Extra", LoadSceneMode::Additive));
    game.Step();
    EXPECT_EQ(scenes().sceneCount(), 2);
    EXPECT_EQ(scenes().GetActiveScene()->name, "First");
    EXPECT_EQ(FindAll<TraceBehaviour>().size(), 2u);
    // Unlike a load, this takes effect within the call: the object is gone and its callbacks are
    // traced with no further Step.
    EXPECT_TRUE(scenes().UnloadScene(scenes().GetSceneByName("Extra")));
    EXPECT_EQ(FindAll<TraceBehaviour>().size(), 1u);
    EXPECT_EQ(trace(), (Lines{"Extra.Awake", "Extra.OnEnable", "Extra.Start", "Extra.OnDisable",
                              "Extra.OnDestroy"}));
}

TEST_F(Scenes, UnknownScenesAreRefusedAtOnce) {
    EXPECT_FALSE(scenes().LoadScene("Nowhere"));
    EXPECT_FALSE(scenes().LoadScene(7));
    EXPECT_EQ(scenes().LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_TRUE(game.log().Contains(LogType::Error, "'Nowhere' couldn't be loaded"));
}

TEST_F(Scenes, HeldBackgroundLoadStopsAtNinetyPercentUntilReleased) {
    // Spreads the loading part, which ends at 0.9, over two frames: 0.45 after the first and 0.9
    // after the second.
    scenes().SetBackgroundLoadFrames(2);
    auto op = scenes().LoadSceneAsync("Second");
    ASSERT_NE(op, nullptr);
    // Set before the first Step, so that the load can't activate by itself when it is ready.
    op->allowSceneActivation = false;
    std::vector<float> progress;
    for (int i = 0; i < 4; ++i) {
        game.Step();
        progress.push_back(op->progress());
    }
    EXPECT_EQ(progress, (std::vector<float>{0.45f, 0.9f, 0.9f, 0.9f}));
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(scenes().GetActiveScene()->name, "First");

    bool completed = false;
    op->completed = [&](AsyncOperation&) { completed = true; };
    op->allowSceneActivation = true;
    EXPECT_EQ(scenes().GetActiveScene()->name, "First");  // activation waits for a frame start
    game.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(scenes().GetActiveScene()->name, "Second");
}

TEST_F(Scenes, CancelledHeldLoadNeverActivates) {
    auto op = scenes().LoadSceneAsync("Second", LoadSceneMode::Additive);
    op->allowSceneActivation = false;
    game.Step(5);
    op->Cancel();
    // Releasing the load after Cancel must have no effect; without the cancelling, the next Step
    // would activate it.
    op->allowSceneActivation = true;
    game.Step(5);
    // Cancelling does not count as completion.
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(scenes().GetSceneByName("Second"), nullptr);
    EXPECT_TRUE(trace().empty());
    EXPECT_FALSE(scenes().HasPendingWork());
}

TEST_F(Scenes, MalformedSceneFileIsReportedWithItsPositionAndTheOldSceneStays) {
    // Replaces the file after the game was loaded, so the new text is met only when the scene
    // itself is read.
    game.Write("Scenes/Second.json", "{\"objects\": [\n  {\"name\": \"Broken\",, }\n]}");
    // The request is accepted because the name is in the build list; the syntax error shows up in
    // the next Step.
    ASSERT_TRUE(scenes().LoadScene("Second"));
    game.Step();
    EXPECT_EQ(scenes().GetActiveScene()->name, "First");
    EXPECT_TRUE(game.log().Contains(LogType::Error, "Second.json:2:"));
    EXPECT_TRUE(game.log().Contains(LogType::Error, "Scene 'Second' could not be loaded"));
}

}  // namespace
}  // namespace engine
