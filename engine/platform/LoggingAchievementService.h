#pragma once
// The default achievements: no platform behind them; each report is logged and recorded,
// and its completion runs at once with `succeed`.

#include <vector>

#include "engine/platform/IAchievementService.h"
#include "engine/platform/ServiceCall.h"

namespace engine {

class LoggingAchievementService : public IAchievementService {
public:
    void ReportProgress(const std::string& id, double progress,
                        Completion onComplete = {}) override;

    bool succeed = true;
    std::vector<ServiceCall> calls;
};

}  // namespace engine
