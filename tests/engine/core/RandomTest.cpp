/*
 * Checks the random generator for repeatability, exact output, saved state and bounds. The
 * generator is state shared by the whole process, so each test seeds it before drawing, and within
 * a test every draw depends on how many came before it. Fixed seeds also make the bounds checks
 * see the same values on every run.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace engine {
namespace {

std::vector<int> Draw(int seed, int n) {
    Random::InitState(seed);
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(Random::Range(0, 1000000));
    return out;
}

TEST(Random, SameSeedRepeatsAndDifferentSeedsDiffer) {
    EXPECT_EQ(Draw(42, 50), Draw(42, 50));
    EXPECT_NE(Draw(42, 50), Draw(43, 50));
}

TEST(Random, SequenceIsFixedForASeed) {
    // Pinned outputs: they must not change with the compiler, library or platform, or
    // replays and saved states would diverge.
    EXPECT_EQ(Draw(1234, 4), (std::vector<int>{400838, 203776, 947669, 673611}));
    // These values continue the sequence after the four draws above, so adding, removing or
    // reordering a draw changes them.
    EXPECT_FLOAT_EQ(Random::value(), 0.0035922532f);
    const glm::vec2 p = Random::insideUnitCircle();
    EXPECT_FLOAT_EQ(p.x, 0.293896556f);
    EXPECT_FLOAT_EQ(p.y, -0.934972286f);
    Random::InitState(-7);  // negative seeds and the full integer span
    EXPECT_EQ(Random::Range(INT_MIN, INT_MAX), 106376944);
}

TEST(Random, StateRestoresTheSequence) {
    Random::InitState(7);
    // Moves off the freshly seeded state, so the saved one lies in the middle of a sequence.
    Random::value();
    const Random::State saved = Random::GetState();
    const float a = Random::value();
    const int b = Random::Range(0, 100);
    Random::InitState(99);
    Random::SetState(saved);
    EXPECT_EQ(Random::value(), a);
    EXPECT_EQ(Random::Range(0, 100), b);
}

TEST(Random, RangesStayInBounds) {
    Random::InitState(5);
    struct IntCase {
        int min, max;
    };
    // The upper bound is exclusive: {3, 4} can only give 3. The widest case spans more values than
    // an int can count.
    for (IntCase c : {IntCase{0, 1}, IntCase{-5, 5}, IntCase{3, 4}, IntCase{INT_MIN, INT_MAX},
                      IntCase{-10, -2}}) {
        for (int i = 0; i < 2000; ++i) {
            const int v = Random::Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
        }
    }
    // An empty or reversed integer range gives its first argument, unlike the reversed float range
    // below, which still draws between the two bounds.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);

    // Range(0, 3) can give 0, 1 or 2; both ends must turn up, so a generator that never reaches
    // one of them fails.
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 5000; ++i) {
        const int v = Random::Range(0, 3);
        sawLow |= v == 0;
        sawHigh |= v == 2;
        const float f = Random::Range(-2.0f, 3.0f);
        ASSERT_GE(f, -2.0f);
        ASSERT_LE(f, 3.0f);
        const float r = Random::Range(3.0f, -2.0f);  // reversed bounds
        ASSERT_GE(r, -2.0f);
        ASSERT_LE(r, 3.0f);
        const float u = Random::value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
        const glm::vec2 p = Random::insideUnitCircle();
        ASSERT_LE(p.x * p.x + p.y * p.y, 1.0f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

TEST(Random, ZeroStateIsRefused) {
    // The error is expected, so it is kept off stderr and counted by the capture instead. The
    // setting is static and is turned back on at the end for later tests.
    Log::SetStderr(false);
    LogCapture capture;
    Random::InitState(3);
    const Random::State before = Random::GetState();
    Random::SetState({});
    EXPECT_EQ(Random::GetState(), before);
    EXPECT_EQ(capture.Count(LogType::Error), 1);
    Log::SetStderr(true);
}

}  // namespace
}  // namespace engine
