#pragma once
// Reports an achievement through the sender the game installs: the framework does not know
// the game's platform glue.

#include <functional>
#include <string>

#include "qv/actionlists/Action.h"

namespace QV {

class ActionUnlockAchievement : public Action {
public:
    using Sender = std::function<void(const std::string& achievementID)>;

    std::string AchievementID;

    ActionCategory Category() const override { return ActionCategory::Custom; }
    std::string Title() const override { return "Unlock Steam Achievement."; }
    std::string Description() const override {
        return "Reports an achievement to the store's achievement service.";
    }
    float Run() override;

    // The game's achievement report; none reports nothing.
    static void SetSender(Sender sender);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(AchievementID);
    }
};

}  // namespace QV
