#pragma once
// Game analytics as the platform offers it.

#include <string>
#include <utility>
#include <vector>

namespace engine {

class IAnalyticsService {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    virtual ~IAnalyticsService() = default;
    virtual void Initialise() = 0;
    virtual void StartDataCollection() = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void CustomEvent(const std::string& name, Parameters parameters) = 0;
};

}  // namespace engine
