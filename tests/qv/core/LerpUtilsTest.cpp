// The smoothing records, driven frame by frame on the game clock.

#include "qv/core/LerpUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"
#include "tests/support/TestGame.h"

namespace {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

float Distance(float a, float b) {
    return std::abs(a - b);
}
float Distance(const Vector2& a, const Vector2& b) {
    return glm::length(a - b);
}
float Distance(const Vector3& a, const Vector3& b) {
    return glm::length(a - b);
}
// The angle between two rotations in radians. The absolute value is needed because q and -q are
// the same rotation, and the cap at 1 keeps a rounding error from making acos return NaN. For a
// quarter turn the dot product is about 0.707, which gives 1.571.
float Distance(const Quaternion& a, const Quaternion& b) {
    return 2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b))));
}

class Smoothing : public testing::Test {
protected:
    void SetUp() override { game.Step(); }

    // Feeds each frame's result back in as the current value. Halfway through the run (one
    // second at speed 1) an eased run has covered three quarters of the way, a linear one
    // half; the record stops on the target by the end of the second second.
    template <class Record, class T>
    void ExpectReachesTarget(Record record, T value, const T& target, bool linear) {
        const T start = value;
        const float begin = engine::Time::time();
        for (int frame = 0; frame < 60; ++frame) {
            game.Step();
            value = record.Update(value, target, 1.0f);
        }
        // The share of the way covered so far. Start and target must differ, or this divides by
        // zero.
        const float covered = Distance(start, value) / Distance(start, target);
        EXPECT_NEAR(covered, linear ? 0.5f : 0.75f, 0.03f);
        // The limit of 200 frames makes a record that never stops fail the check below instead of
        // looping forever.
        for (int frame = 0; frame < 200 && record.isRunning; ++frame) {
            game.Step();
            value = record.Update(value, target, 1.0f);
        }
        EXPECT_FALSE(record.isRunning);
        // The comparison is exact, so the last update has to return the target itself and not a
        // value close to it.
        EXPECT_EQ(value, target);
        // Two seconds are 120 frames. The extra frame and a half lets a run end on frame 121 but
        // not on 122.
        EXPECT_LE(engine::Time::time() - begin, 2.0f + 1.5f / 60.0f);
    }

    qvtest::TestGame game;
};

TEST_F(Smoothing, EachRecordReachesItsTargetInTwoSecondsAtSpeedOne) {
    for (bool linear : {false, true}) {
        SCOPED_TRACE(linear ? "linear" : "eased");
        ExpectReachesTarget(QV::FloatLerp(linear), 0.0f, 10.0f, linear);
        ExpectReachesTarget(QV::Vector2Lerp(linear), Vector2(0, 0), Vector2(4, -2), linear);
        ExpectReachesTarget(QV::Vector3Lerp(linear), Vector3(1, 2, 3), Vector3(-5, 0, 9), linear);
        const Quaternion turned = engine::QuaternionFromEuler({0, 90, 0});
        // The second flag is tried both ways, and the timing must be the same.
        ExpectReachesTarget(QV::QuaternionLerp(linear, false), Quaternion(1, 0, 0, 0), turned,
                            linear);
        ExpectReachesTarget(QV::QuaternionLerp(linear, true), Quaternion(1, 0, 0, 0), turned,
                            linear);
    }
}

TEST_F(Smoothing, RestartsFromTheCurrentValueWhenTargetOrSpeedChanges) {
    QV::FloatLerp lerp;
    float value = 0;
    // Thirty frames are about a quarter of the two-second run, so the record is still moving when
    // the target changes.
    for (int i = 0; i < 30; ++i) {
        game.Step();
        value = lerp.Update(value, 10, 1);
    }
    ASSERT_TRUE(lerp.isRunning);
    const float midway = value;
    game.Step();
    value = lerp.Update(value, 20, 1);
    EXPECT_EQ(lerp.startValue, midway);
    EXPECT_EQ(lerp.targetValue, 20.0f);
    // One frame at speed 1 is 1/120 of the run, about 0.0083, so a value under 0.01 shows that
    // progress began again from zero.
    EXPECT_LT(lerp.percentageComplete, 0.01f);

    for (int i = 0; i < 10; ++i) {
        game.Step();
        value = lerp.Update(value, 20, 1);
    }
    const float beforeSpeedChange = value;
    game.Step();
    value = lerp.Update(value, 20, 2);
    EXPECT_EQ(lerp.startValue, beforeSpeedChange);
    // At speed 2 the run takes one second, so after one frame the completed share equals the frame
    // time.
    EXPECT_FLOAT_EQ(lerp.percentageComplete, engine::Time::deltaTime());
    EXPECT_EQ(lerp.moveSpeed, 2.0f);
}

TEST_F(Smoothing, HoldsWhileTheClockIsPausedAndStopsOnRequest) {
    QV::Vector3Lerp lerp;
    Vector3 value(0);
    game.Step();
    value = lerp.Update(value, Vector3(1, 0, 0), 1);
    engine::Time::timeScale(0);
    for (int i = 0; i < 10; ++i) {
        game.Step();
        // The result is not stored, so each paused frame is compared with the value from before
        // the pause.
        EXPECT_EQ(lerp.Update(value, Vector3(1, 0, 0), 1), value);
    }
    engine::Time::timeScale(1);
    // Ending a running record jumps to the target. A second End finds nothing running and returns
    // the current value as it was passed in.
    EXPECT_EQ(lerp.End(value, Vector3(1, 0, 0)), Vector3(1, 0, 0));
    EXPECT_FALSE(lerp.isRunning);
    EXPECT_EQ(lerp.End(value, Vector3(1, 0, 0)), value);

    // Already there: nothing runs.
    QV::FloatLerp f;
    EXPECT_EQ(f.Update(3.0f, 3.0f, 1.0f), 3.0f);
    EXPECT_FALSE(f.isRunning);
}

}  // namespace
