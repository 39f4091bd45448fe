/*
 * Checks how an NPC keeps its distance: following another character, refusing invalid follow
 * requests, and stepping aside for the player. The following tests place a follower at the origin
 * and a leader on the x axis, call FollowAssign, then step the game and read the resulting path,
 * gait and target. The engine used there has no mesh, so routes are straight and only distances
 * matter. The last suite needs real walls and builds a 2D room whose edges decide which escape is
 * possible.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Transform.h"
#include "qv/characters/NPC.h"
#include "qv/characters/Paths.h"
#include "qv/characters/Player.h"
#include "qv/core/KickStarter.h"
#include "tests/qv/characters/CharacterFixture.h"

namespace QV {
namespace {

using engine::Vector3;

// A leader and a follower on the mesh-collider engine without a mesh, which routes straight.
class Following : public qvtest::CharacterFixture {
protected:
    // The follower has no position of its own and stands at the origin, so leaderX is also the
    // distance between the two.
    void StartPair(float leaderX) {
        Start(R"({"name": "Follower", "components": [{"type": "NPC", "animationEngine": "Legacy"}]},
                 {"name": "Leader", "position": [)" +
                  std::to_string(leaderX) + R"(, 0, 0], "components": [{"type": "NPC"}]})",
              R"(, "navigationMethod": "meshCollider")");
        follower = Get<NPC>("Follower");
        leader = Get<NPC>("Leader");
    }
    // Both pointers are null until StartPair has run, and they belong to the scene, not to the
    // test.
    NPC* follower = nullptr;
    NPC* leader = nullptr;
};

// Distances 2 (keep) and 6 (run beyond): walk below the middle, 4.
struct BandCase {
    const char* name;
    float leaderX;
    // The gait before the update; it decides the outcome only in the middle band.
    bool wasRunning;
    bool moves;
    bool runs;
    friend void PrintTo(const BandCase& c, std::ostream* os) { *os << c.name; }
};

class FollowBands : public Following, public testing::WithParamInterface<BandCase> {};

TEST_P(FollowBands, TheGaitFollowsTheDistance) {
    const BandCase& c = GetParam();
    StartPair(c.leaderX);
    // Set before the update so that the middle band, between 4 and 6, has a gait to keep.
    follower->isRunning = c.wasRunning;
    // The interval of 0.01 makes an update due within the single step below; 2 and 6 are the
    // distance to keep and the distance beyond which to run.
    follower->FollowAssign(leader, false, 0.01f, 2.0f, 6.0f, false, false);
    // The middle is the mean of the two limits: (2 + 6) / 2 = 4.
    EXPECT_FLOAT_EQ(follower->followDistanceMed, 4.0f);
    game.Step();
    ASSERT_EQ(follower->GetPath() != nullptr, c.moves);
    if (c.moves) {
        EXPECT_EQ(follower->isRunning, c.runs);
        // The route leads to the leader's own position, not to a point 2 short of it; the distance
        // check is what ends the walk.
        EXPECT_NEAR(follower->GetTargetPosition(true).x, c.leaderX, 1e-4f);
    }
}

// With limits 2, 4 and 6: 1.5 stays, 3 walks even if it was running, 5 keeps whichever gait it
// had, and 8 runs.
INSTANTIATE_TEST_SUITE_P(Distances, FollowBands,
                         testing::Values(BandCase{"CloseEnoughStays", 1.5f, false, false, false},
                                         BandCase{"NearWalks", 3.0f, true, true, false},
                                         BandCase{"MiddleKeepsWalking", 5.0f, false, true, false},
                                         BandCase{"MiddleKeepsRunning", 5.0f, true, true, true},
                                         BandCase{"FarRuns", 8.0f, false, true, true}),
                         [](const testing::TestParamInfo<BandCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(Following, AFollowerSwitchesToRunningAsSoonAsTheTargetDrawsAway) {
    StartPair(3.0f);
    follower->FollowAssign(leader, false, 5.0f, 2.0f, 6.0f, true, false);
    // Makes the first update due at once; with an interval of 5 the step below would otherwise not
    // bring a route.
    follower->followUpdateTimer = 0.0f;
    game.Step();
    ASSERT_NE(follower->GetPath(), nullptr);
    ASSERT_FALSE(follower->isRunning);
    // Distance 12 is beyond the limit of 6 and calls for running, and that change of gait triggers
    // the new route without waiting for the timer.
    leader->Teleport(Vector3(12, 0, 0));
    game.Step();
    EXPECT_TRUE(follower->isRunning) << "re-routed at once, though the next update is 5 s away";
    EXPECT_NEAR(follower->GetTargetPosition(true).x, 12.0f, 1e-4f);
    // Within the distance the walk ends, and the follower turns to face its target.
    leader->Teleport(Vector3(1, 0, 1));
    game.Step(30);
    EXPECT_EQ(follower->GetPath(), nullptr);
    const Vector3 toLeader = glm::normalize(Position("Leader") - Position("Follower"));
    // A dot product above 0.9 allows about 25 degrees of error, which leaves room for a turn that
    // is still finishing after 30 steps.
    EXPECT_GT(glm::dot(follower->TransformForward(), toLeader), 0.9f);
}

TEST_F(Following, ARandomSideFollowerDoesNotStopOnArrival) {
    StartPair(3.0f);
    // The last argument turns on the random side, the only option set here, and the long interval
    // keeps a timed update out of the way.
    follower->FollowAssign(leader, false, 5.0f, 2.0f, 6.0f, false, true);
    follower->MoveToPoint(Vector3(10, 0, 0));
    leader->Teleport(Vector3(0.5f, 0, 0));
    game.Step();
    // The leader is 0.5 away, well within the distance of 2 that ends an ordinary follower's walk,
    // yet the path is kept.
    EXPECT_NE(follower->GetPath(), nullptr);
}

TEST_F(Following, FollowRequestsAreRefusedInOrderAndStopTheFollowing) {
    StartPair(3.0f);
    struct Case {
        bool withTarget;
        float frequency, distance, distanceMax;
        const char* warning;
    };
    // Each row spoils one argument and leaves the others valid, so its warning can have only one
    // cause. The -1 row shows that a negative distance is refused with the same message as zero.
    const Case cases[] = {
        {false, 1, 1, 1, "NPC Follower cannot follow because no target was set."},
        {true, 0, 1, 1, "NPC Follower cannot follow because frequency was zero."},
        {true, 1, -1, 1, "NPC Follower cannot follow because distance was zero."},
        {true, 1, 1, 0, "NPC Follower cannot follow because max distance was zero."},
    };
    for (const Case& c : cases) {
        // A valid request comes first, so that the null target afterwards proves the refusal ended
        // a following that was under way.
        follower->FollowAssign(leader, false, 1, 1, 1, false, false);
        ASSERT_EQ(follower->GetFollowTarget(), leader);
        follower->FollowAssign(c.withTarget ? leader : nullptr, false, c.frequency, c.distance,
                               c.distanceMax, false, false);
        EXPECT_EQ(follower->GetFollowTarget(), nullptr) << c.warning;
        EXPECT_EQ(LogCount(engine::LogType::Warning, c.warning), 1) << c.warning;
    }
    // Following the player without an active one: no target.
    follower->FollowAssign(nullptr, true, 1, 1, 1, false, false);
    // Two in all: one from the first row of the table and one from the request just made.
    EXPECT_EQ(LogCount(engine::LogType::Warning, "cannot follow because no target was set."), 2);
}

// An NPC 0.5 from the player near the top edge of a 2D room; the room's right and left edges
// move in to block the sides in turn.
struct EvadeCase {
    const char* name;
    float left, right;
    Vector3 goal;
    friend void PrintTo(const EvadeCase& c, std::ostream* os) { *os << c.name; }
};

class SteppingAside : public qvtest::CharacterFixture,
                      public testing::WithParamInterface<EvadeCase> {};

// The NPC stands 0.5 above the player, closer than its minimum of 1.5, and tries to move 1.2.
// Straight away from the player would be y 0.8 + 1.2 = 2, beyond the room's top edge at 1, so
// every row starts with that way blocked.
TEST_P(SteppingAside, BlockedAheadTheNPCTriesTheSidesThenTowardThePlayer) {
    const EvadeCase& c = GetParam();
    const std::string l = std::to_string(c.left);
    const std::string r = std::to_string(c.right);
    Start(
        R"({"name": "NavMesh", "id": 10, "components": [{"type": "PolygonCollider2D", "isTrigger": true,
                "paths": [[[)" +
            l + ", -5], [" + r + ", -5], [" + r + ", 1], [" + l + R"(, 1]]]},
                {"type": "NavigationMesh", "characterEvasion": "None"}]},
             {"name": "Hero", "position": [0.5, 0.3, 0], "components": [{"type": "Player"}]},
             {"name": "Shy", "position": [0.5, 0.8, 0], "components": [{"type": "NPC",
                "moveOutOfPlayersWay": true, "minPlayerDistance": 1.5}]})",
        R"(, "navigationMethod": "PolygonCollider", "navMesh": {"object": 10})", k2DSettings);
    // Evasion is measured from the active player, so the test means nothing unless the hero holds
    // that role.
    ASSERT_EQ(KickStarter::player(), Get<Player>("Hero"));
    auto* shy = Get<NPC>("Shy");
    game.Step();
    ASSERT_NE(shy->GetPath(), nullptr);
    EXPECT_TRUE(shy->isEvadingPlayer);
    EXPECT_NEAR(glm::length(shy->GetTargetPosition(true) - c.goal), 0.0f, 0.02f);
}

// The sides are x 0.5 + 1.2 = 1.7 and 0.5 - 1.2 = -0.7. A right edge at 0.9 rules out the first, a
// left edge at -0.2 the second as well, which leaves y 0.8 - 1.2 = -0.4, past the player.
INSTANTIATE_TEST_SUITE_P(
    Rooms, SteppingAside,
    testing::Values(EvadeCase{"FirstSide", -5, 5, {1.7f, 0.8f, 0}},
                    EvadeCase{"OtherSide", -5, 0.9f, {-0.7f, 0.8f, 0}},
                    EvadeCase{"TowardThePlayer", -0.2f, 0.9f, {0.5f, -0.4f, 0}}),
    [](const testing::TestParamInfo<EvadeCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace QV
