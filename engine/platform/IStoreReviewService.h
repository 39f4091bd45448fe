#pragma once
// The store's in-game review prompt: a flow is requested first, which answers with a ticket
// or with the name of an error code; the ticket then launches the flow. Whether the store
// shows the prompt is its own decision and is not reported.

#include <functional>
#include <string>

namespace engine {

class IStoreReviewService {
public:
    // An empty errorCode means success and a valid ticket.
    using RequestCompletion = std::function<void(int ticket, const std::string& errorCode)>;
    using Completion = std::function<void()>;

    virtual ~IStoreReviewService() = default;
    virtual void RequestReviewFlow(RequestCompletion onComplete) = 0;
    virtual void LaunchReviewFlow(int ticket, Completion onComplete = {}) = 0;
};

}  // namespace engine
