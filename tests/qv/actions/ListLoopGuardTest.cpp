// Lists whose outputs or run actions lead back into themselves: each goes on at a rate per
// frame that does not grow, with one warning naming the list (or asset) however long it runs.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/ResourceStore.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/ActionListAssetManager.h"
#include "qv/actionlists/ListRunGuard.h"
#include "tests/qv/actions/ActionKindsFixture.h"

namespace QV::actiontest {
namespace {

const std::string kRunSelf =
    Kind("ActionRunActionList",
         R"(, "listSource": "AssetFile", "invActionList": {"asset": "Lists/Self"},)"
         R"( "runInParallel": true)");
const std::string kManyRuns = R"(, "canRunMultipleInstances": true)";
constexpr int kFrames = 10;

struct LoopCase {
    std::string name;
    std::string list;        // the actions of scene list "Loop"
    std::string asset;       // the actions of asset "Lists/Self", when there is one
    std::string assetFields;
    std::string warning;     // the one warning the loop gives
    int maxTicksPerFrame;    // "tick" marks a frame may hold, however long the loop runs
};

void PrintTo(const LoopCase& c, std::ostream* os) {
    *os << c.name;
}

class LoopGuard : public ActionKinds, public testing::WithParamInterface<LoopCase> {
protected:
    // The marks said in each of `frames` frames after the start.
    std::vector<int> TicksPerFrame(int frames) {
        const LoopCase& c = GetParam();
        std::vector<std::pair<std::string, std::string>> assets;
        if (!c.asset.empty()) assets.push_back({"Lists/Self", Asset(c.asset, c.assetFields)});
        Start(List("Loop", 10, c.list, R"(, "actionListType": "RunInBackground")"), "", assets);
        Named("Loop")->Interact();
        std::vector<int> ticks;
        std::size_t before = 0;
        for (int f = 0; f < frames; ++f) {
            game.Step();
            const std::size_t said = Said().size();
            ticks.push_back(static_cast<int>(said - before));
            before = said;
        }
        return ticks;
    }
    int Warnings(const std::string& text) {
        int count = 0;
        for (const engine::LogEntry& entry : game.log().entries()) {
            count += entry.type == engine::LogType::Warning &&
                     entry.message.find(text) != std::string::npos;
        }
        return count;
    }
};

TEST_P(LoopGuard, RunsOnAtABoundedRateWithOneWarning) {
    const LoopCase& c = GetParam();
    // Before the guard a doubling loop had thousands of marks a frame by the fifth frame, and
    // a branching chain of runs never gave the frame back: in a child, so that a hang fails.
    // What the child saw is in its message. The child starts afresh (threadsafe style): a
    // thread that an earlier test left running, such as the background file writer, would
    // not exist in a forked copy, and waiting on it there would hang.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            alarm(120);
            // The first frame also holds what the start did before it.
            const std::vector<int> ticks = TicksPerFrame(kFrames);
            const int most = *std::max_element(ticks.begin() + 1, ticks.end());
            const int warnings = Warnings(c.warning);
            std::fprintf(stderr, "at most %d a frame, %d in the last, %d warnings\n", most,
                         ticks.back(), warnings);
            const bool bounded = most <= c.maxTicksPerFrame;
            std::_Exit(bounded && ticks.back() > 0 && warnings == 1 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(
    Loops, LoopGuard,
    testing::Values(
        // Two instant steps a round, three rounds' share a frame.
        LoopCase{"AParallelActionLoopingBothOutputsBack",
                 Say("tick") + ", " +
                     Kind("ActionParallel",
                          R"(, "endings": [)" + SkipTo(0) + ", " + SkipTo(0) + "]"),
                 "", "",
                 "ActionList 'Loop' already runs 6 branches at once - no more are started, here "
                 "at action (0) 'Comment'",
                 6},
        LoopCase{"TwoInstantActionsLoopingOnEachOther",
                 Say("tick") + ", " + Say("tock", R"(, "endings": [)" + SkipTo(0) + "]"),
                 "", "", "Looping ActionList 'Loop' detected - waiting a frame", 6},
        // Each run of the asset starts the next: a plain chain waits a frame past the
        // nesting bound, a branching one is cut at the asset's share of starts a frame.
        LoopCase{"AnAssetRunningItself", kRunSelf, Say("tick") + ", " + kRunSelf, kManyRuns,
                 "nested starts of ActionList 'Self", 32},
        LoopCase{"AnAssetRunningItselfTwice", kRunSelf,
                 Say("tick") + ", " + kRunSelf + ", " + kRunSelf, kManyRuns,
                 "ActionList asset 'Self' was started 64 times in one frame by running actions",
                 ListRunGuard::kMaxStartsPerFrame},
        LoopCase{"AnAssetWaitingForItself", kRunSelf,
                 Say("tick") + ", " +
                     Kind("ActionRunActionList",
                          R"(, "listSource": "AssetFile", "invActionList": {"asset": )"
                          R"("Lists/Self"}, "runInParallel": true, "willWait": true)") +
                     ", " + kRunSelf,
                 kManyRuns,
                 "ActionList asset 'Self' was started 64 times in one frame by running actions",
                 2 * ListRunGuard::kMaxStartsPerFrame}),
    [](const testing::TestParamInfo<LoopCase>& info) { return info.param.name; });

}  // namespace
}  // namespace QV::actiontest
