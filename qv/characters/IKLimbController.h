#pragma once
// Reaches one of a character's hands toward IK targets. A new target fades in along its curve
// while the one before fades out (at most two at once); in the animator's IK pass the hand's
// goal follows the targets by their weights. Its save text is that of its last active target.

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "qv/characters/IKCommand.h"

namespace QV {

class IKLimbController {
public:
    std::vector<IKCommand> ikCommands;
    bool isControlling = false;

    // Nothing without a target or a curve with keys. A target already reached in full stays.
    void AddTarget(engine::Transform* target, const engine::AnimationCurve* curve,
                   bool isInstant = false);
    // At once: no targets; else every target fades out.
    void Clear(bool isInstant);
    // Every target fades by the frame time.
    void OnUpdate(float deltaTime);
    // Writes the hand's goal into the animator.
    void OnAnimatorIK(engine::Animator& animator, engine::AvatarIKGoal goal);
    // The newest command while it is active, else none.
    const IKCommand* GetLastActiveCommand() const;
    // Empty unless controlling with an active last command.
    std::string CreateSaveData() const;
    // Replaces the targets with the saved one, fully on; malformed text is skipped (logged
    // when it names no object).
    void LoadData(std::string_view text);
};

}  // namespace QV
