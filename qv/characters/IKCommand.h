#pragma once
// One hand-IK target of a limb controller: it fades in along its curve while active and back
// out while inactive, and reports its weight and target. Its save text is the target's
// Constant ID, ":", then the curve's keys as "time,value" joined by "#".

#include <string>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"

namespace engine {
class Transform;
}

namespace QV {

class IKCommand {
public:
    engine::Ref<engine::Transform> targetTransform;
    engine::AnimationCurve transitionCurve;
    // The time of the curve's last key (0 when that is not positive or there are no keys).
    float transitionDuration = 0.0f;
    float transitionTime = 0.0f;
    float actualWeight = 0.0f;
    bool isActive = true;

    // Active; an instant command starts at the end of its fade.
    IKCommand(engine::Transform* target, const engine::AnimationCurve& curve, bool isInstant);

    // Fades on by a frame: in while active, out while not.
    void OnUpdate(float deltaTime);
    // Starts fading out, along a new curve when one is given (the elapsed time is kept in
    // proportion to the new length).
    void Deactivate(const engine::AnimationCurve* newCurve = nullptr);
    // Inactive and faded out: the controller may drop it.
    bool IsReadyToGo() const;
    bool IsInTransition() const { return actualWeight < 1.0f; }
    bool HasTarget(const engine::Transform* target) const;
    engine::Vector3 TargetPosition() const;
    engine::Quaternion TargetRotation() const;
    // Time over duration, clamped to 0..1.
    float GetProportionAlong() const;
    std::string CreateSaveData() const;

    static float CurveDuration(const engine::AnimationCurve& curve);

private:
    void UpdateWeight();
};

}  // namespace QV
