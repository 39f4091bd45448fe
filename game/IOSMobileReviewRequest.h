#pragma once
// The review prompt on iOS: the system decides by itself, so asking does nothing.

#include "engine/core/Behaviour.h"

namespace Game {

class IOSMobileReviewRequest : public engine::Behaviour {
public:
    void PromptForReview() {}

    QV_MESSAGES(IOSMobileReviewRequest, QV_MESSAGE(IOSMobileReviewRequest, PromptForReview))

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }
};

}  // namespace Game
