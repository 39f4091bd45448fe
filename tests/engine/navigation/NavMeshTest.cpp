/*
 * Checks the walking mesh baked from a small scene of box colliders: routes, nearest points,
 * straight casts and agents moving over it. The fixture opens the scene before each test and
 * expects its surface to hold a mesh already. The static queries name no surface, so a test that
 * rebuilds the surface sees their answers change with it. Agents are driven in two ways, by frames
 * that follow a destination and by direct moves and warps. Expected positions allow for the voxel
 * rounding of the mesh's edges, while values derived from a returned position are held to a much
 * tighter tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics3d/BoxCollider.h"
#include "tests/support/TestGame.h"

namespace engine {
namespace {

// A 10 x 10 floor whose top is at y = 0 with a 2 x 2 crate in the middle, too tall to stand
// on, on layer 0, and a separate island at x 20 on layer 3; agents of radius 0.5 keep about
// 0.5 from every edge (the voxels round the floor's edge to 4.4).
class NavMeshes : public testing::Test {
protected:
    void SetUp() override {
        // The floor's centre at -0.1 and height of 0.2 put its top at 0, and the crate's centre at
        // 1.5 and height of 3 stand it on that top.
        game.Write("Scenes/Main.json", R"({"objects": [
            {"name": "Floor", "position": [0, -0.1, 0],
             "components": [{"type": "BoxCollider", "size": [10, 0.2, 10]}]},
            {"name": "Crate", "position": [0, 1.5, 0],
             "components": [{"type": "BoxCollider", "size": [2, 3, 2]}]},
            {"name": "Island", "layer": 3, "position": [20, -0.1, 0],
             "components": [{"type": "BoxCollider", "size": [3, 0.2, 3]}]},
            {"name": "Surface", "components": [{"type": "NavMeshSurface"}]}]})");
        ASSERT_TRUE(game.Load({"Main"}));
        ASSERT_TRUE(game.Open("Main"));
        surface = GameObject::Find("Surface")->GetComponent<NavMeshSurface>();
        ASSERT_TRUE(surface && surface->Data());
    }

    // Whether the segment passes over the crate's footprint.
    static bool CrossesCrate(Vector3 a, Vector3 b) {
        // Tests 101 points, both ends included; over a leg of 6 units they are 0.06 apart. The
        // comparisons are strict, so a leg that just touches the footprint's border does not count
        // as crossing.
        for (int i = 0; i <= 100; ++i) {
            const Vector3 p = a + (b - a) * (static_cast<float>(i) / 100.0f);
            if (std::fabs(p.x) < 1.0f && std::fabs(p.z) < 1.0f) return true;
        }
        return false;
    }

    // Makes a walker at `at`. The position is set before the component is added, so the agent
    // already stands there when it first looks for the mesh.
    NavMeshAgent* Agent(Vector3 at) {
        GameObject* object = game.host().CreateGameObject("Walker");
        object->transform()->position(at);
        return object->AddComponent<NavMeshAgent>();
    }

    qvtest::TestGame game;
    NavMeshSurface* surface = nullptr;
};

TEST_F(NavMeshes, RoutesGoRoundTheCrateAndPartialRoutesCountAsFound) {
    NavMeshPath path;
    // The straight line between these ends runs through the crate, so the route needs at least one
    // bend: start, bend and end make three corners.
    ASSERT_TRUE(NavMesh::CalculatePath({-3, 0, 0}, {3, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_NEAR(path.corners.front().x, -3.0f, 0.05f) << "the first corner is the start";
    EXPECT_NEAR(glm::length(path.corners.back() - Vector3(3, 0, 0)), 0.0f, 0.1f);
    for (size_t i = 1; i < path.corners.size(); ++i) {
        EXPECT_FALSE(CrossesCrate(path.corners[i - 1], path.corners[i])) << "leg " << i;
    }

    // The island is part of the mesh (all layers) but not reachable: a partial route to the
    // floor's edge nearest it.
    ASSERT_TRUE(NavMesh::CalculatePath({-3, 0, 0}, {20, 0, 0}, NavMesh::AllAreas, path));
    // The call returned true although the target was not reached; only the status tells a partial
    // route from a complete one.
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    EXPECT_NEAR(path.corners.back().x, 4.4f, 0.15f);

    // Ends off the mesh: no route.
    EXPECT_FALSE(NavMesh::CalculatePath({-3, 0, 0}, {0, 0, 0}, NavMesh::AllAreas, path))
        << "the target is inside the crate";
    // The same path object still held the partial route, so this also shows that a failed call
    // empties the old corners.
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.corners.empty());
    // x = -8 lies 3 beyond the floor's edge at -5, too far to be drawn onto the mesh.
    EXPECT_FALSE(NavMesh::CalculatePath({-8, 0, 0}, {3, 0, 0}, NavMesh::AllAreas, path))
        << "the start is off the floor";
    // An area mask of 0 admits no ground, so even ends that were joined above have no route.
    EXPECT_FALSE(NavMesh::CalculatePath({-3, 0, 0}, {3, 0, 0}, 0, path)) << "no areas";
}

TEST_F(NavMeshes, SamplingChecksTheTrueDistance) {
    // One point to sample; `nearest` is read only when `found` is true.
    struct Case {
        Vector3 at;
        float maxDistance;
        bool found;
        Vector3 nearest;
        const char* what;
    };
    // With the edge at 4.4, z = 5.2 is 0.8 away and within a reach of 1, while z = 6 is 1.6 away
    // and out of it. The two corner rows ask about the same point, so only the reach decides
    // between them.
    const Case cases[] = {
        {{2, 0.5f, 3}, 1.0f, true, {2, 0, 3}, "above the floor"},
        {{-3, 0, 5.2f}, 1.0f, true, {-3, 0, 4.4f}, "beyond an edge, within reach"},
        {{-3, 0, 6}, 1.0f, false, {}, "beyond an edge, out of reach"},
        // Within the search box on both axes, but 1.27 away along the diagonal.
        {{5.3f, 0, 5.3f}, 1.0f, false, {}, "off a corner, inside the box only"},
        {{5.3f, 0, 5.3f}, 1.4f, true, {4.4f, 0, 4.4f}, "off a corner, within reach"},
    };
    for (const Case& c : cases) {
        NavMeshHit hit;
        ASSERT_EQ(NavMesh::SamplePosition(c.at, hit, c.maxDistance, NavMesh::AllAreas), c.found)
            << c.what;
        EXPECT_EQ(hit.hit, c.found) << c.what;
        if (c.found) {
            // The expected point is the ideal one, so the tolerance has to cover the voxel
            // rounding of the edge.
            EXPECT_NEAR(glm::length(hit.position - c.nearest), 0.0f, 0.15f) << c.what;
            // Measured to the point actually returned, so rounding of the mesh plays no part and
            // the tolerance can be small. For the point above the floor the distance includes the
            // height of 0.5.
            EXPECT_NEAR(hit.distance, glm::length(hit.position - c.at), 1e-4f) << c.what;
        }
    }
}

TEST_F(NavMeshes, CastsStopWhereTheWalkLeavesTheMesh) {
    NavMeshHit hit;
    // True means the cast was blocked, not that it arrived. The crate's side at -1 less the agent
    // radius of 0.5 gives the stop at -1.5.
    EXPECT_TRUE(NavMesh::Raycast({-3, 0, 0}, {3, 0, 0}, hit, NavMesh::AllAreas));
    EXPECT_TRUE(hit.hit);
    EXPECT_NEAR(hit.position.x, -1.5f, 0.15f) << "stopped at the crate's eroded edge";
    // At z = 3 the line passes clear of the crate's widened edge at about 1.5, so nothing blocks
    // it and the reported position is the end asked for.
    EXPECT_FALSE(NavMesh::Raycast({-3, 0, 3}, {3, 0, 3}, hit, NavMesh::AllAreas));
    EXPECT_FALSE(hit.hit);
    EXPECT_NEAR(hit.position.x, 3.0f, 1e-4f);
    EXPECT_TRUE(NavMesh::Raycast({-8, 0, 0}, {3, 0, 0}, hit, NavMesh::AllAreas));
    // Compared exactly, since the start is handed back as given and not moved to the mesh.
    EXPECT_EQ(hit.position, Vector3(-8, 0, 0)) << "off the mesh: blocked where it starts";
}

TEST_F(NavMeshes, ALayerMaskLeavesOutOtherGeometry) {
    // The crate goes to a layer outside the mask, leaving only the floor on layer 0. The surface
    // is then built again so that the mesh reflects both changes.
    GameObject::Find("Crate")->layer = 5;
    surface->layerMask = 1 << 0;
    ASSERT_TRUE(surface->BuildNavMesh());
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-3, 0, 0}, {3, 0, 0}, NavMesh::AllAreas, path));
    // With nothing in the way the route is just its start and its end.
    EXPECT_EQ(path.corners.size(), 2u) << "the crate is no longer baked";
    EXPECT_FALSE(NavMesh::CalculatePath({-3, 0, 0}, {20, 0, 0}, NavMesh::AllAreas, path))
        << "the island's layer is left out";
    // No object is on layer 7, so the build has nothing to work from. It must report failure, drop
    // the earlier mesh rather than keep answering from it, and log a warning.
    surface->layerMask = 1 << 7;
    EXPECT_FALSE(surface->BuildNavMesh());
    EXPECT_EQ(surface->Data(), nullptr);
    EXPECT_EQ(game.log().entries().back().type, LogType::Warning);
}

TEST_F(NavMeshes, AnAgentWalksRoundTheCrateAndStopsShort) {
    // Starts 0.3 above the floor to show that the agent is brought down onto the mesh.
    NavMeshAgent* agent = Agent({-3, 0.3f, 0});
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_NEAR(agent->transform()->position().y, 0.0f, 0.1f) << "stood on the mesh";
    agent->stoppingDistance = 0.5f;
    ASSERT_TRUE(agent->SetDestination({3, 0, 0}));
    EXPECT_TRUE(agent->hasPath());
    float fastest = 0.0f;
    Vector3 before = agent->transform()->position();
    // Arrival clears the path and ends the loop. The limit of 600 frames keeps an agent that gets
    // stuck from hanging the test; the distance check after the loop would then fail.
    for (int frame = 0; frame < 600 && agent->hasPath(); ++frame) {
        game.Step();
        const Vector3 now = agent->transform()->position();
        // Checks the agent's centre on each frame, because a route that avoids the crate does not
        // by itself prove that the walk does.
        EXPECT_FALSE(std::fabs(now.x) < 1.0f && std::fabs(now.z) < 1.0f) << "frame " << frame;
        fastest = std::max(fastest, glm::length(agent->velocity()));
        // After the loop this holds the place where the agent stopped, the reference for both the
        // stopping distance and the check for drift.
        before = now;
    }
    EXPECT_NEAR(fastest, agent->speed, 0.05f);
    // The agent ends its walk the stopping distance of 0.5 short of the target.
    EXPECT_NEAR(glm::length(before - Vector3(3, 0, 0)), 0.5f, 0.1f);
    game.Step(5);
    EXPECT_EQ(agent->velocity(), Vector3(0.0f));
    EXPECT_NEAR(glm::length(agent->transform()->position() - before), 0.0f, 1e-4f);
    // Either sign passes: more than half of the facing must lie along x, the main direction of the
    // walk.
    EXPECT_GT(std::fabs(agent->transform()->forward().x), 0.5f) << "turned toward its walk";
}

TEST_F(NavMeshes, AgentsAreWarpedPushedAndSwitchedOff) {
    NavMeshAgent* agent = Agent({-3, 0, 0});
    // Priorities are held to 0..99, so 150 becomes 99 and -4 becomes 0.
    agent->avoidancePriority(150);
    EXPECT_EQ(agent->avoidancePriority(), 99);
    agent->avoidancePriority(-4);
    EXPECT_EQ(agent->avoidancePriority(), 0);

    // Pushed a little each frame, as direct control does: stopped by the crate, then by the
    // floor's edge.
    for (int i = 0; i < 40; ++i) agent->Move({0.1f, 0, 0});
    EXPECT_NEAR(agent->transform()->position().x, -1.5f, 0.15f);
    EXPECT_NEAR(agent->transform()->position().z, 0.0f, 0.2f);
    // 80 steps ask for 8 units along z, well past the edge at 4.4.
    for (int i = 0; i < 80; ++i) agent->Move({0, 0, 0.1f});
    EXPECT_NEAR(agent->transform()->position().z, 4.4f, 0.15f);

    // The target is 1 above the floor, and the agent must land on the mesh below it.
    EXPECT_TRUE(agent->Warp({3, 1, 3}));
    EXPECT_NEAR(glm::length(agent->transform()->position() - Vector3(3, 0, 3)), 0.0f, 0.1f);
    // A warp to a place without mesh takes the agent off the mesh, after which it refuses
    // destinations. A later warp to good ground puts it back.
    EXPECT_FALSE(agent->Warp({30, 0, 30}));
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({3, 0, 0}));
    EXPECT_TRUE(agent->Warp({3, 0, 3}));
    ASSERT_TRUE(agent->SetDestination({-3, 0, 3}));
    // Disabled in the middle of a route: the path is dropped and the following frames must leave
    // the position exactly as it was.
    agent->enabled(false);
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->hasPath());
    const Vector3 stood = agent->transform()->position();
    game.Step(10);
    EXPECT_EQ(agent->transform()->position(), stood);
}

}  // namespace
}  // namespace engine
