#pragma once
// Platform achievements: progress is reported in percent (100 unlocks).

#include <functional>
#include <string>

namespace engine {

class IAchievementService {
public:
    using Completion = std::function<void(bool success)>;

    virtual ~IAchievementService() = default;
    virtual void ReportProgress(const std::string& id, double progress,
                                Completion onComplete = {}) = 0;
};

}  // namespace engine
