/*
 * Walks an NPC along paths one frame at a time and checks the events raised, the states passed
 * through and where it ends up. The Walks fixture subscribes to the path events during set-up and
 * collects them as short texts, while Trace steps the game and collects the state changes. A test
 * therefore builds its scene, hands the NPC a path or destination, and then steps. Tests about
 * timing or jumps run their own loops, since they need values from single frames. Unreachable adds
 * a navigation mesh in two separate parts to try destinations without a route.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/EventConnection.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "qv/actionlists/ActionListManager.h"
#include "qv/actionlists/Cutscene.h"
#include "qv/characters/NPC.h"
#include "qv/characters/Paths.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "tests/qv/characters/CharacterFixture.h"

namespace QV {
namespace {

using engine::Vector3;

// Returns the name's raw characters, so the text from EnumName must end in a null and outlive this
// call.
const char* StateName(CharState s) {
    return engine::EnumName(s).data();
}

// A walker traced frame by frame: the path events it raises and the states it passes.
class Walks : public qvtest::CharacterFixture {
protected:
    // The handlers capture this fixture and fill events in the order they are called, so a test
    // can compare the whole sequence at once.
    void SetUp() override {
        CharacterFixture::SetUp();
        connections.push_back(EventManager::OnCharacterSetPath.Subscribe(
            [this](Char*, Paths* p) { events.push_back("set:" + p->gameObject()->name); }));
        connections.push_back(
            EventManager::OnCharacterReachNode.Subscribe([this](Char*, Paths*, int node) {
                events.push_back("reach:" + std::to_string(node));
            }));
        connections.push_back(EventManager::OnCharacterEndPath.Subscribe(
            [this](Char*, Paths* p) { events.push_back("end:" + p->gameObject()->name); }));
    }
    // The events are static and outlast the fixture, so a handler left connected would write into
    // a destroyed object during a later test. Connections that a test adds to the list are dropped
    // here too.
    void TearDown() override {
        for (auto& c : connections) c.Disconnect();
    }

    // A walker at the origin facing +x, and a path object named Route.
    void StartWalker(const std::string& walker, const std::string& route) {
        // Both texts are spliced into a component's fields, so each must be empty or start with a
        // comma. The turn of 90 degrees about y is what makes the walker face +x.
        Start(
            R"({"name": "Walker", "rotation": [0, 90, 0], "components": [{"type": "NPC", "animationEngine": "Legacy")" +
            walker + R"(}]}, {"name": "Route", "components": [{"type": "Paths")" + route + "}]}");
        npc = Get<NPC>("Walker");
        path = Get<Paths>("Route");
    }

    // Steps until the walker has no path and stands still (or the frames run out), noting
    // each new state.
    void Trace(int frames = 600) {
        // Noted before the first step, so a trace begins with the state the walker was in when the
        // path was given.
        states.push_back(StateName(npc->charState));
        for (int i = 0; i < frames; ++i) {
            game.Step();
            if (states.back() != StateName(npc->charState))
                states.push_back(StateName(npc->charState));
            // Both conditions are needed: the path is already gone while the walker slows down,
            // and stopping then would lose the final Idle.
            if (!npc->GetPath() && npc->charState == CharState::Idle) return;
        }
    }

    // Set by StartWalker. Tests that build their own scene set npc themselves and leave path null.
    NPC* npc = nullptr;
    Paths* path = nullptr;
    std::vector<std::string> events;
    std::vector<std::string> states;
    std::vector<engine::EventConnection> connections;
};

TEST_F(Walks, AWalkRaisesItsEventsAndSlowsToAStopAtTheEnd) {
    StartWalker("", R"(, "nodes": [[0, 0, 0], [2, 0, 0], [4, 0, 0]])");
    npc->SetPath(path);
    Trace();
    // Node 0 is where the walker stands, yet it still counts as reached and raises its own event.
    EXPECT_EQ(events, (std::vector<std::string>{"set:Route", "reach:0", "reach:1", "reach:2",
                                                "end:Route"}));
    EXPECT_EQ(states, (std::vector<std::string>{"Idle", "Move", "Decelerate", "Idle"}));
    // Arrival counts within the threshold (0.1 + 1 - 0.8); deceleration carries it a little on.
    EXPECT_NEAR(Position("Walker").x, 4.0f, 0.5f);
    // The finished path is still remembered as the last one, although GetPath is null by now.
    EXPECT_EQ(npc->GetLastPath(), path);
}

TEST_F(Walks, RetroPathfindingStopsDeadOnTheNode) {
    StartWalker(R"(, "retroPathfinding": true)", R"(, "nodes": [[0, 0, 0], [2, 0, 0], [4, 0, 0]])");
    npc->SetPath(path);
    Trace();
    // There is no Decelerate state here, which is why the position can be held to 0.01 of the node
    // and not the 0.5 of an ordinary walk.
    EXPECT_EQ(states, (std::vector<std::string>{"Idle", "Move", "Idle"}));
    EXPECT_LT(glm::length(Position("Walker") - Vector3(4, 0, 0)), 0.01f);
}

TEST_F(Walks, ANodePauseWithAListHoldsForTheDelayThenUntilTheListEnds) {
    // Commands match nodes by position, so only the middle node has a list, found by id 30. Its
    // one action waits 1 second, on top of the path's pause of 2 seconds.
    Start(
        R"({"name": "Walker", "rotation": [0, 90, 0], "components": [{"type": "NPC", "animationEngine": "Legacy", "turnSpeed": -1}]},
             {"name": "AtNode", "id": 30, "components": [{"type": "Cutscene", "actions": [{"type": "CharTestWait", "seconds": 1}]}]},
             {"name": "Route", "components": [{"type": "Paths", "nodePause": 2, "nodes": [[0, 0, 0], [1, 0, 0], [3, 0, 0]],
                 "nodeCommands": [{}, {"cutscene": {"object": 30}, "pausesCharacter": true}, {}]}]})");
    npc = Get<NPC>("Walker");
    auto* list = Get<Cutscene>("AtNode");
    npc->SetPath(Get<Paths>("Route"));
    // -1 means not seen yet. Each time is stored once, on the first frame its condition holds, and
    // the loop ends when the walker leaves.
    float reached = -1.0f;
    float started = -1.0f;
    float left = -1.0f;
    for (int i = 0; i < 600 && left < 0.0f; ++i) {
        game.Step();
        const float now = engine::Time::time();
        // Every node pauses; node 1 also runs its list.
        if (reached < 0.0f && npc->pausePath && npc->GetTargetNode() == 1) reached = now;
        if (started < 0.0f && KickStarter::actionListManager()->IsListRunning(list)) started = now;
        // The target stays 1 during the pause and changes to 2 only when the walker may go on, so
        // the change marks the departure.
        if (reached >= 0.0f && npc->GetTargetNode() == 2) left = now;
    }
    // Without this, times that were never set would be subtracted from each other: -1 less -1 is
    // 0, which says nothing about the pause.
    ASSERT_GE(reached, 0.0f);
    EXPECT_NEAR(started - reached, 2.0f, 0.05f);
    // The delay of 2 seconds and the list's 1 second run one after the other, making 3.
    EXPECT_NEAR(left - reached, 3.0f, 0.1f);
    EXPECT_NEAR(Position("Walker").x, 1.0f, 0.35f);
}

TEST_F(Walks, ALoopWithTeleportToStartJumpsBackAndFacesTheFirstLeg) {
    StartWalker(
        R"(, "turnSpeed": -1)",
        R"(, "pathType": "Loop", "teleportToStart": true, "nodes": [[0, 0, 0], [2, 0, 0], [2, 0, 2]])");
    npc->SetPath(path);
    bool jumped = false;
    Vector3 last = Position("Walker");
    for (int i = 0; i < 300 && !jumped; ++i) {
        game.Step();
        const Vector3 now = Position("Walker");
        // The nodes are at least 2 apart and a frame of walking covers far less than 1, so a
        // longer move can only be the teleport.
        if (glm::length(now - last) > 1.0f) {
            jumped = true;
            EXPECT_NEAR(glm::length(now - Vector3(0, 0, 0)), 0.0f, 0.1f);
            // Checked on the frame of the jump itself: the walker must already face +x, the way
            // from node 0 to node 1.
            EXPECT_NEAR(Object("Walker")->transform()->forward().x, 1.0f, 1e-4f);
        }
        last = now;
    }
    // The position and facing checks run only inside the jump branch, so without this a walk that
    // never jumped would pass them unseen.
    EXPECT_TRUE(jumped);
    // Having landed on node 0, the walker heads for node 1 next, and the loop keeps its path.
    EXPECT_EQ(npc->GetTargetNode(), 1);
    EXPECT_EQ(npc->GetPath(), path);
}

// Two rooms in one grid mesh: the left one (x -3..0) and the right one (x 1..4).
class Unreachable : public Walks {
protected:
    void SetUp() override {
        Walks::SetUp();
        // The mesh has two outlines with a gap from x 0 to 1, so no route joins the rooms.
        Start(R"({"name": "Walker", "components": [{"type": "NPC"}]},
                 {"name": "NavMesh", "id": 10, "components": [{"type": "PolygonCollider2D", "isTrigger": true, "paths": )" +
                  PathsJson(
                      {{{-3, -1}, {0, -1}, {0, 1}, {-3, 1}}, {{1, -1}, {4, -1}, {4, 1}, {1, 1}}}) +
                  R"(}, {"type": "NavigationMesh", "characterEvasion": "None"}]})",
              R"(, "navigationMethod": "AStar2D", "navMesh": {"object": 10})", k2DSettings);
        npc = Get<NPC>("Walker");
        // Moves the walker from the origin, on the left room's edge, to well inside that room.
        npc->Teleport({-2.5f, 0, 0});
    }
};

TEST_F(Unreachable, ANewDestinationWithNoRouteEndsTheWalk) {
    npc->MoveToPoint({-0.5f, 0.5f, 0}, false, true);
    // Ten frames get the walk going while most of the 2 units along x still lie ahead, so walking
    // on would show.
    game.Step(10);
    ASSERT_TRUE(npc->GetPath());
    const float x = Position("Walker").x;
    npc->MoveToPoint({3, 0, 0}, false, true);
    // The path is dropped within the call itself, before another frame runs.
    EXPECT_EQ(npc->GetPath(), nullptr);
    game.Step(120);
    // It slowed where it was told, and did not walk on to its old destination.
    EXPECT_LT(Position("Walker").x, x + 0.5f);
}

TEST_F(Unreachable, ARecalculationWithNoRouteKeepsTheRoute) {
    npc->pathfindUpdateFrequency = 0.2f;
    npc->MoveToPoint({-0.5f, 0.5f, 0}, false, true);
    // The first route is made before the handler is added, so only recalculations are sent to the
    // other room.
    game.Step(2);
    // Handlers may move the destination of a recalculation; here into the other room.
    connections.push_back(EventManager::OnCharacterRecalculatePathfind.Subscribe(
        [](Char*, Vector3& destination) { destination = Vector3(3, 0, 0); }));
    // Gives the 0.2 second interval time to pass. Unlike a new order, a recalculation that finds
    // no route must leave the present path alone.
    game.Step(30);
    ASSERT_TRUE(npc->GetPath());
    game.Step(300);
    // The walker still arrives at its first destination, not at the one the handler put in.
    EXPECT_NEAR(Position("Walker").x, -0.5f, 0.5f);
}

}  // namespace
}  // namespace QV
