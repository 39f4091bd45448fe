#pragma once
// One animator parameter that an engine writes every frame: its position in the animator is
// looked up again only when the animator or the name changes, so a frame costs no search.

#include <string>

#include "engine/animation/Animator.h"

namespace QV {

class CachedParameter {
public:
    explicit CachedParameter(engine::AnimatorControllerParameterType type) : type_(type) {}

    // Nothing for an empty name (the parameter is not driven).
    void SetFloat(engine::Animator& animator, const std::string& name, float value) {
        if (!name.empty()) animator.SetFloat(Index(animator, name), value);
    }
    void SetInteger(engine::Animator& animator, const std::string& name, int value) {
        if (!name.empty()) animator.SetInteger(Index(animator, name), value);
    }
    void SetBool(engine::Animator& animator, const std::string& name, bool value) {
        if (!name.empty()) animator.SetBool(Index(animator, name), value);
    }

private:
    int Index(engine::Animator& animator, const std::string& name) {
        if (&animator != animator_ || name != name_ || count_ != animator.parameters.size()) {
            animator_ = &animator;
            name_ = name;
            count_ = animator.parameters.size();
            index_ = animator.ParameterIndex(name, type_);
        }
        return index_;
    }

    engine::AnimatorControllerParameterType type_;
    const engine::Animator* animator_ = nullptr;
    std::string name_;
    size_t count_ = 0;
    int index_ = -1;
};

}  // namespace QV
