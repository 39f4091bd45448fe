#pragma once
// The store's in-game review prompt: a flow is requested first, then launched.

#include <functional>

namespace engine {

class IStoreReviewService {
public:
    using Completion = std::function<void(bool success)>;

    virtual ~IStoreReviewService() = default;
    virtual void RequestReviewFlow(Completion onComplete) = 0;
    virtual void LaunchReviewFlow(Completion onComplete = {}) = 0;
};

}  // namespace engine
