/*
 * Checks date patterns, second-based calendar arithmetic and the replaceable wall clock behind the
 * current time. Dates go through a count of whole seconds from 1 January of year 1, so adding
 * seconds and comparing dates both rest on that count.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/time/DateTime.h"
#include "engine/time/WallClock.h"

namespace engine {
namespace {

struct PatternCase {
    const char* pattern;
    const char* expected;
};

// A Tuesday afternoon, and a morning for the 12-hour forms.
TEST(DateTime, PatternsUseOneFixedCulture) {
    const DateTime afternoon(2021, 5, 4, 15, 7, 9);
    const PatternCase cases[] = {
        {"MMMM dd, yyyy", "May 04, 2021"},
        {"d", "05/04/2021"},
        {"t", "15:07"},
        {"g", "05/04/2021 15:07"},
        {"dddd d MMM yy", "Tuesday 4 May 21"},
        {"ddd hh:mm:ss tt", "Tue 03:07:09 PM"},
        {"h:m:s t", "3:7:9 P"},
        {"yyyy-MM-dd'T'HH:mm", "2021-05-04T15:07"},
        {"'at' HH\\h", "at 15h"},
        {"%d", "4"},
        {"HH.ff", "15.00"},
    };
    for (const auto& c : cases) EXPECT_EQ(afternoon.ToString(c.pattern), c.expected) << c.pattern;
    EXPECT_EQ(afternoon.ToShortDateString(), "05/04/2021");
    EXPECT_EQ(afternoon.ToShortTimeString(), "15:07");
    // Hour 0 reads as 12 on the 12-hour clock, not as 00.
    EXPECT_EQ(DateTime(2020, 1, 1, 0, 5).ToString("hh tt"), "12 AM");
}

TEST(DateTime, CountsWallClockSecondsAcrossMonthsYearsAndLeapDays) {
    const DateTime start(2015, 1, 1);
    // 200000000 s is 2314 days and 70400 s: 2192 days reach 2021-01-01, 122 more reach 3 May, and
    // the rest is 19:33:20.
    EXPECT_EQ(start.AddSeconds(200000000), DateTime(2021, 5, 3, 19, 33, 20));
    // Two days, because 2016 has a 29 February in between.
    EXPECT_EQ(DateTime(2016, 3, 1).TotalSeconds() - DateTime(2016, 2, 28).TotalSeconds(),
              2 * 86400);
    EXPECT_EQ(DateTime::FromTotalSeconds(DateTime(1999, 12, 31, 23, 59, 59).TotalSeconds() + 1),
              DateTime(2000, 1, 1));
    EXPECT_EQ(DateTime(1, 1, 1).TotalSeconds(), 0);
    // Days count from Sunday as 0, so Tuesday is 2.
    EXPECT_EQ(DateTime(2021, 5, 4).DayOfWeek(), 2);
}

TEST(DateTime, NowReadsTheReplaceableWallClock) {
    WallClock::SetSource([] { return std::int64_t{1620140829}; });
    const DateTime now = DateTime::Now();
    // The source is shared state, so it is put back before the checks.
    WallClock::SetSource(nullptr);
    EXPECT_EQ(now, DateTime::FromUnixTime(1620140829));
    EXPECT_GT(WallClock::Now(), 1600000000);
}

}  // namespace
}  // namespace engine
