#include "qv/characters/animation/AnimEngine_Legacy.h"

namespace QV {

void AnimEngine_Legacy::Declare(Char* _character) {
    AnimEngine::Declare(_character);
}

}  // namespace QV
