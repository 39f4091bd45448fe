#pragma once
// A 3D character-animation clip while it plays: each frame the bound character's animator
// speed and turn parameters ease toward what its movement since last frame shows.

#include <string>

#include "qv/timeline/CharacterAnimationBehaviour.h"

namespace engine {
class Animator;
}

namespace QV {

class CharacterAnimation3DBehaviour : public CharacterAnimationBehaviour {
public:
    // The clip's factors, scaled to parameter units (× 0.5 and × 0.02).
    float moveScaleFactor = 0.5f;
    float turnScaleFactor = 0.02f;
    engine::Vector3 lastFrameForward{0.0f};

    void ProcessFrame() override;

    // One eased step of a parameter toward a target: at most ±0.4 a frame, and snapped to 0
    // below 0.0003.
    static float SmoothParameter(float current, float target, float deltaTime);
    // The speed along the facing, and the turn rate about the character's down axis, from
    // the movement since last frame; none without a frame time.
    static float ForwardTarget(const engine::Vector3& position, const engine::Vector3& last,
                               const engine::Vector3& forward, float deltaTime, float scale);
    static float TurnTarget(const engine::Vector3& forward, const engine::Vector3& lastForward,
                            const engine::Vector3& up, float deltaTime, float scale);

private:
    void UpdateParameter(engine::Animator& animator, const std::string& name, float target,
                         float deltaTime);
};

}  // namespace QV
