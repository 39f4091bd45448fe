// The sample's cellar runs a list beside its cutscene that splits into two branches and joins
// them, counts the visit with a sequence, and fades a note menu in and out again.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/qvplay/Runner.h"
#include "engine/core/Log.h"
#include "tests/support/TestGame.h"

namespace qvplay {
namespace {

TEST(DemoCutscene, TheCellarSplitsJoinsCountsTheVisitAndShowsItsNote) {
    qvtest::TempFolder data;
    engine::LogCapture log;
    engine::Log::SetStderr(false);
    const int code = qvplay::Run({std::string(QV_SOURCE_DIR) + "/samples/demo", "--frames", "600",
                                  "--data", data.path().string()});
    engine::Log::SetStderr(true);
    ASSERT_EQ(code, 0);

    std::vector<std::string> marks;
    for (const engine::LogEntry& entry : log.entries()) {
        const std::string& m = entry.message;
        for (const char* tag :
             {"Cellar branch:", "Cellar join:", "Cellar visit:", "Cellar note:"}) {
            if (m.rfind(tag, 0) == 0) marks.push_back(m.substr(0, m.find('\n')));
        }
    }
    // The branches arrive in either order; the join and what follows it come once, after both.
    ASSERT_EQ(marks.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(marks.begin() + 2, marks.end()),
              (std::vector<std::string>{"Cellar join: both branches have arrived",
                                        "Cellar visit: the first", "Cellar note: faded in"}));
    for (const char* branch :
         {"Cellar branch: the lantern sputters", "Cellar branch: water drips somewhere below"}) {
        EXPECT_TRUE(marks[0] == branch || marks[1] == branch) << branch;
    }
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

}  // namespace
}  // namespace qvplay
