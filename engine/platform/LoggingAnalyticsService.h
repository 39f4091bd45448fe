#pragma once
// The default analytics: no platform behind it; each call is logged and recorded, and
// start-up answers at once with `startup` (tests set it to follow the failure paths).

#include <vector>

#include "engine/platform/IAnalyticsService.h"
#include "engine/platform/ServiceCall.h"

namespace engine {

class LoggingAnalyticsService : public IAnalyticsService {
public:
    void Initialise(StartupCompletion onDone) override;
    void StartDataCollection() override;
    void SetEnabled(bool enabled) override;
    void CustomEvent(const std::string& name, Parameters parameters) override;

    AnalyticsStartup startup;
    std::vector<ServiceCall> calls;

private:
    void Record(ServiceCall call);
};

}  // namespace engine
