/*
 * Checks that system tick readings strictly increase and that a replacement source is returned
 * unaltered. The source is shared by the whole process, so a null source, which brings the system
 * clock back, is set around the tests.
 */
#include "engine/time/TickCount.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace engine {
namespace {

TEST(TickCount, ReadingsOfTheSystemClockAlwaysMoveOn) {
    TickCount::SetSource(nullptr);
    const std::int64_t first = TickCount::Now();
    // After 2020-01-01 and before 2200-01-01, in ticks since 0001-01-01.
    EXPECT_GT(first, 637'134'336'000'000'000);
    EXPECT_LT(first, 693'937'152'000'000'000);
    std::int64_t last = first;
    for (int i = 0; i < 1000; ++i) {
        const std::int64_t now = TickCount::Now();
        EXPECT_GT(now, last);
        last = now;
    }
}

TEST(TickCount, TestsSetTheSource) {
    TickCount::SetSource([] { return std::int64_t{42}; });
    EXPECT_EQ(TickCount::Now(), 42);
    // A replaced source may stand still.
    EXPECT_EQ(TickCount::Now(), 42);
    TickCount::SetSource(nullptr);
    EXPECT_GT(TickCount::Now(), 42);
}

}  // namespace
}  // namespace engine
