#pragma once
// The default store review: no store behind it; each call is logged and recorded, and its
// completion runs at once. Requests answer with tickets 1, 2, ... or, while `errorCode` is
// set, with that error.

#include <string>
#include <vector>

#include "engine/platform/IStoreReviewService.h"
#include "engine/platform/ServiceCall.h"

namespace engine {

class LoggingStoreReviewService : public IStoreReviewService {
public:
    void RequestReviewFlow(RequestCompletion onComplete) override;
    void LaunchReviewFlow(int ticket, Completion onComplete = {}) override;

    std::string errorCode;
    std::vector<ServiceCall> calls;

private:
    void Record(ServiceCall call);
    int lastTicket_ = 0;
};

}  // namespace engine
