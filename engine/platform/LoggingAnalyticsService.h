#pragma once
// The default analytics: no platform behind it; each call is logged and recorded.

#include <vector>

#include "engine/platform/IAnalyticsService.h"
#include "engine/platform/ServiceCall.h"

namespace engine {

class LoggingAnalyticsService : public IAnalyticsService {
public:
    void Initialise() override;
    void StartDataCollection() override;
    void SetEnabled(bool enabled) override;
    void CustomEvent(const std::string& name, Parameters parameters) override;

    std::vector<ServiceCall> calls;

private:
    void Record(ServiceCall call);
};

}  // namespace engine
