/*
 * Two chained coroutines drive the store review: RequestReviews waits for a ticket, keeps it in
 * _playReviewInfo and starts LaunchReview, which passes it to the service and waits for
 * completion. Both waits check a shared flag once a frame.
 */
#include "game/AndroidMobileReviewRequest.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/PlatformServices.h"
#include "engine/routines/Waits.h"

namespace Game {

namespace {

struct RequestAnswer {
    bool done = false;
    int ticket = 0;
    std::string errorCode;
};

}  // namespace

void AndroidMobileReviewRequest::Start() {
    _reviewManager = &engine::PlatformServices::storeReview();
    StartRoutine(RequestReviews());
}

void AndroidMobileReviewRequest::PromptForReview() {
    // A message may call this before Start has run, so the service is fetched here when still
    // unset.
    if (!_reviewManager) _reviewManager = &engine::PlatformServices::storeReview();
    StartRoutine(RequestReviews());
}

engine::Routine AndroidMobileReviewRequest::RequestReviews() {
    // Shared with the service, which may answer after this routine has gone.
    auto answer = std::make_shared<RequestAnswer>();
    _reviewManager->RequestReviewFlow([answer](int ticket, const std::string& errorCode) {
        *answer = {true, ticket, errorCode};
    });
    while (!answer->done) co_await engine::WaitForNextFrame{};
    // An empty errorCode means success; otherwise the routine ends with no ticket stored and no
    // launch.
    if (!answer->errorCode.empty()) {
        engine::Log::Info("Error requesting review flow: " + answer->errorCode);
        co_return;
    }
    _playReviewInfo = answer->ticket;
    StartRoutine(LaunchReview());
}

engine::Routine AndroidMobileReviewRequest::LaunchReview() {
    auto done = std::make_shared<bool>(false);
    _reviewManager->LaunchReviewFlow(_playReviewInfo, [done] { *done = true; });
    while (!*done) co_await engine::WaitForNextFrame{};
    _playReviewInfo = 0;
}

}  // namespace Game
