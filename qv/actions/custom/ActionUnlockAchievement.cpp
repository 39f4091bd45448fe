/*
 * Keeps one sender for the whole program and passes it the achievement ID when an action runs.
 */
#include "qv/actions/custom/ActionUnlockAchievement.h"

#include <utility>

namespace QV {

namespace {

ActionUnlockAchievement::Sender& InstalledSender() {
    // Built on first use, so SetSender works however early it is called.
    static ActionUnlockAchievement::Sender sender;
    return sender;
}

}  // namespace

void ActionUnlockAchievement::SetSender(Sender sender) {
    InstalledSender() = std::move(sender);
}

float ActionUnlockAchievement::Run() {
    // An unset std::function throws when called, hence the test.
    if (!AchievementID.empty() && InstalledSender()) InstalledSender()(AchievementID);
    return 0.0f;
}

}  // namespace QV
