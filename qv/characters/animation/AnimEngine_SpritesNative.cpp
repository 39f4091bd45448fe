#include "qv/characters/animation/AnimEngine_SpritesNative.h"

#include "qv/characters/Char.h"

namespace QV {

void AnimEngine_SpritesNative::Declare(Char* _character) {
    character = _character;
    turningStyle = TurningStyle::Linear;
    isSpriteBased = true;
    updateHeadAlways(true);
}

}  // namespace QV
