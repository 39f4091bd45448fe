// Outside-package kinds run and end with no effect; the achievement kind hands its ID to the
// sender the game installs, and nothing for an empty ID.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "qv/actions/custom/ActionUnlockAchievement.h"
#include "qv/actions/custom/ActionVisualScript.h"
#include "qv/core/CoreTypes.h"

namespace QV {
namespace {

TEST(CustomActions, OutsidePackageKindsEndAtOnce) {
    // Must come before CreateNew(), which finds an action kind by its registered name.
    RegisterAllTypes();
    engine::LogCapture log;
    for (const char* name : {"ActionCutsceneSequencer", "ActionVisualScript"}) {
        SCOPED_TRACE(name);
        std::unique_ptr<Action> action = Action::CreateNew(name);
        ASSERT_NE(action, nullptr);
        action->AssignValues(nullptr);
        EXPECT_EQ(action->Run(), 0.0f);
        action->Skip();
    }
    // Checked before the next block, which is meant to log a warning into the same capture.
    EXPECT_TRUE(log.entries().empty());

    // Even with no player to be found, the action warns and still ends at once with 0.
    ActionVisualScript playerScript;
    playerScript.isPlayer = true;
    playerScript.eventName = "Open";
    playerScript.AssignValues(nullptr);
    EXPECT_EQ(playerScript.Run(), 0.0f);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                             "Cannot use Player's FSM since no Player was found!"));
}

TEST(CustomActions, AchievementGoesToTheInstalledSender) {
    std::vector<std::string> sent;
    ActionUnlockAchievement::SetSender([&](const std::string& id) { sent.push_back(id); });
    ActionUnlockAchievement action;
    // The ID is still empty, so nothing is sent. Run() and Skip() below then send one each, which
    // makes the two entries expected at the end.
    EXPECT_EQ(action.Run(), 0.0f);
    action.AchievementID = "ESCAPED_CELLAR";
    action.Run();
    action.Skip();
    // The sender is shared by all actions of this kind and refers to the local vector, so it must
    // be removed before the test returns. The run after it must add nothing.
    ActionUnlockAchievement::SetSender(nullptr);
    action.Run();
    EXPECT_EQ(sent, (std::vector<std::string>{"ESCAPED_CELLAR", "ESCAPED_CELLAR"}));
}

}  // namespace
}  // namespace QV
