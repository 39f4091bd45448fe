/*
 * Supplies the equality tests, easing curve and frame step that the Step template combines to run
 * a smoothing record.
 */
#include "qv/core/LerpUtils.h"

#include <cmath>
#include <limits>

#include "engine/time/Time.h"

namespace QV {

bool LerpUtils::Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude; its tiny floor lets two zeros pass the strict
    // comparison.
    const float tolerance = std::max(1e-6f * std::max(std::abs(a), std::abs(b)),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    return std::abs(a - b) < tolerance;
}

bool LerpUtils::Approximately(const engine::Vector2& a, const engine::Vector2& b) {
    const engine::Vector2 d = a - b;
    return glm::dot(d, d) < 9.9999994e-11f;
}

bool LerpUtils::Approximately(const engine::Vector3& a, const engine::Vector3& b) {
    const engine::Vector3 d = a - b;
    return glm::dot(d, d) < 9.9999994e-11f;
}

bool LerpUtils::Approximately(const engine::Quaternion& a, const engine::Quaternion& b) {
    return glm::dot(a, b) > 0.999999f;
}

float LerpUtils::EasedFactor(float percentageComplete, bool linearMotion) {
    const float p = percentageComplete;
    // Easing starts fast and slows down: p = 0.5 gives 1 - 0.25 = 0.75.
    const float factor = linearMotion ? p : 1.0f - (p - 1.0f) * (p - 1.0f);
    return std::clamp(factor, 0.0f, 1.0f);
}

float LerpUtils::ProgressStep(float moveSpeed) {
    // With the half, speed 2 finishes a run in one second of game time.
    return engine::Time::deltaTime() * moveSpeed * 0.5f;
}

}  // namespace QV
