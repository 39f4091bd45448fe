/*
 * Gives LerpUtils the Vector2 blend, while the state of the run stays in this object.
 */
#include "qv/core/Vector2Lerp.h"

#include "qv/core/LerpUtils.h"

namespace QV {

// The blend does not clamp factor; at 0.25, (0, 0) toward (8, 4) gives (2, 1).
engine::Vector2 Vector2Lerp::Update(const engine::Vector2& current,
                                    const engine::Vector2& newTarget, float newMoveSpeed) {
    return LerpUtils::Step(*this, current, newTarget, newMoveSpeed,
                           [](const engine::Vector2& from, const engine::Vector2& to,
                              float factor) { return from + (to - from) * factor; });
}

engine::Vector2 Vector2Lerp::End(const engine::Vector2& current, const engine::Vector2& target) {
    return LerpUtils::Stop(*this, current, target);
}

}  // namespace QV
