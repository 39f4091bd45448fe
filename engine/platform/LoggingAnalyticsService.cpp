/*
 * Funnels every analytics call through Record, which logs it and appends it to `calls` in order.
 */
#include "engine/platform/LoggingAnalyticsService.h"

#include "engine/core/Log.h"

namespace engine {

void LoggingAnalyticsService::Record(ServiceCall call) {
    Log::Info(FormatServiceCall("Analytics", call));
    // Moved only after the log line has been formatted from it.
    calls.push_back(std::move(call));
}

void LoggingAnalyticsService::Initialise(StartupCompletion onDone) {
    Record({"Initialise", {}});
    if (onDone) onDone(startup);
}

void LoggingAnalyticsService::StartDataCollection() {
    Record({"StartDataCollection", {}});
}

void LoggingAnalyticsService::SetEnabled(bool enabled) {
    Record({"SetEnabled", {enabled ? "true" : "false"}});
}

void LoggingAnalyticsService::CustomEvent(const std::string& name, Parameters parameters) {
    ServiceCall call{"CustomEvent", {name}};
    // Each parameter becomes one argument after the event name: "level" and "3" give "level=3".
    for (auto& [key, value] : parameters) call.arguments.push_back(key + "=" + value);
    Record(std::move(call));
}

}  // namespace engine
