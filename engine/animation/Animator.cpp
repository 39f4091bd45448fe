#include "engine/animation/Animator.h"

#include <zlib.h>

#include <cstdint>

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

// ---- Layers and states ----

int Animator::StringToHash(std::string_view name) {
    const auto crc =
        crc32(0L, reinterpret_cast<const Bytef*>(name.data()), static_cast<uInt>(name.size()));
    return static_cast<int>(static_cast<std::uint32_t>(crc));
}

std::vector<Animator::LayerState>& Animator::Layers() const {
    const RuntimeAnimatorController* controller = runtimeAnimatorController.get();
    if (controller != layersFor_) {
        layersFor_ = controller;
        layers_.clear();
        if (controller) {
            for (size_t i = 0; i < controller->layers.size(); ++i)
                layers_.push_back(
                    {0, -1, 0.0f, i == 0 ? 1.0f : controller->layers[i].defaultWeight});
        }
    }
    return layers_;
}

int Animator::layerCount() const {
    return static_cast<int>(Layers().size());
}

float Animator::GetLayerWeight(int layerIndex) const {
    if (layerIndex < 0 || layerIndex >= layerCount()) return 0.0f;
    return Layers()[static_cast<size_t>(layerIndex)].weight;
}

void Animator::SetLayerWeight(int layerIndex, float weight) {
    if (layerIndex <= 0 || layerIndex >= layerCount()) return;
    Layers()[static_cast<size_t>(layerIndex)].weight = weight;
}

AnimatorStateInfo Animator::InfoOf(int layerIndex, int stateIndex, float normalizedTime) const {
    const auto& states = runtimeAnimatorController->layers[static_cast<size_t>(layerIndex)].states;
    if (stateIndex < 0 || stateIndex >= static_cast<int>(states.size())) return {};
    const AnimatorStateDefinition& state = states[static_cast<size_t>(stateIndex)];
    return {StringToHash(state.name), normalizedTime, state.loop};
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
    if (layerIndex < 0 || layerIndex >= layerCount()) return {};
    const LayerState& layer = Layers()[static_cast<size_t>(layerIndex)];
    return InfoOf(layerIndex, layer.state, layer.normalizedTime);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layerIndex) const {
    if (!IsInTransition(layerIndex)) return {};
    const LayerState& layer = Layers()[static_cast<size_t>(layerIndex)];
    return InfoOf(layerIndex, layer.nextState, 0.0f);
}

bool Animator::IsInTransition(int layerIndex) const {
    if (layerIndex < 0 || layerIndex >= layerCount()) return false;
    return Layers()[static_cast<size_t>(layerIndex)].nextState >= 0;
}

int Animator::StateIndex(int layerIndex, int stateNameHash) const {
    if (layerIndex < 0 || layerIndex >= layerCount()) return -1;
    const auto& states = runtimeAnimatorController->layers[static_cast<size_t>(layerIndex)].states;
    for (size_t i = 0; i < states.size(); ++i) {
        if (StringToHash(states[i].name) == stateNameHash) return static_cast<int>(i);
    }
    return -1;
}

void Animator::CrossFade(const std::string& stateName, int layerIndex) {
    const int state = StateIndex(layerIndex, StringToHash(stateName));
    if (state >= 0) Layers()[static_cast<size_t>(layerIndex)].nextState = state;
}

void Animator::Play(int stateNameHash, int layerIndex, float normalizedTime) {
    const int state = StateIndex(layerIndex, stateNameHash);
    if (state < 0) return;
    LayerState& layer = Layers()[static_cast<size_t>(layerIndex)];
    layer.state = state;
    layer.nextState = -1;
    layer.normalizedTime = normalizedTime;
}

void Animator::Play(const std::string& stateName, int layerIndex, float normalizedTime) {
    Play(StringToHash(stateName), layerIndex, normalizedTime);
}

}  // namespace engine
