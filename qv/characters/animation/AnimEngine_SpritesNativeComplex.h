#pragma once
// Drives a sprite animator through parameters, which handles every direction itself. Only its
// declaration is here so far.

#include "qv/characters/animation/AnimEngine.h"

namespace QV {

class AnimEngine_SpritesNativeComplex : public AnimEngine {
public:
    void Declare(Char* _character) override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(AnimEngine);
    }
};

}  // namespace QV
