// The pipe game: points and the kept best score, and crashes that end the run and reload the
// scene, twice over, with the game's singletons following the reloaded objects.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/EventConnection.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/FlappyGameManager.h"
#include "game/FlappyScore.h"
#include "game/FlyBehavior.h"
#include "game/GameScripts.h"
#include "qv/core/CoreTypes.h"
#include "tests/support/TestGame.h"
#include "tests/support/TraceBehaviour.h"

namespace Game::gametest {
namespace {

const char* const kScene = R"({"objects": [
    {"name": "Ship", "id": 1, "tag": "FlappyShip", "components": [{"type": "Rigidbody2D"},
        {"type": "CircleCollider2D", "radius": 0.2}, {"type": "FlyBehavior"}]},
    {"name": "Ground", "id": 2, "position": [0, -1, 0],
     "components": [{"type": "BoxCollider2D", "size": [10, 0.5]}]},
    {"name": "Crash", "id": 9, "components": [{"type": "TraceBehaviour", "label": "crash"}]},
    {"name": "Manager", "id": 3, "components": [{"type": "FlappyGameManager"},
        {"type": "FlappyScore"},
        {"type": "FlappyMusic", "onCrash": {"calls": [{"target": {"object": 9}, "method": "Ping"}]}}]},
    {"name": "Spare", "id": 4, "components": [{"type": "FlappyScore"}]}]})";

class PipeGame : public testing::Test {
protected:
    void SetUp() override {
        QV::RegisterAllTypes();
        RegisterGameTypes();
        qvtest::TraceBehaviour::Register();
        qvtest::TraceBehaviour::trace().clear();
        game.Write("Scenes/Flappy.json", kScene);
        ASSERT_TRUE(game.Load({"Flappy"}));
        ASSERT_TRUE(game.Open("Flappy"));
    }
    void TearDown() override { engine::Time::timeScale(1.0f); }
    qvtest::TestGame game;
};

TEST_F(PipeGame, PointsRaiseTheKeptBestScoreAsTheyArrive) {
    engine::Preferences::SetInt("HighScore", 5);
    FlappyScore* score = FlappyScore::instance.get();
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->gameObject()->name, "Manager");  // the spare one did not take over
    struct Step {
        bool five;
        int score;
        int best;
    };
    for (const Step& s : {Step{true, 5, 5}, Step{false, 6, 6}, Step{false, 7, 7}}) {
        if (s.five)
            score->UpdateScorePlusFive();
        else
            score->UpdateScore();
        EXPECT_EQ(score->_score, s.score);
        EXPECT_EQ(engine::Preferences::GetInt("HighScore"), s.best);
    }
}

TEST_F(PipeGame, CrashesEndTheRunAndRestartTheSceneTwice) {
    int loads = 0;
    engine::ScopedConnection loaded = game.host().scenes().sceneLoaded.Subscribe(
        [&](engine::Scene*, engine::LoadSceneMode) { ++loads; });
    const engine::Ref<FlappyGameManager> first = FlappyGameManager::instance;
    ASSERT_TRUE(first);
    auto crashes = [] {
        const auto& t = qvtest::TraceBehaviour::trace();
        return std::count(t.begin(), t.end(), "crash.Ping");
    };
    // Falling onto the ground crashes the ship; three seconds later the scene reloads.
    for (int frame = 0; frame < 60 * 8 && loads < 2; ++frame) game.Step();
    EXPECT_EQ(loads, 2);
    EXPECT_GE(crashes(), 2);
    FlappyGameManager* now = FlappyGameManager::instance.get();
    ASSERT_NE(now, nullptr);
    EXPECT_FALSE(first);  // the reload destroyed it; the new manager took its place
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    // The reloaded ship answers taps; a crashed one does not.
    FlyBehavior* ship = engine::FindFirst<FlyBehavior>();
    ASSERT_NE(ship, nullptr);
    ship->FlyUp();
    EXPECT_FLOAT_EQ(ship->_rb->velocity().y, 1.5f);
    ship->_isBeingDestroyed = true;
    ship->_rb->velocity({0.0f, 0.0f});
    ship->FlyUp();
    EXPECT_FLOAT_EQ(ship->_rb->velocity().y, 0.0f);
}

}  // namespace
}  // namespace Game::gametest
