#pragma once
// Game analytics as the platform offers it. Start-up is asynchronous: its answer says whether
// the services came up, and a refused consent check comes back with the service's text.

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct AnalyticsStartup {
    enum class Outcome { Started, ConsentCheckFailed, Failed };
    Outcome outcome = Outcome::Started;
    std::string message;
};

class IAnalyticsService {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    using StartupCompletion = std::function<void(const AnalyticsStartup&)>;

    virtual ~IAnalyticsService() = default;
    virtual void Initialise(StartupCompletion onDone) = 0;
    virtual void StartDataCollection() = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void CustomEvent(const std::string& name, Parameters parameters) = 0;
};

}  // namespace engine
