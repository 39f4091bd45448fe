/*
 * Checks with a table of ID lists that LowestFreeID returns the smallest unused ID at or above a
 * given start. Each row builds its own test name from its start and its list.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "qv/core/IDAllocation.h"

namespace {

struct FreeIDCase {
    std::vector<int> inUse;
    int start;
    int expected;

    // "From0In1_0": the start and the IDs in use, as a test name.
    std::string Name() const {
        std::string text = "From" + std::to_string(start) + (inUse.empty() ? "InNone" : "In");
        for (std::size_t i = 0; i < inUse.size(); ++i) {
            if (i > 0) text += "_";
            // Test names cannot hold a minus sign, so {-1, 0} from 0 becomes "From0InMinus1_0".
            // The expected value is not part of the name, so two rows must not share both start
            // and list.
            text += inUse[i] < 0 ? "Minus" + std::to_string(-inUse[i]) : std::to_string(inUse[i]);
        }
        return text;
    }
    friend void PrintTo(const FreeIDCase& c, std::ostream* os) { *os << c.Name(); }
};

class LowestFreeID : public testing::TestWithParam<FreeIDCase> {};

TEST_P(LowestFreeID, IsTheLowestUnusedAtOrAboveTheStart) {
    const FreeIDCase& c = GetParam();
    EXPECT_EQ(QV::IDAllocation::LowestFreeID(c.inUse, c.start), c.expected);
}

// Gaps are filled first, so {0, 2} gives 1, while duplicates and IDs below the start change
// nothing.
INSTANTIATE_TEST_SUITE_P(IDLists, LowestFreeID,
                         testing::Values(FreeIDCase{{}, 0, 0}, FreeIDCase{{0}, 0, 1},
                                         FreeIDCase{{0, 1}, 0, 2},
                                         // One pass over an unsorted list would answer 1.
                                         FreeIDCase{{1, 0}, 0, 2}, FreeIDCase{{0, 2}, 0, 1},
                                         FreeIDCase{{3, 0, 1}, 0, 2}, FreeIDCase{{0, 0, 1}, 0, 2},
                                         FreeIDCase{{-1, 0}, 0, 1}, FreeIDCase{{5}, 0, 0},
                                         // Pop-up label sets count from 1.
                                         FreeIDCase{{0}, 1, 1}, FreeIDCase{{2, 1}, 1, 3}),
                         [](const testing::TestParamInfo<FreeIDCase>& info) { return info.param.Name(); });

}  // namespace
