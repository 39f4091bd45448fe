#pragma once
// Asks the store for its review prompt at start (and on PromptForReview): a flow is
// requested, and the ticket it answers with launches the flow.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/platform/IStoreReviewService.h"
#include "engine/routines/Routine.h"

namespace Game {

class AndroidMobileReviewRequest : public engine::Behaviour {
public:
    // The store review client (the platform's service).
    engine::IStoreReviewService* _reviewManager = nullptr;
    // The ticket of the review in progress; 0 between reviews.
    int _playReviewInfo = 0;

    void Start() override;
    void PromptForReview();

    QV_MESSAGES(AndroidMobileReviewRequest, QV_MESSAGE(AndroidMobileReviewRequest, PromptForReview))

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }

private:
    engine::Routine RequestReviews();
    engine::Routine LaunchReview();
};

}  // namespace Game
