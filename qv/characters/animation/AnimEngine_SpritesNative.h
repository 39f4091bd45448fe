#pragma once
// Plays sprite animator states named after the animation and direction. Only its declaration is
// here so far.

#include "qv/characters/animation/AnimEngine.h"

namespace QV {

class AnimEngine_SpritesNative : public AnimEngine {
public:
    void Declare(Char* _character) override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(AnimEngine);
    }
};

}  // namespace QV
