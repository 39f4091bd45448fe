#include "qv/characters/animation/AnimEngine_SpritesNativeComplex.h"

#include "qv/characters/Char.h"

namespace QV {

void AnimEngine_SpritesNativeComplex::Declare(Char* _character) {
    character = _character;
    turningStyle = TurningStyle::Linear;
    isSpriteBased = true;
    updateHeadAlways(true);
    // Its animator handles every direction itself.
    if (_character) _character->frameFlipping = QV_2DFrameFlipping::None;
}

}  // namespace QV
