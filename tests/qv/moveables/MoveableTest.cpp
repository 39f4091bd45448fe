// Timed moves, rotations and scales against the game clock; local moves through a rigid body
// under a parent; refused moves whose path meets an obstacle.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/QuaternionMath.h"
#include "engine/time/Time.h"
#include "qv/characters/Char.h"
#include "qv/characters/Marker.h"
#include "qv/core/EventManager.h"
#include "qv/moveables/Moveable.h"
#include "tests/qv/variables/FrameworkFixture.h"

namespace QV {
namespace {

using engine::Vector3;

// A list of objects that SceneFile puts into a scene. The numbers matter to the tests. Shelf's
// offset and scale make Jar's local and world positions differ. Ball stands at the world origin,
// but its parent Yard is at z -100, so a target read in the wrong space would miss Wall. Wall and
// Rail are centred at x 5 and 1 wide, so their near faces are at x 4.5.
const char* const kObjects = R"(
    {"name": "Crate", "components": [{"type": "Moveable"}]},
    {"name": "Shelf", "position": [10, 0, 0], "scale": [2, 2, 2], "children": [
        {"name": "Jar", "components": [{"type": "Rigidbody", "isKinematic": true, "useGravity": false},
            {"type": "Moveable", "_moveWithRigidbody": true}]}]},
    {"name": "Yard", "position": [0, 0, -100], "children": [
        {"name": "Ball", "position": [0, 0, 100], "components": [
            {"type": "SphereCollider"}, {"type": "Rigidbody", "isKinematic": true, "useGravity": false},
            {"type": "Moveable", "predictCollisions": true}]}]},
    {"name": "Wall", "position": [5, 0, 0], "components": [{"type": "BoxCollider", "size": [1, 4, 4]}]},
    {"name": "Puck", "position": [0, -20, 0], "components": [{"type": "CircleCollider2D"},
        {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "Moveable", "predictCollisions": true}]},
    {"name": "Rail", "position": [5, -20, 0], "components": [{"type": "BoxCollider2D", "size": [1, 4]}]},
    {"name": "Spot", "position": [4, 2, 0], "rotation": [0, 90, 0], "scale": [2, 2, 2],
        "components": [{"type": "Marker"}]},
    {"name": "Guard", "position": [-5, 0, 0], "components": [
        {"type": "NPC", "animationEngine": "Legacy", "motionControl": "Manual"}, {"type": "Moveable"}]})";

std::string Text(const Vector3& v) {
    return testing::PrintToString(std::vector<float>{v.x, v.y, v.z});
}

MATCHER_P(Near, expected, "is near " + Text(expected)) {
    *result_listener << "is " << Text(arg);
    // The limit is on the length of the difference, so the three axes share one tolerance of
    // 0.001.
    return glm::length(arg - expected) < 1e-3f;
}

class Moveables : public qvtest::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        WriteManagers();
        // The scene file has to be written before Load and Open can use it by name.
        game.Write("Scenes/Main.json", SceneFile(kObjects));
        ASSERT_TRUE(game.Load({"Main"}));
        ASSERT_TRUE(game.Open("Main"));
    }

    // The object must be in the open scene and carry a Moveable, because the result is
    // dereferenced straight away. The expectation only adds the name to the failure.
    static Moveable& Of(const char* name) {
        engine::GameObject* object = engine::GameObject::Find(name);
        EXPECT_NE(object, nullptr) << name;
        return *object->GetComponent<Moveable>();
    }
    static engine::Transform& At(const char* name) { return *Of(name).Transform(); }

    // Steps whole frames until this much game time has passed since now.
    void Wait(float seconds) {
        // This measures scaled game time, so the loop would never end at a time scale of 0; tests
        // step a fixed number of frames there. The small margin keeps rounding in the summed frame
        // times from costing an extra frame.
        const float until = engine::Time::time() + seconds;
        while (engine::Time::time() < until - 1e-4f) game.Step();
    }

    // Shorthand for a move of position only. By default it is linear, in world space, and leaves
    // changes of other types running.
    static void Translate(Moveable& m, const Vector3& to, float time, bool world = true,
                          MoveMethod method = MoveMethod::Linear, bool clear = false) {
        m.Move(to, method, world, time, TransformType::Translate, false, nullptr, clear);
    }
};

