/*
 * Checks pathfinding over a mesh collider on a generated floor with a hole and an unreachable
 * island. StartFloor writes the mesh asset, starts a scene that uses it and keeps a pointer to the
 * engine the navigation manager created; the tests then ask that engine for routes, line checks
 * and vertex lists. Routes hold the points to walk to, without the starting point. The engine
 * reports an incomplete route through pathFailed, which the tests read after the search it belongs
 * to.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/physics3d/MeshCollider.h"
#include "qv/characters/NavigationManager.h"
#include "qv/characters/navigation/NavigationEngine_meshCollider.h"
#include "qv/core/KickStarter.h"
#include "tests/qv/characters/CharacterFixture.h"
#include "tests/qv/characters/WrittenVertexWalk.h"

namespace QV {
namespace {

using engine::Vector3;
using Route = std::vector<Vector3>;

// A floor of 1 x 1 cells over x, z in [-5, 5] with a 2 x 2 hole in the middle, and a single
// cell far off at x 20 (an island), as one mesh asset.
std::string FloorMesh() {
    // Vertices go in row by row, z outermost, and the index formula below relies on that order.
    // There are 11 x 11 = 121 of them, including the hole's centre, which no triangle uses.
    std::vector<std::string> vertices;
    std::vector<std::string> triangles;
    for (int z = -5; z <= 5; ++z) {
        for (int x = -5; x <= 5; ++x) vertices.push_back(fmt::format("[{}, 0, {}]", x, z));
    }
    // Turns grid coordinates into a vertex index: at(-5, -5) is 0 and at(0, 0) is 5 * 11 + 5 = 60.
    const auto at = [](int x, int z) { return (z + 5) * 11 + (x + 5); };
    for (int z = -5; z < 5; ++z) {
        for (int x = -5; x < 5; ++x) {
            // A cell is named by its lower corner, so cells -1 and 0 on both axes cover -1 to 1,
            // the 2 x 2 hole.
            if ((x == -1 || x == 0) && (z == -1 || z == 0)) continue;
            // Two triangles share the diagonal from (x, z) to (x + 1, z + 1). Both are listed in
            // the same winding order, so they face the same way.
            triangles.push_back(fmt::format("{}, {}, {}, {}, {}, {}", at(x, z), at(x, z + 1),
                                            at(x + 1, z + 1), at(x, z), at(x + 1, z + 1),
                                            at(x + 1, z)));
        }
    }
    // The island's vertices follow the 121 of the grid, so its triangle is 121, 122, 123. A change
    // to the grid size shifts these numbers.
    vertices.insert(vertices.end(), {"[20, 0, 0]", "[20, 0, 1]", "[21, 0, 1]"});
    triangles.push_back("121, 122, 123");
    return fmt::format(R"({{"type": "Mesh", "vertices": [{}], "triangles": [{}]}})",
                       fmt::join(vertices, ", "), fmt::join(triangles, ", "));
}

class MeshColliderRoutes : public qvtest::CharacterFixture {
protected:
    void StartFloor(const std::string& meshComponents =
                        R"({"type": "MeshCollider", "sharedMesh": {"asset": "Meshes/Floor"}})",
                    const std::string& objects = "") {
        // The asset is written before Start, since the scene being loaded refers to it.
        game.Write("Resources/Meshes/Floor.json", FloorMesh());
        std::string all = R"({"name": "NavMesh", "id": 10, "components": [)" + meshComponents +
                          R"(, {"type": "NavigationMesh"}]})";
        if (!objects.empty()) all += ", " + objects;
        Start(all, R"(, "navigationMethod": "meshCollider", "navMesh": {"object": 10})");
        engine_ = dynamic_cast<NavigationEngine_meshCollider*>(
            KickStarter::navigationManager()->navigationEngine.get());
        // A failed ASSERT here leaves only this helper, not the calling test.
        ASSERT_NE(engine_, nullptr);
    }
    Route Find(Vector3 from, Vector3 to) { return engine_->GetPointsArray(from, to, nullptr); }
    // No leg of the route crosses the hole.
    static bool AvoidsTheHole(Vector3 from, const Route& route) {
        for (const Vector3& to : route) {
            // Samples 99 inner points of each leg, so a leg 6 long is checked every 0.06. The
            // limit 0.99 instead of 1 lets a route touch the hole's rim, where the corners it
            // turns at lie.
            for (int i = 1; i < 100; ++i) {
                const Vector3 p = from + (to - from) * (static_cast<float>(i) / 100.0f);
                if (std::fabs(p.x) < 0.99f && std::fabs(p.z) < 0.99f) return false;
            }
            from = to;
        }
        return true;
    }

    // Borrowed from the navigation manager and null until StartFloor has run, so every test calls
    // that first.
    NavigationEngine_meshCollider* engine_ = nullptr;
};

TEST_F(MeshColliderRoutes, StraightWhereClearAndFromOffTheMeshByItsNearestVertex) {
    StartFloor();
    EXPECT_EQ(Object("NavMesh")->layer, 8) << "on the navigation layer";
    EXPECT_EQ(Find({-4, 0, -3}, {4, 0, -3}), (Route{{4, 0, -3}}));
    // The start lies off the mesh, so its nearest vertex, (-5, 0, -3), comes first and the target
    // follows.
    EXPECT_EQ(Find({-7.2f, 0, -3.1f}, {-3, 0, -3}), (Route{{-5, 0, -3}, {-3, 0, -3}}));
    // Far below the mesh the probes see nothing; the lower end is lifted to the higher.
    EXPECT_TRUE(engine_->IsLineClear({-4, 0, -4}, {-2, -3, -4}, false));
    // With both ends at y -3 there is no higher end to lift to, so the same stretch is not clear.
    EXPECT_FALSE(engine_->IsLineClear({-4, -3, -4}, {-2, -3, -4}, false));
    EXPECT_FALSE(engine_->IsLineClear({-3, 0, 0}, {3, 0, 0}, false)) << "across the hole";
}

TEST_F(MeshColliderRoutes, RoutesGoRoundTheHoleAndRepeatExactly) {
    StartFloor();
    const Route route = Find({-3, 0, 0.5f}, {3, 0, 0.5f});
    // The straight line crosses the hole, so there must be at least one turning point besides the
    // target.
    ASSERT_GE(route.size(), 2u);
    EXPECT_FALSE(engine_->pathFailed);
    EXPECT_EQ(route.back(), Vector3(3, 0, 0.5f));
    EXPECT_TRUE(AvoidsTheHole({-3, 0, 0.5f}, route));
    EXPECT_EQ(Find({-3, 0, 0.5f}, {3, 0, 0.5f}), route);
    float length = 0.0f;
    Vector3 from(-3, 0, 0.5f);
    for (const Vector3& p : route) {
        length += glm::length(p - from);
        from = p;
    }
    // The shortest way round passes the corners (-1, 1) and (1, 1) and is about 2.06 + 2 + 2.06 =
    // 6.12 long, which leaves some slack below 8.
    EXPECT_LT(length, 8.0f) << "shortened, not the vertex walk";
}

TEST_F(MeshColliderRoutes, ABlockedWalkEndsWhereTheLineMeetsAnotherCollider) {
    // A long wall on the navigation layer between the floor and the island.
    StartFloor(R"({"type": "MeshCollider", "sharedMesh": {"asset": "Meshes/Floor"}})",
               R"({"name": "Wall", "layer": "NavMesh", "position": [10, 0, 0],
                   "components": [{"type": "BoxCollider", "size": [0.5, 2, 100]}]})");
    const Route route = Find({-4, 0, -3}, {20.2f, 0, 0.5f});
    EXPECT_TRUE(engine_->pathFailed);
    ASSERT_EQ(route.size(), 1u);
    // The wall is 0.5 thick and centred on x 10, so its faces are at 9.75 and 10.25. The single
    // route point must lie at the wall, not on the island.
    EXPECT_GE(route.front().x, 9.75f);
    EXPECT_LT(route.front().x, 10.3f);

    // Other colliders of the layer count as walkable only when asked.
    EXPECT_FALSE(engine_->IsLineClear({4, 0, -3}, {14, 0, -3}, true)) << "the gap still breaks";
    // The line passes right through the wall, and the break reported is at its near face, 9.75.
    const Vector3 lineBreak = engine_->GetLineBreak({-4, 0, -3}, {14, 0, -3});
    EXPECT_GE(lineBreak.x, 9.75f);
    EXPECT_LT(lineBreak.x, 10.0f);
    EXPECT_EQ(engine_->GetLineBreak({-4, 0, -3}, {4, 0, -3}), Vector3(0.0f)) << "no break";
}

TEST_F(MeshColliderRoutes, AWalkThatCannotProgressHoldsTheGivenTarget) {
    StartFloor();
    // Both ends snap to the same corner vertex, where the start already stands.
    EXPECT_EQ(Find({-5, 0, -5}, {-5.5f, 0, -5.5f}), (Route{{-5.5f, 0, -5.5f}}));
}

TEST_F(MeshColliderRoutes, TheWalkAgreesWithItsPassesAsWritten) {
    StartFloor();
    // One trip round the hole along x, one along z, one diagonal, and one to the island, which the
    // floor does not reach.
    const std::pair<Vector3, Vector3> trips[] = {{{-3, 0, 0.5f}, {3, 0, 0.5f}},
                                                 {{0, 0, -3}, {0.5f, 0, 3}},
                                                 {{-2, 0, -2}, {2, 0, 2}},
                                                 {{-4, 0, 0}, {20.2f, 0, 0.5f}}};
    for (const auto& [from, to] : trips) {
        bool failed = false;
        const Route written = qvtest::WrittenVertexWalk(*engine_, from, to, failed);
        // The targets' x values all differ, so printing one is enough to tell which trip failed.
        EXPECT_EQ(engine_->FindComplexPath(from, to, false), written) << to.x;
        EXPECT_EQ(engine_->pathFailed, failed) << to.x;
    }
}

TEST_F(MeshColliderRoutes, VerticesSortByDistanceThenByIndex) {
    StartFloor();
    const Route vertices = engine_->CreateVertexArray({0, 0, 0});
    // 121 grid vertices plus the island's 3; unused vertices are listed too.
    ASSERT_EQ(vertices.size(), 124u);
    // The hole's unused centre, then the four at distance 1 in the mesh's order.
    EXPECT_EQ((Route(vertices.begin(), vertices.begin() + 5)),
              (Route{{0, 0, 0}, {0, 0, -1}, {-1, 0, 0}, {1, 0, 0}, {0, 0, 1}}));
    // A point that coincides with a listed vertex counts as imperfect; one halfway between two
    // vertices does not.
    EXPECT_TRUE(NavigationEngine_meshCollider::IsVertexImperfect({1, 0, 0}, vertices));
    EXPECT_FALSE(NavigationEngine_meshCollider::IsVertexImperfect({0.5f, 0, 0}, vertices));
    EXPECT_FLOAT_EQ(
        NavigationEngine_meshCollider::GetPathLength({{0, 0, 0}, {3, 0, 0}}, {3, 0, 4}, {0, 0, 4}),
        10.0f);
}

TEST_F(MeshColliderRoutes, MeshProblemsAreReported) {
    StartFloor(
        R"({"type": "MeshCollider"}, {"type": "MeshFilter", "sharedMesh": {"asset": "Meshes/Floor"}})");
    EXPECT_EQ(LogCount(engine::LogType::Warning, "NavMesh has no Mesh Collider mesh, so it uses"),
              1);
    // The filter's mesh has been handed to the collider, so later queries find all 124 vertices
    // there.
    EXPECT_EQ(Object("NavMesh")->GetComponent<engine::MeshCollider>()->sharedMesh->vertices.size(),
              124u);
    // Taking the mesh away after the start shows that the vertex list is read from the collider at
    // each call: it comes back empty, with a warning.
    Object("NavMesh")->GetComponent<engine::MeshCollider>()->sharedMesh = nullptr;
    EXPECT_TRUE(engine_->CreateVertexArray({0, 0, 0}).empty());
    EXPECT_EQ(LogCount(engine::LogType::Warning, "Active NavMesh has no mesh!"), 1);
}

TEST_F(MeshColliderRoutes, AMeshWithoutAColliderIsReportedAndRoutesStraight) {
    StartFloor(R"({"type": "MeshFilter"})");
    EXPECT_EQ(LogCount(engine::LogType::Warning,
                       "A Collider component must be attached to NavMesh for pathfinding to work"),
              1);
    // The line runs through where the floor's hole would be, so a direct route shows that no mesh
    // was consulted.
    EXPECT_EQ(Find({-4, 0, 0}, {4, 0, 0}), (Route{{4, 0, 0}}));
}

}  // namespace
}  // namespace QV
