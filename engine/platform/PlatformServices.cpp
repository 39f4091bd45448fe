/*
 * Holds one process-wide set of platform services and hands out references to them. A setter
 * destroys the service it replaces, so a reference taken from a getter earlier must not be used
 * after it.
 */
#include "engine/platform/PlatformServices.h"

#include "engine/platform/LoggingAchievementService.h"
#include "engine/platform/LoggingAnalyticsService.h"
#include "engine/platform/LoggingStoreReviewService.h"

namespace engine {

namespace {

struct Services {
    std::unique_ptr<IAnalyticsService> analytics = std::make_unique<LoggingAnalyticsService>();
    std::unique_ptr<IStoreReviewService> storeReview =
        std::make_unique<LoggingStoreReviewService>();
    std::unique_ptr<IAchievementService> achievements =
        std::make_unique<LoggingAchievementService>();
};

// Built on the first call, so code running during static initialisation can ask for a service
// without depending on the order of files.
Services& Current() {
    static Services services;
    return services;
}

}  // namespace

IAnalyticsService& PlatformServices::analytics() {
    return *Current().analytics;
}

// Null is turned into a default here, which is what lets the getter dereference without a check.
void PlatformServices::analytics(std::unique_ptr<IAnalyticsService> service) {
    Current().analytics =
        service ? std::move(service) : std::make_unique<LoggingAnalyticsService>();
}

IStoreReviewService& PlatformServices::storeReview() {
    return *Current().storeReview;
}

void PlatformServices::storeReview(std::unique_ptr<IStoreReviewService> service) {
    Current().storeReview =
        service ? std::move(service) : std::make_unique<LoggingStoreReviewService>();
}

IAchievementService& PlatformServices::achievements() {
    return *Current().achievements;
}

void PlatformServices::achievements(std::unique_ptr<IAchievementService> service) {
    Current().achievements =
        service ? std::move(service) : std::make_unique<LoggingAchievementService>();
}

// The new defaults are constructed before the old services are destroyed.
void PlatformServices::ResetToDefaults() {
    Current() = Services{};
}

}  // namespace engine
