#pragma once
// The default store review: no store behind it; each call is logged and recorded, and its
// completion runs at once with `succeed` (tests turn it off to follow the failure path).

#include <vector>

#include "engine/platform/IStoreReviewService.h"
#include "engine/platform/ServiceCall.h"

namespace engine {

class LoggingStoreReviewService : public IStoreReviewService {
public:
    void RequestReviewFlow(Completion onComplete) override;
    void LaunchReviewFlow(Completion onComplete = {}) override;

    bool succeed = true;
    std::vector<ServiceCall> calls;

private:
    void Record(ServiceCall call, const Completion& onComplete);
};

}  // namespace engine