TEST_F(Moveables, ATimedTranslateFollowsTheClockAndStopsAtItsEnd) {
    Moveable& crate = Of("Crate");
    Translate(crate, Vector3(4, 0, 0), 1.0f);
    EXPECT_TRUE(crate.IsMoving(TransformType::Translate));
    EXPECT_THAT(crate.GetTargetPosition(), Near(Vector3(4, 0, 0)));
    Wait(0.5f);
    // The crate covers 4 units per second, so the tolerance of 0.1 allows for 0.025 s of frame
    // rounding.
    EXPECT_NEAR(At("Crate").position().x, 2.0f, 0.1f);

    // Nothing moves while the clock stands still.
    engine::Time::timeScale(0.0f);
    game.Step(30);
    EXPECT_NEAR(At("Crate").position().x, 2.0f, 0.1f);
    engine::Time::timeScale(1.0f);

    // Together with the first wait this makes 1.1 s of game time, just past the end; the paused
    // frames add nothing.
    Wait(0.6f);
    EXPECT_THAT(At("Crate").position(), Near(Vector3(4, 0, 0)));
    EXPECT_FALSE(crate.IsMoving());
    // With no move running the target reads as zero, not as the crate's position of (4, 0, 0).
    EXPECT_THAT(crate.GetTargetPosition(), Near(Vector3(0, 0, 0)));
}

