#pragma once
// Plays legacy animation clips. Only its declaration is here so far: it turns by script and is not
// sprite-based.

#include "qv/characters/animation/AnimEngine.h"

namespace QV {

class AnimEngine_Legacy : public AnimEngine {
public:
    void Declare(Char* _character) override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(AnimEngine);
    }
};

}  // namespace QV
