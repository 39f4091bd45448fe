/*
 * Eases rotations by lending this object's state to the stepping code in LerpUtils: Update
 * supplies the blend function, End stops the run.
 */
#include "qv/core/QuaternionLerp.h"

#include "qv/core/LerpUtils.h"
#include "qv/core/QuelGame.h"

namespace QV {

engine::Quaternion QuaternionLerp::Update(const engine::Quaternion& current,
                                          const engine::Quaternion& newTarget, float newMoveSpeed) {
    const bool slerp = useSlerp;
    return LerpUtils::Step(
        *this, current, newTarget, newMoveSpeed,
        [slerp](const engine::Quaternion& from, const engine::Quaternion& to, float factor) {
            // Both blends take the shorter arc, so for factors from 0 to 1 the switch changes the
            // pacing, not the path.
            return slerp ? glm::slerp(from, to, factor) : QuelGame::Lerp(from, to, factor);
        });
}

engine::Quaternion QuaternionLerp::End(const engine::Quaternion& current,
                                       const engine::Quaternion& target) {
    return LerpUtils::Stop(*this, current, target);
}

}  // namespace QV
