#include "qv/characters/animation/AnimEngine_StateMachine.h"

#include "qv/characters/Char.h"

namespace QV {

void AnimEngine_StateMachine::Declare(Char* _character) {
    character = _character;
    turningStyle = TurningStyle::RootMotion;
    updateHeadAlways(_character && _character->ikHeadTurning);
}

}  // namespace QV
