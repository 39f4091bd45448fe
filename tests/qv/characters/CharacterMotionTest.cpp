/*
 * Steps whole scenes frame by frame and checks how characters slow down, turn, fall, collide and
 * move along a path. Speeds sets a state or look direction by hand and compares the outcome with
 * worked numbers. Bodies gives its walkers the same straight route and checks where a collider
 * brings them to rest or in which frames they move. Positions and facing come from the object's
 * transform, speeds and turn values from the NPC.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Transform.h"
#include "engine/math/QuaternionMath.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "qv/characters/NPC.h"
#include "qv/characters/Paths.h"
#include "qv/characters/animation/AnimEngine.h"
#include "tests/qv/characters/CharacterFixture.h"

namespace QV {
namespace {

using engine::Vector3;

class Speeds : public qvtest::CharacterFixture {};

TEST_F(Speeds, DecelerationFallsBackToAccelerationAndLinearTurnersSlowThreeTimesFaster) {
    // At 60 frames a second p is rate / 120, and a speed of 1 drops to (1 - p) squared in one
    // frame. The rates are 6, 2 and 18, so p is 0.05, 0.0167 and 0.15, leaving about 0.9025,
    // 0.9669 and 0.7225. A deceleration of 0 stands for none set.
    struct Case {
        const char* name;
        const char* engine;
        float deceleration;
        float progress;  // the smoother's progress in one frame: dt x speed / 2
    } cases[] = {{"ScriptNoDeceleration", "Legacy", 0.0f, 6.0f / 120.0f},
                 {"ScriptOwnDeceleration", "Legacy", 2.0f, 2.0f / 120.0f},
                 {"LinearNoDeceleration", "SpritesNative", 0.0f, 18.0f / 120.0f}};
    std::string objects;
    for (const Case& c : cases) {
        if (!objects.empty()) objects += ", ";
        objects += std::string(R"({"name": ")") + c.name + R"(", "components": [{"type": "NPC",
            "animationEngine": ")" +
                   c.engine + R"(", "deceleration": )" + std::to_string(c.deceleration) + "}]}";
    }
    Start(objects);
    for (const Case& c : cases) {
        NPC* npc = Get<NPC>(c.name);
        // State and speed are set by hand, so the next frame is already a slowing one, with no
        // path or earlier motion in the numbers.
        npc->charState = CharState::Decelerate;
        npc->moveSpeed = 1.0f;
    }
    game.Step();
    for (const Case& c : cases) {
        const float p = c.progress;
        EXPECT_NEAR(Get<NPC>(c.name)->moveSpeed, (1.0f - p) * (1.0f - p), 1e-4f) << c.name;
    }
    // Two seconds on, the speed must be exactly zero and not merely small, since the checks below
    // allow no tolerance.
    game.Step(120);
    for (const Case& c : cases) {
        EXPECT_EQ(Get<NPC>(c.name)->moveSpeed, 0.0f) << c.name;
        EXPECT_EQ(Get<NPC>(c.name)->charState, CharState::Idle) << c.name;
    }
}

TEST_F(Speeds, TheTurnFloatFollowsHalfTheAngleUpToOneAndNegativeTurnSpeedsTurnAtOnce) {
    Start(
        R"({"name": "Quarter", "components": [{"type": "NPC", "animationEngine": "Legacy", "motionControl": "Manual"}]},
             {"name": "Half", "components": [{"type": "NPC", "animationEngine": "Legacy", "motionControl": "Manual"}]},
             {"name": "Left", "components": [{"type": "NPC", "animationEngine": "Legacy", "motionControl": "Manual"}]},
             {"name": "Snappy", "components": [{"type": "NPC", "animationEngine": "Legacy", "turnSpeed": -1}]})");
    // The characters start facing +z, so these ask for a quarter turn right, a half turn, a
    // quarter turn left and another quarter turn right.
    Get<NPC>("Quarter")->SetLookDirection({1, 0, 0});
    Get<NPC>("Half")->SetLookDirection({0, 0, -1});
    Get<NPC>("Left")->SetLookDirection({-1, 0, 0});
    Get<NPC>("Snappy")->SetLookDirection({1, 0, 0});
    game.Step();
    // Turning at once: the very next frame faces the new way.
    const Vector3 forward = Object("Snappy")->transform()->forward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-5f);
    EXPECT_NEAR(Get<NPC>("Snappy")->turnFloat, 0.0f, 1e-6f);
    // Half of a quarter turn is 0.785 radians, below the cap of 1, and times 7 gives 5.498. Half
    // of a half turn is 1.571, capped to 1, which gives 7.
    game.Step(60);
    // Under manual control the body never turns, so the angle stays and the float settles.
    EXPECT_NEAR(Get<NPC>("Quarter")->turnFloat, 0.7853982f * 7.0f, 1e-3f);
    // A half turn can go either way round, so the sign is left out of the check.
    EXPECT_NEAR(std::fabs(Get<NPC>("Half")->turnFloat), 7.0f, 1e-3f);
    EXPECT_NEAR(Get<NPC>("Left")->turnFloat, -0.7853982f * 7.0f, 1e-3f);
    EXPECT_EQ(Object("Quarter")->transform()->forward(), Vector3(0, 0, 1));
}

// Bodies: a character moved by a controller, a 3D or 2D rigid body, and the anti-glide step.
class Bodies : public qvtest::CharacterFixture {
protected:
    // A path from the origin to (10, 0, 0).
    static std::string Route() {
        return R"({"name": "Route", "components": [{"type": "Paths", "nodes": [[0, 0, 0], [10, 0, 0]]}]})";
    }
    // Walks for four seconds. The route ends at x = 10, beyond the wall in the tests that use
    // this, so a walker at rest before it was held there.
    void Walk(const std::string& who) {
        Get<NPC>(who)->SetPath(Get<Paths>("Route"));
        game.Step(240);
    }
};

// The floor box is centred at y = -0.5 and one unit high, so its top, where the character comes to
// rest, is at 0.
TEST_F(Bodies, AControllerFallsAndGrounds) {
    Start(
        R"({"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [20, 1, 20]}]},
             {"name": "Faller", "position": [0, 3, 0], "components": [
                 {"type": "CharacterController", "center": [0, 1, 0]},
                 {"type": "NPC", "animationEngine": "Legacy"}]})");
    NPC* faller = Get<NPC>("Faller");
    EXPECT_FALSE(faller->IsGrounded());
    game.Step(120);
    EXPECT_TRUE(faller->IsGrounded());
    EXPECT_NEAR(Position("Faller").y, 0.0f, 0.06f);
}

TEST_F(Bodies, A3DRigidBodyStopsAtAWall) {
    Start(
        Route() +
        R"(, {"name": "Wall", "position": [5, 0, 0], "components": [{"type": "BoxCollider", "size": [2, 4, 4]}]},
             {"name": "Walker", "rotation": [0, 90, 0], "components": [{"type": "CapsuleCollider", "radius": 0.5},
                 {"type": "Rigidbody"}, {"type": "NPC", "animationEngine": "Legacy", "ignoreGravity": true}]})");
    Walk("Walker");
    // The wall's near face is at 5 - 2 / 2 = 4, and the capsule's radius of 0.5 keeps the centre
    // at 3.5.
    EXPECT_NEAR(Position("Walker").x, 3.5f, 0.1f);
    EXPECT_NEAR(Position("Walker").z, 0.0f, 0.05f);
}

TEST_F(Bodies, A2DRigidBodyStopsAtAWall) {
    Start(
        Route() +
            R"(, {"name": "Wall", "position": [5, 0, 0], "components": [{"type": "BoxCollider2D", "size": [2, 4]}]},
             {"name": "Walker", "components": [{"type": "CircleCollider2D", "radius": 0.5},
                 {"type": "Rigidbody2D"}, {"type": "NPC", "useRigidbody2DForMovement": true, "ignoreGravity": true}]})",
        "", k2DSettings);
    Walk("Walker");
    // Same sum as for the 3D wall, with the circle's radius; sideways drift is checked on y
    // because movement is in the screen plane.
    EXPECT_NEAR(Position("Walker").x, 3.5f, 0.1f);
    EXPECT_NEAR(Position("Walker").y, 0.0f, 0.05f);
}

TEST_F(Bodies, AntiGlideMovesOnlyWhenTheSpriteChanges) {
    Start(Route() + R"(, {"name": "Walker", "components": [{"type": "NPC", "antiGlideMode": true,
                 "spriteChild": {"object": 21}}],
             "children": [{"name": "Sprite", "id": 21, "components": [{"type": "SpriteRenderer"}]}]})",
          "", k2DSettings);
    NPC* walker = Get<NPC>("Walker");
    // Without the mode the character would glide along in every frame, so the frame list below
    // depends on it being on after the start.
    ASSERT_TRUE(walker->antiGlideMode);
    auto* renderer = Get<engine::SpriteRenderer>("Walker/Sprite");
    engine::Sprite frames[2];
    frames[0].name = "walk_0";
    frames[1].name = "walk_1";
    walker->SetPath(Get<Paths>("Route"));
    std::vector<int> moved;
    for (int frame = 0; frame < 30; ++frame) {
        // The swap comes before the step, so the new sprite counts in the same frame. It changes
        // in frames 5, 10, 15, 20 and 25.
        renderer->sprite = &frames[(frame / 5) % 2];
        const float before = Position("Walker").x;
        game.Step();
        const float step = Position("Walker").x - before;
        if (step > 0.0f) {
            moved.push_back(frame);
            // One fixed step's worth of this frame's velocity.
            EXPECT_NEAR(step, walker->newVel.x * engine::Time::fixedDeltaTime(), 1e-5f);
        }
    }
    // It sets off in frame 2 (node 0 is where it stands, and the speed follows the direction a
    // frame late), then steps once per new sprite.
    EXPECT_EQ(moved, (std::vector<int>{2, 5, 10, 15, 20, 25}));
}

}  // namespace
}  // namespace QV
