// Frame times: nearest-rank percentiles, the mean and the worst over what was added, and the
// summary line the runner prints.

#include "engine/render/FrameTimes.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

TEST(FrameTimes, PercentilesAreNearestRanksOfWhatWasAdded) {
    FrameTimes times;
    EXPECT_EQ(times.Percentile(0.9), 0.0) << "no frames, no time";
    // 1..10 ms, added out of order, and a time that is not a number (not counted).
    for (double ms : {7.0, 3.0, 10.0, 1.0, 5.0, 2.0, 9.0, 4.0, 8.0, 6.0})
        times.Add(ms);
    times.Add(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(times.count(), 10);
    const struct {
        double share, expected;
    } ranks[] = {{0.0, 1.0}, {0.1, 1.0}, {0.5, 5.0}, {0.9, 9.0}, {0.91, 10.0}, {1.0, 10.0}, {2.0, 10.0}};
    for (const auto& r : ranks) EXPECT_EQ(times.Percentile(r.share), r.expected) << r.share;
    EXPECT_DOUBLE_EQ(times.Mean(), 5.5);
    EXPECT_EQ(times.Worst(), 10.0);
    EXPECT_EQ(times.Summary(),
              "10 frames: mean 5.50 ms, p50 5.00 ms, p90 9.00 ms, p99 10.00 ms, worst 10.00 ms");
}

}  // namespace
}  // namespace engine
