/*
 * Holds the commands from oldest to newest and blends them into one goal for the hand. AddTarget
 * and LoadData put commands in, OnUpdate advances their fades, and OnAnimatorIK writes the result
 * and drops the older of two once it has faded out. isControlling outlives the last command, so
 * that one more IK pass can take the position weight to 0 before the controller stops writing.
 */
#include "qv/characters/IKLimbController.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/formats/FloatText.h"
#include "qv/core/ConstantID.h"
#include "qv/core/QVDebug.h"

namespace QV {

namespace {

// Splits on a separator without allocating the parts.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    // The parts are views into the text, which must outlive them. Empty parts are kept, and an
    // empty text gives one empty part, so callers check the count.
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

}  // namespace

void IKLimbController::AddTarget(engine::Transform* target, const engine::AnimationCurve* curve,
                                 bool isInstant) {
    if (!target || !curve || curve->keys.empty()) return;
    // Only the newest command is kept, so that adding one makes two at most.
    if (ikCommands.size() > 1) {
        ikCommands.erase(ikCommands.begin(), ikCommands.end() - 1);
    }
    if (ikCommands.size() == 1) {
        IKCommand& last = ikCommands.front();
        if (last.HasTarget(target) && !last.IsInTransition()) return;
        // Only a target reached in full is faded out against the new one. One still in transition
        // is dropped at once, and the new command starts alone.
        if (isInstant || last.IsInTransition()) {
            ikCommands.clear();
        } else {
            // The old command goes back along the curve the new one climbs, so both take the same
            // time. On a straight 1 s curve from 0 to 1, after 0.25 s the old weight is 0.75 and
            // the new one 0.25.
            last.Deactivate(curve);
        }
    }
    ikCommands.emplace_back(target, *curve, isInstant);
    isControlling = true;
}

void IKLimbController::Clear(bool isInstant) {
    if (isInstant) {
        // isControlling stays set here, which lets the next OnAnimatorIK release the goal.
        ikCommands.clear();
        return;
    }
    for (IKCommand& command : ikCommands) command.Deactivate();
}

void IKLimbController::OnUpdate(float deltaTime) {
    for (IKCommand& command : ikCommands) command.OnUpdate(deltaTime);
}

void IKLimbController::OnAnimatorIK(engine::Animator& animator, engine::AvatarIKGoal goal) {
    if (!isControlling) return;
    if (ikCommands.empty()) {
        animator.SetIKPositionWeight(goal, 0.0f);
        isControlling = false;
        return;
    }
    if (ikCommands.size() == 1) {
        const IKCommand& only = ikCommands.front();
        animator.SetIKPositionWeight(goal, only.actualWeight);
        animator.SetIKRotationWeight(goal, only.actualWeight);
        animator.SetIKPosition(goal, only.TargetPosition());
        animator.SetIKRotation(goal, only.TargetRotation());
        return;
    }
    const IKCommand& older = ikCommands[ikCommands.size() - 2];
    const IKCommand& newer = ikCommands.back();
    if (older.IsReadyToGo()) {
        // Erasing moves the newer command and leaves both references above invalid, so the method
        // must return. The next pass takes the branch for a single command.
        ikCommands.erase(ikCommands.end() - 2);
        return;
    }
    const float weight = older.actualWeight + newer.actualWeight;
    // The blend follows the newer command's time, not its weight: at 0.25, targets at x = 0 and x
    // = 4 put the hand at x = 1.
    const float t = newer.GetProportionAlong();
    animator.SetIKPositionWeight(goal, weight);
    animator.SetIKRotationWeight(goal, weight);
    animator.SetIKPosition(
        goal, older.TargetPosition() + (newer.TargetPosition() - older.TargetPosition()) * t);
    animator.SetIKRotation(goal, glm::slerp(older.TargetRotation(), newer.TargetRotation(), t));
}

const IKCommand* IKLimbController::GetLastActiveCommand() const {
    if (ikCommands.empty() || !ikCommands.back().isActive) return nullptr;
    return &ikCommands.back();
}

std::string IKLimbController::CreateSaveData() const {
    const IKCommand* last = GetLastActiveCommand();
    return last && isControlling ? last->CreateSaveData() : std::string();
}

void IKLimbController::LoadData(std::string_view text) {
    // Cleared before any check, so text that cannot be used leaves no targets.
    ikCommands.clear();
    if (text.empty()) return;
    const std::vector<std::string_view> parts = Split(text, ':');
    if (parts.size() != 2) return;
    int id = 0;
    const auto [end, error] =
        std::from_chars(parts[0].data(), parts[0].data() + parts[0].size(), id);
    // The whole part must be a number, so "12x" is refused. CreateSaveData writes 0 for a target
    // without an ID.
    if (error != std::errc() || end != parts[0].data() + parts[0].size() || id == 0) return;
    ConstantID* found = ConstantID::GetComponent(id);
    if (!found) {
        QVDebug::LogWarning("Could not find IK target with Constant ID = " + std::to_string(id));
        return;
    }
    engine::AnimationCurve curve;
    for (const std::string_view pair : Split(parts[1], '#')) {
        const std::vector<std::string_view> fields = Split(pair, ',');
        // A bad pair is left out and the rest of the curve is still used.
        if (fields.size() != 2) continue;
        const auto time = engine::FloatText::ParseFloat(fields[0]);
        const auto value = engine::FloatText::ParseFloat(fields[1]);
        if (!time || !value || !std::isfinite(*time) || !std::isfinite(*value)) continue;
        curve.AddKey(*time, *value);
    }
    if (curve.keys.empty()) return;
    // The text holds no elapsed time, so the command is made instant and starts at the end of its
    // curve.
    ikCommands.emplace_back(found->transform(), curve, true);
    isControlling = true;
}

}  // namespace QV
