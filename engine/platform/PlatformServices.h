#pragma once
// Where the framework finds the platform's services. Each starts as the logging default;
// a platform layer, or a test, installs its own.

#include <memory>

#include "engine/platform/IAchievementService.h"
#include "engine/platform/IAnalyticsService.h"
#include "engine/platform/IStoreReviewService.h"

namespace engine {

class PlatformServices {
public:
    static IAnalyticsService& analytics();
    // Installs an implementation; nullptr puts a fresh logging default back.
    static void analytics(std::unique_ptr<IAnalyticsService> service);

    static IStoreReviewService& storeReview();
    static void storeReview(std::unique_ptr<IStoreReviewService> service);

    static IAchievementService& achievements();
    static void achievements(std::unique_ptr<IAchievementService> service);

    // Fresh logging defaults for every service (their records start empty).
    static void ResetToDefaults();
};

}  // namespace engine
