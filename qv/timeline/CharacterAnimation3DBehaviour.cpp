/*
 * Measures the character's speed along its facing and its turn rate each frame, scales both and
 * eases two animator floats toward them. The easing keeps no state here: UpdateParameter reads the
 * current value back from the animator and writes the next one. Last frame's position and facing
 * are the inputs to the measuring, so they are replaced only after both parameters are updated.
 */
#include "qv/timeline/CharacterAnimation3DBehaviour.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/math/VectorMath.h"
#include "engine/time/Time.h"
#include "engine/core/GameObject.h"
#include "qv/characters/Char.h"
#include "qv/core/QVDebug.h"

namespace QV {

float CharacterAnimation3DBehaviour::SmoothParameter(float current, float target, float dt) {
    // The step covers 5 × dt of the gap, and the whole gap from 0.2 s up. From 0 toward 1 at dt
    // 0.02 it reaches 0.1; toward 10 it would reach 1.0, which the next line cuts to 0.4.
    float value = current + (target - current) * std::clamp(5.0f * dt, 0.0f, 1.0f);
    value = std::clamp(value, current - 0.4f, current + 0.4f);
    if (std::abs(value) < 0.0003f) value = 0.0f;
    return value;
}

float CharacterAnimation3DBehaviour::ForwardTarget(const engine::Vector3& position,
                                                   const engine::Vector3& last,
                                                   const engine::Vector3& forward, float dt,
                                                   float scale) {
    // This avoids a division by zero. The target of 0 does not pull the parameter down, since
    // SmoothParameter's factor is 0 at dt 0 too.
    if (!(dt > 0.0f)) return 0.0f;
    const engine::Vector3 velocity = (position - last) / dt;
    // For a unit facing, 0.1 forward in 0.02 s is a speed of 5, or 2.5 at scale 0.5. Moving
    // sideways gives 0 and moving backwards a negative value.
    return scale * glm::dot(velocity, forward);
}

float CharacterAnimation3DBehaviour::TurnTarget(const engine::Vector3& forward,
                                                const engine::Vector3& lastForward,
                                                const engine::Vector3& up, float dt, float scale) {
    if (!(dt > 0.0f)) return 0.0f;
    // The swapped facings and the flipped axis cancel out: the sign is that of turning from last
    // frame's facing to this one's about the up axis.
    const engine::Vector3 axis = -up;
    // The signed angle from this frame's facing to last frame's, about the down axis.
    const float angle = engine::VectorMath::SignedAngle(forward, lastForward, axis);
    return angle / dt * scale;
}

void CharacterAnimation3DBehaviour::UpdateParameter(engine::Animator& animator,
                                                    const std::string& name, float target,
                                                    float dt) {
    // An empty name switches off this parameter alone; the other is still driven.
    if (name.empty()) return;
    animator.SetFloat(name, SmoothParameter(animator.GetFloat(name), target, dt));
}

void CharacterAnimation3DBehaviour::ProcessFrame() {
    Char* c = ResolveCharacter();
    if (!c) return;
    engine::Animator* animator = c->GetAnimator();
    if (!animator) return;
    // With root motion the animation itself moves the character, so it would feed on the movement
    // measured here. Returning before Claim leaves the character unclaimed by this frame.
    if (animator->applyRootMotion) {
        QVDebug::LogWarning("The Character Animation 3D Track is not intended for characters "
                            "that use Root Motion - its effects wil be disabled for " +
                                c->gameObject()->name,
                            c);
        return;
    }
    Claim();
    const float dt = engine::Time::deltaTime();
    const engine::Vector3 position = c->transform()->position();
    const engine::Vector3 forward = c->transform()->forward();
    // One test guards both values: a pause clears the position but not the facing, and the two are
    // stored together below.
    if (lastFramePosition != engine::Vector3(0.0f)) {
        UpdateParameter(*animator, c->moveSpeedParameter,
                        ForwardTarget(position, lastFramePosition, forward, dt, moveScaleFactor),
                        dt);
        UpdateParameter(*animator, c->turnParameter,
                        TurnTarget(forward, lastFrameForward, c->upDirection, dt, turnScaleFactor),
                        dt);
    }
    lastFramePosition = position;
    lastFrameForward = forward;
}

}  // namespace QV
