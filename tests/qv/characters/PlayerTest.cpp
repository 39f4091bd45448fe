/*
 * Puts a player named Hero into a small JSON scene, calls its methods directly and checks the
 * state, events and log messages that follow. A table covers locking to a path, where the start
 * node, the path type and the movement method together decide the target node or a refusal. The
 * remaining tests cover snapping, jumping, turning, head facing and removal, and step the game
 * just where physics or deletion has to happen first. Objects are looked up by name, so the names
 * in the JSON must match those in the calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/EventConnection.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/CapsuleCollider.h"
#include "engine/physics3d/CharacterController.h"
#include "engine/render/MeshRenderer.h"
#include "qv/characters/Paths.h"
#include "qv/characters/Player.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "tests/qv/characters/CharacterFixture.h"

namespace QV {
namespace {

using engine::Vector3;

// Locking the player to a path: where it starts, where it heads, and when it is refused.
struct LockCase {
    const char* name;
    const char* movement;
    const char* pathType;
    const char* nodes;
    bool canReverse;
    // With None the nearest node is used and the node field below is ignored: NearestIsTheEnd
    // passes 0 but is refused at 2.
    PathSnapping snapping;
    int node;
    bool locked;
    // Read, like the type after it, just when the lock succeeds; the refused cases carry fillers.
    int target;
    QV_PathType typeWhileLocked;
    const char* warning;  // "" for none
    friend void PrintTo(const LockCase& c, std::ostream* os) { *os << c.name; }
};

constexpr const char* kLine = "[[0, 0, 0], [2, 0, 0], [4, 0, 0]]";

class LockedPaths : public qvtest::CharacterFixture,
                    public testing::WithParamInterface<LockCase> {};

TEST_P(LockedPaths, TheStartingNodeDecidesTheTargetOrTheRefusal) {
    const LockCase& c = GetParam();
    // Hero stands about 0.51 from node 2 of kLine at (4, 0, 0) and about 1.97 from node 1, so a
    // nearest-node search there gives 2.
    Start(std::string(
              R"({"name": "Hero", "position": [3.9, 0, 0.5], "components": [{"type": "Player"}]},
             {"name": "Track", "components": [{"type": "Paths", "pathType": ")") +
              c.pathType + R"(", "nodes": )" + c.nodes + "}]}",
          "", std::string(R"(, "movementMethod": ")") + c.movement + "\"");
    auto* hero = Get<Player>("Hero");
    auto* track = Get<Paths>("Track");
    // Taken before the lock, which may overwrite pathType on the path itself.
    const QV_PathType ownType = track->pathType;
    hero->SetLockedPath(track, c.canReverse, c.snapping, c.node);
    EXPECT_EQ(hero->IsLockedToPath(), c.locked);
    EXPECT_EQ(hero->GetPath(), c.locked ? track : nullptr);
    if (c.locked) {
        EXPECT_EQ(hero->GetTargetNode(), c.target);
        EXPECT_EQ(track->pathType, c.typeWhileLocked);
        hero->EndPath();
        EXPECT_FALSE(hero->IsLockedToPath());
        EXPECT_EQ(track->pathType, ownType) << "the path gets its own type back";
    }
    if (*c.warning) {
        EXPECT_EQ(LogCount(engine::LogType::Warning, c.warning), 1);
    } else {
        EXPECT_EQ(LogCount(engine::LogType::Warning, "Cannot lock Player"), 0);
    }
}

// On three nodes, 2 is the end of a ForwardOnly path. TheEndReverses can still lock there because
// it may turn round: the path becomes ReverseOnly and the target is 2 - 1 = 1. With a single node
// there is nothing before the end, so canReverse does not help. FirstPerson gets as far as the
// end-of-path check but may not reverse, while PointAndClick is refused for its movement method
// even from node 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, LockedPaths,
    testing::Values(
        LockCase{"FromTheStart", "Direct", "ForwardOnly", kLine, false, PathSnapping::SnapToStart,
                 0, true, 1, QV_PathType::ForwardOnly, ""},
        LockCase{"NearestIsTheEnd", "Direct", "ForwardOnly", kLine, false, PathSnapping::None, 0,
                 false, 0, QV_PathType::ForwardOnly,
                 "node index 2 is the end of the path, and bi-directional movement is disabled."},
        LockCase{"TheEndReverses", "Direct", "ForwardOnly", kLine, true, PathSnapping::SnapToNode,
                 2, true, 1, QV_PathType::ReverseOnly, ""},
        // A loop has no end: from its last node it heads for the first and stays locked.
        LockCase{"ALoopHasNoEnd", "Direct", "Loop", kLine, false, PathSnapping::SnapToNode, 2, true,
                 0, QV_PathType::Loop, ""},
        LockCase{"ReversingOnlyUnderDirect", "FirstPerson", "ForwardOnly", kLine, true,
                 PathSnapping::SnapToNode, 2, false, 0, QV_PathType::ForwardOnly,
                 "is the end of the path"},
        LockCase{"InvalidNode", "Direct", "ForwardOnly", kLine, false, PathSnapping::SnapToNode, 5,
                 false, 0, QV_PathType::ForwardOnly, "- invalid node index 5"},
        LockCase{"OneNodeEvenReversing", "Direct", "ForwardOnly", "[[1, 0, 0]]", true,
                 PathSnapping::SnapToStart, 0, false, 0, QV_PathType::ForwardOnly,
                 "node index 0 is the end of the path"},
        LockCase{"OnlyWithDirectControl", "PointAndClick", "ForwardOnly", kLine, false,
                 PathSnapping::SnapToStart, 0, false, 0, QV_PathType::ForwardOnly,
                 "Path-constrained player movement is only available with Direct control."}),
    [](const testing::TestParamInfo<LockCase>& info) { return std::string(info.param.name); });

class Players : public qvtest::CharacterFixture {};

TEST_F(Players, SnappingKeepsTheHeightUnlessThePathMovesIt) {
    Start(R"({"name": "Hero", "position": [0, 1, 0], "components": [{"type": "Player"}]},
             {"name": "Track", "components": [{"type": "Paths", "pathType": "Loop",
              "nodes": [[0, 0, 0], [2, 3, 0], [2, 3, 2]]}]})",
          "", R"(, "movementMethod": "Direct")");
    auto* hero = Get<Player>("Hero");
    auto* track = Get<Paths>("Track");
    hero->SetLockedPath(track, false, PathSnapping::SnapToNode, 1);
    // Node 1 is (2, 3, 0): x and z are taken from it and the player's own height of 1 is kept.
    EXPECT_NEAR(glm::length(Position("Hero") - Vector3(2, 1, 0)), 0.0f, 1e-4f);
    // The target, node 2, is at (2, 3, 2). The look direction is level: if the climb from 1 to 3
    // counted, z would be about 0.71.
    EXPECT_NEAR(hero->TransformForward().z, 1.0f, 1e-3f) << "looking at the target node";
    track->affectY = true;
    // Locking again without EndPath has to snap afresh, now to the node's height as well.
    hero->SetLockedPath(track, false, PathSnapping::SnapToNode, 1);
    EXPECT_NEAR(Position("Hero").y, 3.0f, 1e-4f);
}

TEST_F(Players, JumpsNeedABodyAndAreRefusedOnAPath) {
    Start(R"({"name": "Hero", "components": [{"type": "Rigidbody", "isKinematic": true},
                                            {"type": "Player"}]},
             {"name": "Route", "components": [{"type": "Paths", "nodes": [[0, 0, 0], [5, 0, 0]]}]})");
    auto* hero = Get<Player>("Hero");
    int jumps = 0;
    engine::ScopedConnection c =
        EventManager::OnPlayerJump.Subscribe([&jumps](Player*) { ++jumps; });
    hero->SetPath(Get<Paths>("Route"));
    // The path check comes before the body check, so neither the event nor the log message
    // expected further down is produced here.
    EXPECT_FALSE(hero->Jump(false, true));
    EXPECT_FALSE(hero->IsJumping());
    EXPECT_EQ(jumps, 0) << "a jump while walking a path does nothing";
    hero->EndPath();
    EXPECT_FALSE(hero->Jump(false, true));
    EXPECT_EQ(LogCount(engine::LogType::Info,
                       "Hero cannot jump without a non-kinematic Rigidbody component."),
              1);
    EXPECT_EQ(jumps, 1) << "the refusal is still announced";
    EXPECT_FALSE(hero->IsCapableOfJumping());
}

TEST_F(Players, ABodyJumpsOnTheNextPhysicsStep) {
    // Without gravity nothing pulls the body back down, so a height above 0.5 after three steps
    // comes from the jump.
    Start(R"({"name": "Hero", "position": [0, 0.5, 0], "components": [{"type": "CapsuleCollider"},
                 {"type": "Rigidbody", "useGravity": false}, {"type": "Player", "jumpSpeed": 3}]})");
    auto* hero = Get<Player>("Hero");
    ASSERT_TRUE(hero->IsCapableOfJumping());
    ASSERT_TRUE(hero->Jump(false, true));
    // Set by the call itself, before physics has moved the body, so a second jump is refused
    // without a step in between.
    EXPECT_TRUE(hero->IsJumping());
    EXPECT_FALSE(hero->Jump(false, true)) << "not while in the air";
    game.Step(3);
    EXPECT_GT(Position("Hero").y, 0.5f);
}

TEST_F(Players, TankTurningReportsItsOwnTurnValue) {
    Start(R"({"name": "Hero", "components": [{"type": "Player", "turnSpeed": 10}]})");
    auto* hero = Get<Player>("Hero");
    // The turn is the amount times turnSpeed, 0.5 * 10 = 5 degrees, and is applied at once without
    // a step.
    hero->TankTurnRight(0.5f);
    EXPECT_NEAR(hero->TransformForward().x, std::sin(glm::radians(5.0f)), 1e-4f);
    // The forced value is stored but hidden while tank turning lasts; StopTankTurning uncovers it.
    hero->ForceTurnFloat(0.3f);
    EXPECT_FLOAT_EQ(hero->GetTurnFloat(), 0.5f) << "tank turning: its own value";
    hero->StopTankTurning();
    EXPECT_FLOAT_EQ(hero->GetTurnFloat(), 0.3f);
    hero->TankTurnLeft(1.0f);
    EXPECT_FLOAT_EQ(hero->GetTurnFloat(), -1.0f);
}

TEST_F(Players, LockedHotspotHeadTurningClearsHotspotRequestsOnly) {
    Start(R"({"name": "Hero", "components": [{"type": "Player", "lockHotspotHeadTurning": true}]},
             {"name": "Lamp"})");
    auto* hero = Get<Player>("Hero");
    engine::Transform* lamp = Object("Lamp")->transform();
    // The lock goes by the kind of request: this one leaves no facing, while the manual one on the
    // same object goes through.
    hero->SetHeadTurnTarget(lamp, Vector3(0), false, HeadFacing::Hotspot);
    EXPECT_EQ(hero->headFacing, HeadFacing::None);
    hero->SetHeadTurnTarget(lamp, Vector3(0, 1, 0), false, HeadFacing::Manual);
    EXPECT_EQ(hero->headFacing, HeadFacing::Manual);
    EXPECT_EQ(hero->headTurnTarget.get(), lamp);
}

TEST_F(Players, RemovingAPlayerHidesItAndMakesItsCollidersTriggers) {
    Start(R"({"name": "Hero", "components": [{"type": "CharacterController"}, {"type": "Player"}],
              "children": [{"name": "Body", "components": [{"type": "MeshRenderer"}, {"type": "CapsuleCollider"}]}]})");
    auto* hero = Get<Player>("Hero");
    auto* body = Object("Body");
    std::vector<Player*> removed;
    engine::ScopedConnection c =
        EventManager::OnPlayerRemove.Subscribe([&removed](Player* p) { removed.push_back(p); });
    // Hide and Show are tried first and end with the renderer on, so that finding it off later is
    // the work of RemoveFromScene.
    hero->Hide();
    EXPECT_FALSE(body->GetComponent<engine::MeshRenderer>()->enabled());
    hero->Show();
    EXPECT_TRUE(body->GetComponent<engine::MeshRenderer>()->enabled());
    hero->RemoveFromScene(false);
    EXPECT_EQ(removed, std::vector<Player*>{hero});
    EXPECT_FALSE(body->GetComponent<engine::MeshRenderer>()->enabled());
    EXPECT_TRUE(body->GetComponent<engine::CapsuleCollider>()->isTrigger);
    EXPECT_FALSE(Object("Hero")->GetComponent<engine::CharacterController>()->isTrigger);
    ASSERT_NE(Object("Hero"), nullptr) << "gone only at the scene change's deletion";
    // Deletion needs the game to step. Afterwards hero and body point at deleted objects, so the
    // last check looks the player up by name.
    game.Step(2);
    EXPECT_EQ(Object("Hero"), nullptr);
}

}  // namespace
}  // namespace QV
