#include "engine/platform/LoggingStoreReviewService.h"

#include "engine/core/Log.h"

namespace engine {

void LoggingStoreReviewService::Record(ServiceCall call, const Completion& onComplete) {
    Log::Info(FormatServiceCall("StoreReview", call));
    calls.push_back(std::move(call));
    // Recorded before the callback runs, so a callback that chains the next call keeps order.
    if (onComplete) onComplete(succeed);
}

void LoggingStoreReviewService::RequestReviewFlow(Completion onComplete) {
    Record({"RequestReviewFlow", {}}, onComplete);
}

void LoggingStoreReviewService::LaunchReviewFlow(Completion onComplete) {
    Record({"LaunchReviewFlow", {}}, onComplete);
}

}  // namespace engine
