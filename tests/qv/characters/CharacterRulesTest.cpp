/*
 * Checks rules that characters keep at the edges: when an animation engine is kept or replaced,
 * how bad points and paths are refused, how bodies pass a navigation mesh, and how a player halts
 * when a scene is left. Each test starts its own JSON scene through the fixture, acts on the
 * components directly and steps the game where the rule is applied during an update. Refusals are
 * observed in two ways, by the warning logged and by the earlier state still being in place.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/Cutscene.h"
#include "qv/characters/NPC.h"
#include "qv/characters/Paths.h"
#include "qv/characters/Player.h"
#include "qv/characters/animation/AnimEngine.h"
#include "qv/core/KickStarter.h"
#include "qv/core/StateHandler.h"
#include "qv/scenes/SceneChanger.h"
#include "tests/qv/characters/CharacterFixture.h"

namespace QV {
namespace {

using engine::Vector3;

// An engine that counts what the character and the base class ask of it.
class CountingEngine : public AnimEngine {
public:
    // Declarations show whether an engine was set up again, and idles show which calls the base
    // class turns into idling.
    int declared = 0;
    int idles = 0;
    // Passes the call on first, so that the base class still does its own set-up and the engine
    // behaves like a real one.
    void Declare(Char* c) override {
        AnimEngine::Declare(c);
        ++declared;
    }
    void PlayIdle() override { ++idles; }
    // Only the base class's fields are reflected; the counters are test bookkeeping and stay out
    // of it.
    template <class V>
    void Reflect(V& v) {
        QV_BASE(AnimEngine);
    }
};

class CharacterRules : public qvtest::CharacterFixture {
protected:
    void SetUp() override {
        CharacterFixture::SetUp();
        // SetUp runs before every test, but the type registry is shared by the whole process. The
        // static initialiser makes the registration happen once.
        static const bool once = [] {
            engine::TypeRegistry::Register<CountingEngine>("CountingEngine");
            return true;
        }();
        (void)once;
    }
};

TEST_F(CharacterRules, AnEngineStaysOnlyWhileItsClassNameMatchesExactly) {
    Start(
        R"({"name": "Walker", "components": [{"type": "NPC", "animationEngine": "Custom", "customAnimationClass": "CountingEngine"}]})");
    NPC* npc = Get<NPC>("Walker");
    auto* engine = dynamic_cast<CountingEngine*>(npc->GetAnimEngine());
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(engine->declared, 1);
    EXPECT_EQ(engine->character.get(), npc);
    // Asking again for the same kind and class name keeps the instance. A rebuild would lose
    // whatever state the engine holds.
    npc->SetAnimEngine(AnimationEngine::Custom, "CountingEngine");
    EXPECT_EQ(npc->GetAnimEngine(), engine);
    // The character starts idle; the base plays idle for jumps and turns.
    const int idles = engine->idles;
    // How often the start-up plays idle is not fixed here, so the count is taken as a baseline and
    // only the three calls below are measured against it.
    EXPECT_GE(idles, 1);
    engine->PlayJump();
    engine->PlayTurnLeft();
    engine->PlayTurnRight();
    EXPECT_EQ(engine->idles, idles + 3);
    EXPECT_EQ(engine->ActionCharAnimRun(nullptr), 0.0f);

    // A near miss makes a new engine; a name of no engine (or of no engine class) gives none.
    npc->SetAnimEngine(AnimationEngine::StateMachine);
    // The swap has replaced the counting engine, so the engine pointer is not used from here on.
    EXPECT_EQ(npc->animEngine->ClassName(), "AnimEngine_StateMachine");
    EXPECT_EQ(npc->animEngine->turningStyle, TurningStyle::RootMotion);
    // The first name differs from the registered one only in its capitals. Both leave the
    // character with no engine at all rather than with the previous one.
    for (const char* name : {"countingengine", "Hotspot"}) {
        npc->SetAnimEngine(AnimationEngine::Custom, name);
        EXPECT_EQ(npc->animEngine, nullptr) << name;
    }
    // The sprite-atlas engine has no kind of its own: only its class name reaches it.
    npc->SetAnimEngine(AnimationEngine::Custom, "AnimEngine_SpriteAtlas");
    ASSERT_NE(npc->animEngine, nullptr);
    EXPECT_TRUE(npc->animEngine->isSpriteBased);
    // Covers every swap so far: a name that yields no engine is not logged as an error.
    EXPECT_EQ(game.log().Count(engine::LogType::Error), 0);
    // Sprite engines turn linearly; the parameter-driven one stops the frames flipping.
    npc->frameFlipping = QV_2DFrameFlipping::LeftMirrorsRight;
    npc->SetAnimEngine(AnimationEngine::SpritesNativeComplex);
    EXPECT_TRUE(npc->animEngine->isSpriteBased);
    EXPECT_EQ(npc->animEngine->turningStyle, TurningStyle::Linear);
    EXPECT_EQ(npc->frameFlipping, QV_2DFrameFlipping::None);
}

TEST_F(CharacterRules, PointsThatAreNotNumbersAreLoggedAndSkipped) {
    Start(R"({"name": "Walker", "components": [{"type": "NPC"}]},
             {"name": "Route", "components": [{"type": "Paths", "nodes": [[0, 0, 0], [3, 0, 0]]}]})");
    NPC* npc = Get<NPC>("Walker");
    npc->SetPath(Get<Paths>("Route"));
    const float nan = std::nanf("");
    npc->MoveToPoint({nan, 0, 0}, false, true);
    // One bad point spoils the whole list: the valid first point is not walked to, and Route stays
    // the current path.
    npc->MoveAlongPoints({{1, 1, 0}, {0, nan, 0}}, false);
    npc->Teleport({0, 0, nan});
    npc->SetLookDirection({nan, 0, 1});
    EXPECT_EQ(npc->GetPath(), Get<Paths>("Route"));
    EXPECT_EQ(LogCount(engine::LogType::Warning, "not a number"), 3);
    // A NaN that had slipped into the movement state would reach the position within these frames.
    game.Step(5);
    EXPECT_TRUE(std::isfinite(Position("Walker").x));
    // A path without nodes is refused.
    Paths* empty = Get<Paths>("Walker");
    empty->nodes.clear();
    npc->SetPath(empty);
    EXPECT_EQ(LogCount(engine::LogType::Warning,
                       "Cannot follow the path Walker because it has no nodes."),
              1);
    EXPECT_EQ(npc->GetPath(), Get<Paths>("Route"));
    // A path target that names no node is reported, and the character keeps its path.
    npc->targetNode = 7;
    game.Step();
    EXPECT_EQ(LogCount(engine::LogType::Warning,
                       "Invalid node target - cannot update pathfinding on Walker"),
              1);
    EXPECT_EQ(npc->GetPath(), Get<Paths>("Route"));
}

TEST_F(CharacterRules, ANavigationMeshLetsBodiesThroughItsCollider) {
    // The mesh's box has its top at y = 0 and the floor's top is at y = -5. A ball of radius 0.5
    // would rest at 0.5 on the mesh but comes to rest at -4.5 on the floor.
    Start(
        R"({"name": "Mesh", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [10, 1, 10]}, {"type": "NavigationMesh"}]},
             {"name": "Floor", "position": [0, -5.5, 0], "components": [{"type": "BoxCollider", "size": [10, 1, 10]}]},
             {"name": "Ball", "position": [0, 2, 0], "components": [{"type": "SphereCollider"}, {"type": "Rigidbody"}]})");
    // Called once the scene exists, since it works on the colliders that are there, and before the
    // ball has had time to fall.
    KickStarter::stateHandler()->IgnoreNavMeshCollisions();
    game.Step(150);
    // Through the mesh, onto the floor below it.
    EXPECT_NEAR(Position("Ball").y, -4.5f, 0.1f);
}

TEST_F(CharacterRules, LeavingASceneAtOnceHaltsThePlayer) {
    Start(R"({"name": "Hero", "components": [{"type": "Player"}]},
             {"name": "Route", "components": [{"type": "Paths", "nodes": [[0, 0, 0], [3, 0, 0]]}]})");
    auto* hero = Get<Player>("Hero");
    KickStarter::player(hero);
    ASSERT_EQ(KickStarter::player(), hero);
    hero->SetPath(Get<Paths>("Route"));
    // Given a speed by hand, so that the zero below is the work of the exit and not the starting
    // value.
    hero->moveSpeed = 1.0f;
    KickStarter::sceneChanger()->PrepareSceneForExit(true, false, false);
    // No frame is stepped in between: path and speed are gone as soon as the call returns.
    EXPECT_EQ(hero->GetPath(), nullptr);
    EXPECT_EQ(hero->moveSpeed, 0.0f);
}

}  // namespace
}  // namespace QV
