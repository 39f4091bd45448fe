#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "qv/characters/NPC.h"
#include "qv/characters/NavigationManager.h"
#include "qv/characters/NavigationMesh.h"
#include "qv/characters/navigation/NavigationEngine_PolygonCollider.h"
#include "qv/core/KickStarter.h"
#include "tests/qv/characters/CharacterFixture.h"

namespace QV {
namespace {

using engine::Vector2;
using engine::Vector3;
using Route = std::vector<Vector3>;

// A 10 x 10 room at the origin with a 2 x 2 hole in its middle, on the polygon engine.
class PolygonRoutes : public qvtest::CharacterFixture {
protected:
    static std::string Room() {
        return PathsJson(
            {{{-5, -5}, {5, -5}, {5, 5}, {-5, 5}}, {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}});
    }
    void StartRoom(const std::string& evasion = "None", const std::string& moreColliders = "",
                   const std::string& objects = "") {
        std::string all =
            R"({"name": "NavMesh", "id": 10, "components": [{"type": "PolygonCollider2D", "isTrigger": true, "paths": )" +
            Room() + "}" + moreColliders + R"(, {"type": "NavigationMesh", "characterEvasion": ")" +
            evasion + R"("}]})";
        if (!objects.empty()) all += ", " + objects;
        Start(all, R"(, "navigationMethod": "PolygonCollider", "navMesh": {"object": 10})",
              qvtest::CharacterFixture::k2DSettings);
        engine_ = dynamic_cast<NavigationEngine_PolygonCollider*>(
            KickStarter::navigationManager()->navigationEngine.get());
        ASSERT_NE(engine_, nullptr);
    }
    Route Find(Vector3 from, Vector3 to, Char* mover = nullptr) {
        return engine_->GetPointsArray(from, to, mover);
    }

    NavigationEngine_PolygonCollider* engine_ = nullptr;
};

TEST_F(PolygonRoutes, RoutesGoRoundTheHoleAndStraightWhereTheLineIsClear) {
    StartRoom();
    EXPECT_TRUE(engine_->is2D);
    // Both sides of the hole are as long; the lower corners come first in the vertex order.
    EXPECT_EQ(Find({-3, 0, 4}, {3, 0, 0}), (Route{{-1, -1, 4}, {1, -1, 4}, {3, 0, 4}}));
    EXPECT_EQ(Find({-3, 2, 0}, {3, 2, 7}), (Route{{3, 2, 7}}));
    // A target inside the hole ends on the nearest sampled point of its edge.
    EXPECT_EQ(Find({-3, 0, 4}, {0, 0.5f, 0}), (Route{{-1, 1, 4}, {0, 1, 4}}));
}

TEST_F(PolygonRoutes, TheCacheAndAFullRebuildGiveTheSameRoutes) {
    StartRoom();
    const std::vector<std::pair<Vector3, Vector3>> trips = {{{-3, 0, 0}, {3, 0, 0}},
                                                            {{-4, -4, 0}, {4, 4, 0}},
                                                            {{0, -3, 0}, {0, 3, 0}},
                                                            {{-2, 0.5f, 0}, {4, -0.5f, 0}}};
    std::vector<Route> cached;
    for (const auto& [from, to] : trips) cached.push_back(Find(from, to));
    // Evasion on rebuilds the whole graph every search; with no characters nothing changes.
    Get<NavigationMesh>("NavMesh")->characterEvasion = CharacterEvasion::AllCharacters;
    for (size_t i = 0; i < trips.size(); ++i) {
        EXPECT_EQ(Find(trips[i].first, trips[i].second), cached[i]) << i;
        EXPECT_GT(cached[i].size(), 1u) << i;
    }
}

TEST_F(PolygonRoutes, TheStartPicksTheColliderWithTheNearestSnappedPoint) {
    StartRoom("None", R"(, {"type": "PolygonCollider2D", "isTrigger": true, "paths": )" +
                          PathsJson({{{20, -5}, {30, -5}, {30, 5}, {20, 5}}}) + "}");
    const Route nearFirst = Find({12, 0, 0}, {-3, 0, 0});
    ASSERT_FALSE(nearFirst.empty());
    EXPECT_EQ(nearFirst.back(), Vector3(-3, 0, 0));
    for (const Vector3& p : nearFirst) EXPECT_LE(p.x, 5.0f);
    // Nearer the second collider, the target snaps onto it.
    const Route nearSecond = Find({18, 0, 0}, {-3, 0, 0});
    ASSERT_FALSE(nearSecond.empty());
    EXPECT_EQ(nearSecond.back(), Vector3(20, 0, 0));
}

