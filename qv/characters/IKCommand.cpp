/*
 * Keeps a time between 0 and the curve's last key and reads the weight from the curve at that
 * time. OnUpdate moves the time forward while the command is active and backward once Deactivate
 * has released it, so one curve serves both fades. Each change of time or curve is followed by
 * UpdateWeight, which keeps actualWeight in step for the controller to read.
 */
#include "qv/characters/IKCommand.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/formats/FloatText.h"
#include "qv/core/ConstantID.h"
#include "qv/core/QVDebug.h"

namespace QV {

float IKCommand::CurveDuration(const engine::AnimationCurve& curve) {
    if (curve.keys.empty()) return 0.0f;
    // Takes the latest time over all keys, so their order does not matter. Keys at -1 and 0.5 give
    // 0.5; keys at 0 or earlier give 0.
    float last = curve.keys.front().time;
    for (const engine::Keyframe& key : curve.keys) last = std::max(last, key.time);
    return last > 0.0f ? last : 0.0f;
}

IKCommand::IKCommand(engine::Transform* target, const engine::AnimationCurve& curve, bool isInstant)
    : targetTransform(target), transitionCurve(curve) {
    transitionDuration = CurveDuration(transitionCurve);
    isActive = true;
    transitionTime = isInstant ? transitionDuration : 0.0f;
    UpdateWeight();
}

float IKCommand::GetProportionAlong() const {
    // Written as a negated test so that a NaN duration also lands here and never reaches the
    // division.
    if (!(transitionDuration > 0.0f)) return isActive ? 1.0f : 0.0f;
    return std::clamp(transitionTime / transitionDuration, 0.0f, 1.0f);
}

void IKCommand::UpdateWeight() {
    if (!(transitionDuration > 0.0f)) {
        // No time to fade over: fully on while active, off once released.
        actualWeight = isActive ? std::clamp(transitionCurve.Evaluate(0.0f), 0.0f, 1.0f) : 0.0f;
        return;
    }
    // The curve maps time to weight: its last key's time is the transition's length.
    actualWeight = std::clamp(transitionCurve.Evaluate(transitionTime), 0.0f, 1.0f);
}

void IKCommand::OnUpdate(float deltaTime) {
    transitionTime += isActive ? deltaTime : -deltaTime;
    // The clamp stops time from piling up after the fade is complete, so a release starts to fade
    // out on the next update.
    transitionTime = std::clamp(transitionTime, 0.0f, transitionDuration);
    UpdateWeight();
}

void IKCommand::Deactivate(const engine::AnimationCurve* newCurve) {
    if (newCurve && !newCurve->keys.empty()) {
        const float newDuration = CurveDuration(*newCurve);
        // Keeps the same share of the fade: 0.5 s into a 2 s curve becomes 0.25 s into a 1 s
        // curve. A command that had no length starts at the end of the new curve. This needs the
        // old duration, so it is replaced only afterwards.
        transitionTime = transitionDuration > 0.0f
                             ? newDuration / transitionDuration * transitionTime
                             : newDuration;
        transitionDuration = newDuration;
        transitionCurve = *newCurve;
    }
    isActive = false;
    UpdateWeight();
}

bool IKCommand::IsReadyToGo() const {
    // Time stops at 0 on the way out, so a curve longer than 0 must have a weight of 0 there for a
    // released command ever to get here.
    return !isActive && actualWeight <= 0.0f;
}

bool IKCommand::HasTarget(const engine::Transform* target) const {
    return targetTransform.get() == target;
}

engine::Vector3 IKCommand::TargetPosition() const {
    const engine::Transform* t = targetTransform.get();
    // Without a target the position is the origin and the rotation below is the identity.
    return t ? t->position() : engine::Vector3(0.0f);
}

engine::Quaternion IKCommand::TargetRotation() const {
    const engine::Transform* t = targetTransform.get();
    return t ? t->rotation() : engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
}

std::string IKCommand::CreateSaveData() const {
    // Stays 0 when the target is gone or has no Constant ID; IKLimbController::LoadData restores
    // nothing for that ID.
    int id = 0;
    if (const engine::Transform* t = targetTransform.get()) {
        if (const ConstantID* constantID = t->gameObject()->GetComponent<ConstantID>()) {
            id = constantID->constantID;
        } else {
            QVDebug::LogWarning("Cannot save IK target " + t->gameObject()->name +
                                    " because it has no Constant ID component.",
                                t->gameObject());
        }
    }
    std::string text = std::to_string(id) + ":";
    for (size_t i = 0; i < transitionCurve.keys.size(); ++i) {
        if (i > 0) text += '#';
        text += engine::FloatText::Format(transitionCurve.keys[i].time);
        text += ',';
        text += engine::FloatText::Format(transitionCurve.keys[i].value);
    }
    return text;
}

}  // namespace QV
