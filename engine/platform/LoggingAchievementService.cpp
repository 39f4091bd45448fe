/*
 * Turns each progress report into a logged and recorded call, then answers it synchronously.
 */
#include "engine/platform/LoggingAchievementService.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine {

void LoggingAchievementService::ReportProgress(const std::string& id, double progress,
                                               Completion onComplete) {
    ServiceCall call{"ReportProgress", {id, fmt::format("{}", progress)}};
    Log::Info(FormatServiceCall("Achievements", call));
    calls.push_back(std::move(call));
    // Runs last, so the callback already finds its report in `calls`.
    if (onComplete) onComplete(succeed);
}

}  // namespace engine