TEST_F(PolygonRoutes, StandingCharactersCutRingsThatRoutesBendRound) {
    StartRoom(
        "OnlyStationaryCharacters", "",
        R"({"name": "Stander", "position": [0, 3, 0], "components": [{"type": "CircleCollider2D", "radius": 0.5}, {"type": "NPC"}]},
                 {"name": "Mover", "position": [-3, 3, 0], "components": [{"type": "CircleCollider2D", "radius": 0.5}, {"type": "NPC"}]})");
    NPC* mover = Get<NPC>("Mover");
    const Route round = Find({-3, 3, 0}, {3, 3, 0}, mover);
    // The ring of four points (n, e, s, w) stands between; the route passes one of them.
    ASSERT_GE(round.size(), 2u);
    EXPECT_EQ(round.back(), Vector3(3, 3, 0));
    const Vector3 via = round.front();
    EXPECT_TRUE(via == Vector3(0, 3.5f, 0) || via == Vector3(0, 2.5f, 0)) << via.x << ", " << via.y;
    EXPECT_TRUE(Get<engine::CircleCollider2D>("Stander")->isTrigger);
    // The moving character cuts no ring of its own, and a walking one cuts none either.
    EXPECT_FALSE(Get<engine::CircleCollider2D>("Mover")->isTrigger);
    Get<NPC>("Stander")->charState = CharState::Move;
    EXPECT_EQ(Find({-3, 3, 0}, {3, 3, 0}, mover), (Route{{3, 3, 0}}));
}

// The search probes only the lines that could shorten a route; it must take every step the
// search over the whole matrix takes. With or without the cache, round standing characters'
// rings and the room's hole, between ends on a lattice and off the mesh.
TEST_F(PolygonRoutes, ProbingLinesOnDemandSearchesAsTheWholeMatrix) {
    for (const char* evasion : {"None", "OnlyStationaryCharacters"}) {
        SCOPED_TRACE(evasion);
        StartRoom(
            evasion, "",
            R"({"name": "A", "position": [-2.5, 2.5, 0], "components": [{"type": "CircleCollider2D", "radius": 0.6}, {"type": "NPC"}]},
               {"name": "B", "position": [2.5, -2.5, 0], "components": [{"type": "CircleCollider2D", "radius": 0.8}, {"type": "NPC"}]},
               {"name": "C", "position": [2.6, 2.4, 0], "components": [{"type": "CircleCollider2D", "radius": 0.5}, {"type": "NPC"}]})");
        Find({-4, -4, 0}, {4, 4, 0});
        const bool useCache = std::string(evasion) == "None";
        const std::vector<float> steps = {-5.5f, -4.5f, -2.5f, -0.5f, 0.3f, 1.0f, 2.5f, 4.5f};
        int routes = 0;
        for (float ax : steps)
            for (float ay : steps)
                for (float bx : steps)
                    for (float by : {-4.5f, 0.0f, 2.5f}) {
                        const std::vector<Vector2> points =
                            engine_->AddEndsToList(engine_->allVertexData[0], {ax, ay}, {bx, by});
                        const auto whole = engine_->buildSpanningTree(
                            0, 1, engine_->pointsToWeight(points, useCache, 0));
                        ASSERT_EQ(engine_->FindPrecedence(points, useCache, 0), whole)
                            << ax << ", " << ay << " to " << bx << ", " << by;
                        routes += whole ? 1 : 0;
                    }
        EXPECT_GT(routes, 100);
        // With evasion, the rings' points join the room's eight.
        if (!useCache) EXPECT_GT(engine_->allVertexData[0].size(), 8u);
    }
}

// With queries that leave triggers out, a character whose ring is being cut (made a trigger
// for it) is left out of the probes that follow within the same batch, as a query outside one
// leaves it out: its ring point off the mesh comes back to the mesh's edge, not to the
// character's own circle.
TEST_F(PolygonRoutes, RingProbesLeaveOutACharacterMadeATriggerWhenQueriesSkipTriggers) {
    struct Restore {
        ~Restore() { engine::Physics2D::queriesHitTriggers = true; }
    } restore;
    engine::Physics2D::queriesHitTriggers = false;
    Start(
        R"({"name": "NavMesh", "id": 10, "components": [{"type": "PolygonCollider2D", "paths": )" +
            PathsJson({{{-5, -5}, {5, -5}, {5, 5}, {-5, 5}}}) +
            R"(}, {"type": "NavigationMesh", "characterEvasion": "OnlyStationaryCharacters"}]},
           {"name": "Edge", "layer": "NavMesh", "position": [4.7, 0, 0], "components": [{"type": "CircleCollider2D", "radius": 0.5}, {"type": "NPC"}]},
           {"name": "Mover", "position": [-3, -3, 0], "components": [{"type": "CircleCollider2D", "radius": 0.5}, {"type": "NPC"}]})",
        R"(, "navigationMethod": "PolygonCollider", "navMesh": {"object": 10})",
        qvtest::CharacterFixture::k2DSettings);
    engine_ = dynamic_cast<NavigationEngine_PolygonCollider*>(
        KickStarter::navigationManager()->navigationEngine.get());
    ASSERT_NE(engine_, nullptr);
    Find({-3, -3, 0}, {3, 3, 0}, Get<NPC>("Mover"));
    ASSERT_TRUE(Get<engine::CircleCollider2D>("Edge")->isTrigger);
    const std::vector<Vector2> cut = engine_->allVertexData[0];
    // The same probe outside a batch, over the mesh without the character's hole.
    engine_->ResetHoles(Get<NavigationMesh>("NavMesh"), false);
    const Vector2 alone = engine_->GetLineIntersect({5.2f, 0.0f}, {4.7f, 0.0f});
    EXPECT_NEAR(alone.x, 5.0f, 0.03f);
    EXPECT_EQ(alone.y, 0.0f);
    EXPECT_NE(std::find(cut.begin(), cut.end(), alone), cut.end());
}

