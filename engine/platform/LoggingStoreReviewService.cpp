#include "engine/platform/LoggingStoreReviewService.h"

#include "engine/core/Log.h"

namespace engine {

// Recorded before the callback runs, so a callback that chains the next call keeps order.
void LoggingStoreReviewService::Record(ServiceCall call) {
    Log::Info(FormatServiceCall("StoreReview", call));
    calls.push_back(std::move(call));
}

void LoggingStoreReviewService::RequestReviewFlow(RequestCompletion onComplete) {
    Record({"RequestReviewFlow", {}});
    const int ticket = errorCode.empty() ? ++lastTicket_ : 0;
    if (onComplete) onComplete(ticket, errorCode);
}

void LoggingStoreReviewService::LaunchReviewFlow(int ticket, Completion onComplete) {
    Record({"LaunchReviewFlow", {std::to_string(ticket)}});
    if (onComplete) onComplete();
}

}  // namespace engine
