/*
 * Tests routes over a baked navigation mesh and the way a character shares its movement with its
 * agent. StartRoom has to run first in each test, since it builds the room and fills the pointers
 * that the rest uses. The route tests then ask the navigation engine directly through Find and
 * compare the answer with the mesh's own path or with the known edge of the floor. The walking
 * tests send the character off with MoveToPoint, step frames, and watch its motion control, the
 * agent's switches and its position.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "qv/characters/NPC.h"
#include "qv/characters/NavigationManager.h"
#include "qv/characters/navigation/AgentMovementIntegration.h"
#include "qv/characters/navigation/NavigationEngine_AgentNavigation.h"
#include "qv/core/KickStarter.h"
#include "qv/core/StateHandler.h"
#include "tests/qv/characters/CharacterFixture.h"

namespace QV {
namespace {

using engine::Vector3;
using Route = std::vector<Vector3>;

// A 10 x 10 floor (walkable to 4.4 from its centre) with a tall 2 x 2 crate in the middle,
// baked for agents, and a walker beside it.
class AgentRoutes : public qvtest::CharacterFixture {
protected:
    // The argument is spliced into the integration component as further JSON members, so it must
    // be empty or begin with a comma. The floor's centre lies at -0.1 with a height of 0.2, which
    // puts its top at y = 0.
    void StartRoom(const std::string& integration = "") {
        Start(
            R"({"name": "Floor", "position": [0, -0.1, 0], "components": [{"type": "BoxCollider", "size": [10, 0.2, 10]}]},
                 {"name": "Crate", "position": [0, 1.5, 0], "components": [{"type": "BoxCollider", "size": [2, 3, 2]}]},
                 {"name": "Surface", "components": [{"type": "NavMeshSurface"}]},
                 {"name": "Walker", "position": [-3, 0, 0], "components": [{"type": "NavMeshAgent", "speed": 2},
                   {"type": "NPC", "animationEngine": "Legacy"}, {"type": "AgentMovementIntegration")" +
            integration + "}]}");
        // The cast gives null if the scene runs on another navigation engine, and the check after
        // it reports that.
        engine_ = dynamic_cast<NavigationEngine_AgentNavigation*>(
            KickStarter::navigationManager()->navigationEngine.get());
        ASSERT_NE(engine_, nullptr);
        walker = Get<NPC>("Walker");
        agent = Get<engine::NavMeshAgent>("Walker");
        integration_ = Get<AgentMovementIntegration>("Walker");
    }
    Route Find(Vector3 from, Vector3 to) { return engine_->GetPointsArray(from, to, nullptr); }
    // Height is ignored and the bounds are strict, so a point exactly on the crate's side counts
    // as outside.
    static bool InCrate(const Vector3& p) { return std::fabs(p.x) < 1.0f && std::fabs(p.z) < 1.0f; }

    NavigationEngine_AgentNavigation* engine_ = nullptr;
    NPC* walker = nullptr;
    engine::NavMeshAgent* agent = nullptr;
    AgentMovementIntegration* integration_ = nullptr;
};

TEST_F(AgentRoutes, TheRouteIsThePathsCornersAfterTheStart) {
    StartRoom();
    engine::NavMeshPath path;
    const Vector3 from(-3, 0.05f, 0);
    ASSERT_TRUE(engine::NavMesh::CalculatePath(from, {3, 0, 0}, engine::NavMesh::AllAreas, path));
    // Start and end lie on opposite sides of the crate, so a path round it has at least one corner
    // between them. Two corners would be a straight line through it.
    ASSERT_GE(path.corners.size(), 3u);
    // The first corner is where the walker already stands, so the route leaves it out. The
    // expected route comes from the mesh itself and holds no baked coordinates.
    EXPECT_EQ(Find(from, {3, 0, 0}), Route(path.corners.begin() + 1, path.corners.end()));
    EXPECT_EQ(LogCount(engine::LogType::Warning, "No path could be calculated"), 0);
}

TEST_F(AgentRoutes, AStartBesideTheSurfacesHeightIsNotItsOwnFirstWaypoint) {
    StartRoom();
    // The floor is baked a little above its top: a start on it, under or over the baked
    // height is the same point of the ground.
    for (const float height : {0.0f, 0.05f, 0.12f, -0.03f}) {
        const Vector3 from(-3, height, 0);
        engine::NavMeshPath path;
        ASSERT_TRUE(
            engine::NavMesh::CalculatePath(from, {3, 0, 0}, engine::NavMesh::AllAreas, path));
        ASSERT_GE(path.corners.size(), 3u);
        const Route route = Find(from, {3, 0, 0});
        ASSERT_FALSE(route.empty()) << height;
        // Only the distance over the ground counts. A first waypoint that differs from the start
        // merely in height would measure nearly zero here and send the walker nowhere.
        EXPECT_GT(std::hypot(route.front().x - from.x, route.front().z - from.z), 0.5f) << height;
        EXPECT_EQ(route, Route(path.corners.begin() + 1, path.corners.end())) << height;
    }
}

TEST_F(AgentRoutes, EndsOffTheMeshAreSampledOntoItElseTheSearchIsWarnedAbout) {
    StartRoom();
    // Just off the floor's edge at both ends: both are moved onto it.
    const Route sampled = Find({-4.8f, 0, -3}, {4.8f, 0, -3});
    ASSERT_FALSE(sampled.empty());
    // The target at 4.8 is off the mesh, so the route ends on the walkable edge at 4.4.
    EXPECT_NEAR(sampled.back().x, 4.4f, 0.1f);
    EXPECT_EQ(LogCount(engine::LogType::Warning, "No path could be calculated"), 0);

    // Far off the floor's box: moved onto the floor's nearest edge.
    const Route far = Find({-4.8f, 0, -3}, {30, 0, -3});
    ASSERT_FALSE(far.empty());
    EXPECT_NEAR(far.back().x, 4.4f, 0.1f);
    EXPECT_NEAR(far.back().z, -3.0f, 0.1f);
    EXPECT_EQ(LogCount(engine::LogType::Warning, "No path could be calculated"), 0);

    // Far above the floor, and so close together that no sample reaches it.
    EXPECT_TRUE(Find({0, 50, 0}, {0.5f, 50, 0}).empty());
    // The warning prints two decimals, and its coordinates set it apart from the next one, so each
    // message is counted by itself and must occur exactly once.
    EXPECT_EQ(LogCount(engine::LogType::Warning,
                       "No path could be calculated between (0.00, 50.00, 0.00) and (0.50, 50.00, "
                       "0.00)"),
              1);
    // Under 0.001 apart: no sampling at all.
    EXPECT_TRUE(Find({-4.8f, 0, -3}, {-4.8f, 0, -3.0005f}).empty());
    // The ends differ by 0.0005, which the message rounds away, so both points read the same in
    // the log.
    EXPECT_EQ(LogCount(engine::LogType::Warning,
                       "No path could be calculated between (-4.80, 0.00, -3.00) and (-4.80, 0.00, "
                       "-3.00)"),
              1);
}

TEST_F(AgentRoutes, TheAgentWalksTheCharacterRoundTheCrate) {
    StartRoom();
    // The work is split: the agent moves the character and the framework turns it, so the agent's
    // own turning must be off.
    EXPECT_EQ(walker->GetMotionControl(), MotionControl::JustTurning);
    EXPECT_FALSE(agent->updateRotation) << "the framework turns the character";
    walker->MoveToPoint({3, 0, 0}, false, true);
    ASSERT_NE(walker->GetPath(), nullptr);
    // The walk is over when the path is gone. The limit of 600 frames ends the loop if the walker
    // gets stuck, and the check after it then fails.
    for (int frame = 0; frame < 600 && walker->GetPath(); ++frame) {
        game.Step();
        // This is checked on each frame, because a walker that cut through the crate could still
        // arrive at the right place.
        ASSERT_FALSE(InCrate(Position("Walker"))) << "frame " << frame;
    }
    EXPECT_EQ(walker->GetPath(), nullptr);
    EXPECT_LT(glm::length(Position("Walker") - Vector3(3, 0.05f, 0)), 0.3f);
}

TEST_F(AgentRoutes, TheAgentTurnsAndTakesTheLastNodeWhenTheFrameworkDoesNotTurn) {
    StartRoom(R"(, "useQVForTurning": false)");
    // With the agent doing both moving and turning, nothing is left to the framework and the
    // control becomes Manual.
    EXPECT_EQ(walker->GetMotionControl(), MotionControl::Manual);
    EXPECT_TRUE(agent->updateRotation);
    walker->MoveToPoint({3, 0, 0}, false, true);
    ASSERT_NE(walker->GetPath(), nullptr);
    EXPECT_EQ(walker->GetPath()->nodes.size(), 2u) << "reduced to where it stands and the end";
    // The target is the far end and not the first corner, since the agent finds its own way round
    // the crate.
    EXPECT_NEAR(walker->GetTargetPosition(true).x, 3.0f, 0.1f);
}

// The squared speed sets the rank in these cases: 0 gives the top value of 99, 9 gives 90, and 150
// is beyond the range and stops at 0. The last velocity overflows a float when squared and must
// still end at 0.
TEST_F(AgentRoutes, FasterAgentsGetLowerAvoidancePriorities) {
    StartRoom(R"(, "autoSetAvoidanceFromSpeed": true)");
    struct Case {
        Vector3 velocity;
        int priority;
    };
    for (const Case& c : {Case{{std::sqrt(150.0f), 0, 0}, 0}, Case{{0, 0, 0}, 99},
                          Case{{3, 0, 0}, 90}, Case{{1e20f, 0, 0}, 0}}) {
        agent->velocity(c.velocity);
        // Update is called directly, so no frame runs in which the agent could replace the
        // velocity just set.
        integration_->Update();
        EXPECT_EQ(agent->avoidancePriority(), c.priority) << c.velocity.x;
    }
}

TEST_F(AgentRoutes, WithDisableDuringGameplayOnlyCutscenesUseTheAgent) {
    StartRoom(R"(, "disableDuringGameplay": true)");
    // The scene start runs as a cutscene until its last frame.
    for (int i = 0; i < 10 && KickStarter::stateHandler()->gameState() != GameState::Normal; ++i)
        game.Step();
    // The loop above gives up after ten frames, so the state is checked before anything relies on
    // ordinary play.
    ASSERT_EQ(KickStarter::stateHandler()->gameState(), GameState::Normal);
    walker->MoveToPoint({-3, 0, 3}, false, true);
    // One frame lets the integration see the state and hand the movement over; the same is done
    // after the switch to a cutscene.
    game.Step();
    EXPECT_FALSE(agent->enabled());
    EXPECT_EQ(walker->GetMotionControl(), MotionControl::Automatic);
    // The position is taken after the handover, so the gain in z belongs to the mover under test
    // alone.
    const Vector3 before = Position("Walker");
    game.Step(10);
    EXPECT_GT(Position("Walker").z, before.z) << "the framework moves it";

    KickStarter::stateHandler()->EnforceCutsceneMode(true);
    game.Step();
    EXPECT_TRUE(agent->enabled());
    EXPECT_EQ(walker->GetMotionControl(), MotionControl::JustTurning);
    const Vector3 during = Position("Walker");
    game.Step(10);
    EXPECT_GT(Position("Walker").z, during.z) << "the agent moves it";
}

TEST_F(AgentRoutes, ATeleportWarpsTheAgent) {
    StartRoom();
    walker->Teleport({3, 0, 3});
    EXPECT_TRUE(agent->isOnNavMesh());
    // The character ends up on the baked surface at about 0.05, while the integration keeps the
    // point as it was asked for, at height 0.
    EXPECT_NEAR(glm::length(Position("Walker") - Vector3(3, 0.05f, 3)), 0.0f, 0.06f);
    EXPECT_EQ(integration_->targetPosition, Vector3(3, 0, 3)) << "where it was sent";
}

// Targets ever farther off: each is sampled near the floor at once, so a run that would take
// minutes (or never end) is caught in a child process by its alarm.
TEST_F(AgentRoutes, ATargetFarOffTheMeshIsSampledAtOnceWhereverItLies) {
    StartRoom();
    // The block runs in a child process, whose failed checks would not reach this one. Each result
    // is therefore folded into a flag and the exit code tells the outcome. If the alarm goes off,
    // the child dies by a signal, which does not count as an exit with code 0.
    EXPECT_EXIT(
        {
            ::alarm(60);
            bool edges = true;
            for (const float far : {1e6f, 1e29f}) {
                // The larger distance overflows a float when squared, so a search that compares
                // squared lengths or widens step by step is put to the test.
                const Route route = Find({-4.8f, 0, -3}, {far, 0, -3});
                // However far off the target lies, the route must end at the floor's nearest edge,
                // x = 4.4 at the start's own z of -3.
                edges = edges && !route.empty() && std::fabs(route.back().x - 4.4f) < 0.1f &&
                        std::fabs(route.back().z + 3.0f) < 0.1f;
            }
            walker->MoveToPoint({1e29f, 0, 1e29f}, false, true);
            const bool walks = walker->GetPath() != nullptr;
            game.Step(30);
            const Vector3 at = Position("Walker");
            const bool onFloor = std::fabs(at.x) < 5.0f && std::fabs(at.z) < 5.0f;
            const bool quiet =
                LogCount(engine::LogType::Warning, "No path could be calculated") == 0;
            ::_exit(edges && walks && onFloor && quiet ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace QV
