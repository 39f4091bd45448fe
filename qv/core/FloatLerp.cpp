/*
 * Hands a float blend to LerpUtils, which works on the FloatLerp passed in; 2 to 10 at factor 0.25
 * gives 4.
 */
#include "qv/core/FloatLerp.h"

#include "qv/core/LerpUtils.h"

namespace QV {

float FloatLerp::Update(float current, float newTarget, float newMoveSpeed) {
    return LerpUtils::Step(
        *this, current, newTarget, newMoveSpeed,
        [](float from, float to, float factor) { return from + (to - from) * factor; });
}

float FloatLerp::End(float current, float target) {
    return LerpUtils::Stop(*this, current, target);
}

}  // namespace QV