TEST_F(Moveables, AMoveToWhereItIsEndsAtOnce) {
    struct Case {
        TransformType type;
        Vector3 to;
        bool euler;
    };
    // The crate starts at the origin, unrotated and at scale 1, so each target equals its present
    // state and the 2 s duration must not be used. Rotation is tried both as Euler angles and
    // without them.
    for (const Case& c : {Case{TransformType::Translate, Vector3(0, 0, 0), false},
                          Case{TransformType::Scale, Vector3(1, 1, 1), false},
                          Case{TransformType::Rotate, Vector3(0, 0, 0), true},
                          Case{TransformType::Rotate, Vector3(0, 0, 0), false}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Of("Crate").Move(c.to, MoveMethod::Smooth, false, 2.0f, c.type, c.euler, nullptr, false);
        EXPECT_FALSE(Of("Crate").IsMoving());
    }
}

TEST_F(Moveables, ChannelsRunTogetherAndClearingStopsOnlyTheOthers) {
    Moveable& crate = Of("Crate");
    Translate(crate, Vector3(4, 0, 0), 1.0f);
    crate.Move(Vector3(2, 2, 2), MoveMethod::Linear, false, 1.0f, TransformType::Scale, false,
               nullptr, false);
    EXPECT_TRUE(crate.IsMoving(TransformType::Translate));
    EXPECT_TRUE(crate.IsMoving(TransformType::Scale));
    // A new translate replaces the running one.
    Translate(crate, Vector3(0, 6, 0), 1.0f);
    Wait(1.1f);
    // An x of 0 shows that the first translate left no trace: it was replaced before a frame had
    // run.
    EXPECT_THAT(At("Crate").position(), Near(Vector3(0, 6, 0)));
    EXPECT_THAT(At("Crate").localScale(), Near(Vector3(2, 2, 2)));

    crate.Move(Vector3(1, 1, 1), MoveMethod::Linear, false, 1.0f, TransformType::Scale, false,
               nullptr, false);
    // The last argument clears the other changes, so the scale begun just above stops while this
    // translate runs.
    Translate(crate, Vector3(0, 0, 0), 1.0f, true, MoveMethod::Linear, true);
    EXPECT_TRUE(crate.IsMoving(TransformType::Translate));
    EXPECT_FALSE(crate.IsMoving(TransformType::Scale));
}

TEST_F(Moveables, RotationsTurnTheirWay) {
    Moveable& crate = Of("Crate");
    // Euler mode interpolates the angles, so it can go the long way round.
    crate.Move(Vector3(0, 270, 0), MoveMethod::Linear, true, 1.0f, TransformType::Rotate, true,
               nullptr, false);
    Wait(0.5f);
    // Half of 270 is 135. The short way from 0 to 270 would pass through 315 instead.
    EXPECT_NEAR(At("Crate").eulerAngles().y, 135.0f, 3.0f);
    Wait(0.6f);
    EXPECT_NEAR(At("Crate").eulerAngles().y, 270.0f, 0.1f);

    // Rotations take the short way: from 270 to 0 through 315.
    crate.Move(Vector3(0, 0, 0), MoveMethod::Curved, true, 1.0f, TransformType::Rotate, false,
               nullptr, false);
    Wait(0.5f);
    EXPECT_NEAR(At("Crate").eulerAngles().y, 315.0f, 3.0f);
    // Ending the movement jumps to its target; it does not leave the crate halfway at 315.
    crate.EndMovement();
    // Compared as an angle between rotations, because a yaw just below 0 may read as nearly 360.
    EXPECT_NEAR(
        engine::QuaternionMath::Angle(At("Crate").rotation(), engine::QuaternionMath::Identity()),
        0.0f, 0.1f);
    EXPECT_FALSE(crate.IsMoving());
}

// A character keeps the facing a rotation gave it rather than turning back.
TEST_F(Moveables, ARotatedCharacterFacesItsNewForward) {
    Of("Guard").Move(Vector3(0, 90, 0), MoveMethod::Linear, true, 0.5f, TransformType::Rotate,
                     false, nullptr, false);
    // Twice the length of the rotation, which leaves time for the character to turn back if it
    // still held its old facing.
    Wait(1.0f);
    const Char* guard = engine::GameObject::Find("Guard")->GetComponent<Char>();
    // A yaw of 90 degrees carries the forward axis from (0, 0, 1) to (1, 0, 0).
    EXPECT_THAT(guard->lookDirection, Near(Vector3(1, 0, 0)));
    EXPECT_FALSE(guard->IsTurning());
    EXPECT_NEAR(At("Guard").eulerAngles().y, 90.0f, 0.5f);
}

TEST_F(Moveables, ACustomCurveWithoutKeysJumpsToTheEnd) {
    const engine::AnimationCurve empty;
    Of("Crate").Move(Vector3(3, 0, 0), MoveMethod::CustomCurve, true, 5.0f,
                     TransformType::Translate, false, &empty, false);
    // One frame is far less than the 5 s duration, so reaching the target here can only come from
    // the empty curve.
    game.Step();
    EXPECT_THAT(At("Crate").position(), Near(Vector3(3, 0, 0)));
    EXPECT_TRUE(Of("Crate").IsMoving()) << "the clock still runs its course";
}

TEST_F(Moveables, SwitchingTheFrameworkOffStopsMoves) {
    Translate(Of("Crate"), Vector3(4, 0, 0), 1.0f);
    // The test never calls the crate itself; the move ends through the raised event alone.
    EventManager::OnManuallyTurnQVOff.Raise();
    EXPECT_FALSE(Of("Crate").IsMoving());
}

// A body under a parent is placed through the parent's position, rotation and scale.
TEST_F(Moveables, LocalMovesOfABodyGoThroughTheParent) {
    Moveable& jar = Of("Jar");
    jar.Move(Vector3(1, 0, 0), MoveMethod::Linear, false, 0.0f, TransformType::Translate, false,
             nullptr, false);
    game.Step(3);
    // The local x of 1 is doubled by Shelf's scale and added to its position: 10 + 2 * 1 = 12.
    EXPECT_THAT(At("Jar").position(), Near(Vector3(12, 0, 0)));

    Translate(jar, Vector3(2, 0, 0), 1.0f, false);
    // The target is reported in world space although the command was local: 10 + 2 * 2 = 14.
    EXPECT_THAT(jar.GetTargetPosition(), Near(Vector3(14, 0, 0)));
    Wait(1.1f);
    EXPECT_THAT(At("Jar").position(), Near(Vector3(14, 0, 0)));
}

TEST_F(Moveables, APredictedCollisionRefusesTheMove) {
    Moveable& ball = Of("Ball");
    // The target is read in the command's space even though the last command was local.
    Translate(ball, Vector3(10, 0, 0), 1.0f, true);
    EXPECT_FALSE(ball.IsMoving());
    // The hit is reported on Wall's near face, 5 - 0.5 = 4.5, and not at Ball's centre on contact.
    EXPECT_TRUE(game.log().Contains(
        engine::LogType::Warning,
        "Cannot move Ball to (10.00, 0.00, 0.00) as it will collide with Wall (BoxCollider) at "
        "(4.50, 0.00, 0.00)"));
    // Straight up from the origin the path stays clear of Wall, so the same settings let the move
    // run.
    Translate(ball, Vector3(0, 3, 0), 1.0f, true);
    EXPECT_TRUE(ball.IsMoving());

    Moveable& puck = Of("Puck");
    // The 2D body is checked against 2D colliders, and its hit point has only two coordinates.
    Translate(puck, Vector3(10, -20, 0), 1.0f);
    EXPECT_FALSE(puck.IsMoving());
    EXPECT_TRUE(game.log().Contains(engine::LogType::Warning,
                                    "Cannot move Puck to (10.00, -20.00, 0.00) as it will collide "
                                    "with Rail (BoxCollider2D) at (4.50, -20.00)"));
    Translate(puck, Vector3(0, -10, 0), 1.0f);
    EXPECT_TRUE(puck.IsMoving());

    // Without a body the move is made, after a warning.
    Of("Crate").predictCollisions = true;
    // This path runs through Wall as well, but without a body it is not refused.
    Translate(Of("Crate"), Vector3(10, 0, 0), 1.0f);
    EXPECT_TRUE(Of("Crate").IsMoving());
    EXPECT_TRUE(game.log().Contains(engine::LogType::Warning,
                                    "A Rigidbody component is required on Crate to prevent "
                                    "collisions as a movement command is issued"));
}

TEST_F(Moveables, ASaveHoldsTheTargetsOfRunningChanges) {
    Moveable& crate = Of("Crate");
    MoveableData filled;
    // 7 marks fields that SaveData leaves alone: a channel with no running change must hand back
    // what it was given.
    filled.LocX = filled.ScaleX = filled.RotX = 7.0f;
    MoveableData idle = crate.SaveData(filled);
    EXPECT_EQ(idle.LocX, 7.0f);
    EXPECT_EQ(idle.RotX, 7.0f);
    EXPECT_TRUE(idle.doEulerRotation);

    Translate(crate, Vector3(4, 5, 6), 1.0f, false);
    crate.Move(Vector3(0, 90, 0), MoveMethod::Linear, false, 1.0f, TransformType::Rotate, false,
               nullptr, false);
    const MoveableData saved = crate.SaveData(filled);
    // No frame has run since the command, so 5 can only be the target and not the crate's current
    // position.
    EXPECT_EQ(saved.LocY, 5.0f);
    EXPECT_FALSE(saved.doEulerRotation);
    // Without Euler mode the fields hold a quaternion. For 90 degrees about y, both y and w are
    // the sine and cosine of 45 degrees, about 0.7071.
    EXPECT_NEAR(saved.RotY, std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(saved.RotW, std::sqrt(0.5f), 1e-5f);
    EXPECT_EQ(saved.ScaleX, 7.0f);
    EXPECT_FALSE(saved.inWorldSpace);

    // A load restores the saved rotation at once and stops every change.
    crate.Move(Vector3(0, 0, 0), MoveMethod::Linear, false, 0.0f, TransformType::Rotate, false,
               nullptr, false);
    // The crate was just set to no rotation, so the 90 degrees read below can only come from the
    // saved data. The translate is still running here, which gives the load something to stop.
    crate.LoadData(saved);
    EXPECT_FALSE(crate.IsMoving());
    EXPECT_NEAR(At("Crate").localEulerAngles().y, 90.0f, 0.1f);
}

TEST_F(Moveables, AWorldScaleIsMadeLocallyAfterAWarning) {
    Of("Crate").Move(Vector3(3, 3, 3), MoveMethod::Linear, true, 1.0f, TransformType::Scale, false,
                     nullptr, false);
    EXPECT_TRUE(game.log().Contains(engine::LogType::Warning,
                                    "Cannot change the world-space scale value of Crate over "
                                    "time."));
    Wait(1.1f);
    // The command is not dropped after the warning: it runs for its full second on the local
    // scale.
    EXPECT_THAT(At("Crate").localScale(), Near(Vector3(3, 3, 3)));
}

TEST_F(Moveables, AMarkerMoveTakesItsPoseTogetherOverTime) {
    Moveable& crate = Of("Crate");
    Marker* spot = engine::GameObject::Find("Spot")->GetComponent<Marker>();
    crate.Move(spot, MoveMethod::Linear, true, 1.0f, nullptr);
    // A marker move runs as three changes: position under CopyMarker, with rotation and scale
    // under their own types. The move is over only when all three have ended.
    EXPECT_TRUE(crate.IsMoving(TransformType::CopyMarker));
    EXPECT_TRUE(crate.IsMoving(TransformType::Rotate));
    EXPECT_TRUE(crate.IsMoving(TransformType::Scale));
    Wait(0.5f);
    // Half of the way from the origin to Spot at (4, 2, 0).
    EXPECT_THAT(At("Crate").position(), Near(Vector3(2, 1, 0)));
    Wait(0.6f);
    EXPECT_FALSE(crate.IsMoving());
    EXPECT_THAT(At("Crate").position(), Near(Vector3(4, 2, 0)));
    EXPECT_THAT(At("Crate").localScale(), Near(Vector3(2, 2, 2)));
    EXPECT_NEAR(At("Crate").eulerAngles().y, 90.0f, 0.1f);

    // Already there: the move is made at once.
    crate.Move(spot, MoveMethod::Smooth, true, 1.0f, nullptr);
    // Position, rotation and scale all match Spot by now, so the 1 s duration is skipped.
    EXPECT_FALSE(crate.IsMoving());
}

}  // namespace
}  // namespace QV
