#include "engine/animation/Animator.h"

namespace engine {

void Animator::SyncValues() const {
    // Parameters added after the first read start at their defaults.
    while (values_.size() < parameters.size()) {
        const AnimatorControllerParameter& p = parameters[values_.size()];
        values_.push_back(Value{p.defaultFloat, p.defaultInt, p.defaultBool});
    }
    if (values_.size() > parameters.size()) values_.resize(parameters.size());
}

const Animator::Value* Animator::Find(std::string_view name,
                                      AnimatorControllerParameterType type) const {
    SyncValues();
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].type == type && parameters[i].name == name) return &values_[i];
    }
    return nullptr;
}

Animator::Value* Animator::Find(std::string_view name, AnimatorControllerParameterType type) {
    return const_cast<Value*>(static_cast<const Animator*>(this)->Find(name, type));
}

int Animator::ParameterIndex(std::string_view name, AnimatorControllerParameterType type) const {
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].type == type && parameters[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

Animator::Value* Animator::At(int index, AnimatorControllerParameterType type) {
    SyncValues();
    if (index < 0 || index >= static_cast<int>(parameters.size())) return nullptr;
    if (parameters[static_cast<size_t>(index)].type != type) return nullptr;
    return &values_[static_cast<size_t>(index)];
}

void Animator::SetFloat(int parameterIndex, float value) {
    if (Value* v = At(parameterIndex, AnimatorControllerParameterType::Float)) v->f = value;
}

void Animator::SetInteger(int parameterIndex, int value) {
    if (Value* v = At(parameterIndex, AnimatorControllerParameterType::Int)) v->i = value;
}

void Animator::SetBool(int parameterIndex, bool value) {
    if (Value* v = At(parameterIndex, AnimatorControllerParameterType::Bool)) v->b = value;
}

bool Animator::HasParameter(std::string_view name, AnimatorControllerParameterType type) const {
    return Find(name, type) != nullptr;
}

float Animator::GetFloat(std::string_view name) const {
    const Value* v = Find(name, AnimatorControllerParameterType::Float);
    return v ? v->f : 0.0f;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (Value* v = Find(name, AnimatorControllerParameterType::Float)) v->f = value;
}

int Animator::GetInteger(std::string_view name) const {
    const Value* v = Find(name, AnimatorControllerParameterType::Int);
    return v ? v->i : 0;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (Value* v = Find(name, AnimatorControllerParameterType::Int)) v->i = value;
}

bool Animator::GetBool(std::string_view name) const {
    const Value* v = Find(name, AnimatorControllerParameterType::Bool);
    return v && v->b;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Value* v = Find(name, AnimatorControllerParameterType::Bool)) v->b = value;
}

void Animator::SetTrigger(std::string_view name) {
    if (Value* v = Find(name, AnimatorControllerParameterType::Trigger)) v->b = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (Value* v = Find(name, AnimatorControllerParameterType::Trigger)) v->b = false;
}

bool Animator::IsTriggerSet(std::string_view name) const {
    const Value* v = Find(name, AnimatorControllerParameterType::Trigger);
    return v && v->b;
}

}  // namespace engine
