/*
 * Gives LerpUtils the Vector3 blend, while the state of the run stays in this object.
 */
#include "qv/core/Vector3Lerp.h"

#include "qv/core/LerpUtils.h"

namespace QV {

// All three components share one factor; at 0.5, (0, 0, 0) toward (2, 4, 6) gives (1, 2, 3).
engine::Vector3 Vector3Lerp::Update(const engine::Vector3& current,
                                    const engine::Vector3& newTarget, float newMoveSpeed) {
    return LerpUtils::Step(*this, current, newTarget, newMoveSpeed,
                           [](const engine::Vector3& from, const engine::Vector3& to,
                              float factor) { return from + (to - from) * factor; });
}

engine::Vector3 Vector3Lerp::End(const engine::Vector3& current, const engine::Vector3& target) {
    return LerpUtils::Stop(*this, current, target);
}

}  // namespace QV
