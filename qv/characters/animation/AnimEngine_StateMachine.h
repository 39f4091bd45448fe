#pragma once
// Drives an animator state machine through its parameters. Only its declaration is here so far:
// root motion turns it.

#include "qv/characters/animation/AnimEngine.h"

namespace QV {

class AnimEngine_StateMachine : public AnimEngine {
public:
    void Declare(Char* _character) override;
    bool IKEnabled() const override { return true; }
    template <class V>
    void Reflect(V& v) {
        QV_BASE(AnimEngine);
    }
};

}  // namespace QV