// Faults of the hole reset: each collider keeps its own paths, and the holes and rings land
// where they are in the world whatever the mesh's rotation and offset.
class MeshHoles : public qvtest::CharacterFixture {
protected:
    void StartMesh(const std::string& method, const std::string& meshPlacement,
                   const std::string& objects = "") {
        Start(R"({"name": "NavMesh", "id": 10, )" + meshPlacement + R"("components": [
                    {"type": "PolygonCollider2D", "isTrigger": true, "paths": )" +
                  PathsJson({{{-5, -5}, {5, -5}, {5, 5}, {-5, 5}}}) + R"(},
                    {"type": "PolygonCollider2D", "isTrigger": true, "paths": )" +
                  PathsJson({{{-5, 20}, {5, 20}, {5, 30}, {-5, 30}},
                             {{-1, 24}, {1, 24}, {1, 26}, {-1, 26}}}) +
                  R"(},
                    {"type": "NavigationMesh", "characterEvasion": "None",
                     "polygonColliderHoles": [{"object": 20, "component": "PolygonCollider2D"}]}]},
                 {"name": "Hole", "id": 20, "position": [11, 2, 0], "components": [{"type": "PolygonCollider2D", "paths": )" +
                  PathsJson({{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}}) +
                  "}]}" + objects,
              R"(, "navigationMethod": ")" + method + R"(", "navMesh": {"object": 10})",
              qvtest::CharacterFixture::k2DSettings);
        mesh = Get<NavigationMesh>("NavMesh");
    }
    NavigationMesh* mesh = nullptr;
};

class MeshHolesByEngine : public MeshHoles, public testing::WithParamInterface<const char*> {};

TEST_P(MeshHolesByEngine, EachColliderKeepsItsOwnPathsAndTheHoleLandsWhereItIsInTheWorld) {
    const std::string method = GetParam();
    // Turned a quarter round and moved: local (x, y) lies at world (10 - y, x).
    StartMesh(method, R"("position": [10, 0, 0], "rotation": [0, 0, 90], )");
    const auto& colliders = mesh->PolygonCollider2Ds();
    ASSERT_EQ(colliders.size(), 2u);
    // The polygon engine cuts holes into the first collider only; the grid into each.
    const int secondPaths = method == "AStar2D" ? 3 : 2;
    EXPECT_EQ(colliders[0]->pathCount(), 2);
    EXPECT_EQ(colliders[1]->pathCount(), secondPaths);
    EXPECT_FALSE(colliders[0]->OverlapPoint({11, 2}));
    EXPECT_TRUE(colliders[0]->OverlapPoint({11, -2}));
    EXPECT_TRUE(colliders[0]->OverlapPoint({12, 2}));
    // Another reset changes nothing.
    mesh->ResetHoles();
    EXPECT_EQ(colliders[1]->pathCount(), secondPaths);
    EXPECT_EQ(Object("Hole")->layer, 2);
}

INSTANTIATE_TEST_SUITE_P(Engines, MeshHolesByEngine, testing::Values("PolygonCollider", "AStar2D"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

TEST_F(MeshHoles, AddingAHoleTwiceChangesNothingAndAMeshWithoutARememberComponentWarns) {
    StartMesh("PolygonCollider", "");
    auto* second = Get<engine::PolygonCollider2D>("Hole");
    mesh->RemoveHole(second);
    EXPECT_EQ(mesh->PolygonCollider2Ds()[0]->pathCount(), 1);
    mesh->AddHole(second);
    mesh->AddHole(second);
    EXPECT_EQ(mesh->PolygonCollider2Ds()[0]->pathCount(), 2);
    EXPECT_EQ(LogCount(engine::LogType::Warning,
                       "holes will not be saved because it has no RememberNavMesh2D"),
              1);
}

TEST_F(MeshHoles, RingsFollowTheMeshsRotation) {
    StartMesh(
        "PolygonCollider", R"("position": [10, 0, 0], "rotation": [0, 0, 90], )",
        R"(, {"name": "Stander", "position": [7, -3, 0], "components": [{"type": "CircleCollider2D", "radius": 0.5}, {"type": "NPC"}]})");
    mesh->characterEvasion = CharacterEvasion::OnlyStationaryCharacters;
    auto* engine = KickStarter::navigationManager()->navigationEngine.get();
    engine->GetPointsArray({6, -4, 0}, {12, 3, 0}, nullptr);
    // The ring around the standing character is a hole where the character stands.
    EXPECT_FALSE(mesh->PolygonCollider2Ds()[0]->OverlapPoint({7, -3}));
    EXPECT_TRUE(mesh->PolygonCollider2Ds()[0]->OverlapPoint({8, -3}));
}

}  // namespace
}  // namespace QV
