#pragma once
// An animation state machine's parameter set: named float, integer, bool and trigger values
// that game code and the framework read and write by name; and, with a controller, the state
// each layer plays with its normalised time and the layers' weights. Motions are not
// modelled: a state's time changes only when a state is played.

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"

namespace engine {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
QV_ENUM_TABLE(AnimatorControllerParameterType, {AnimatorControllerParameterType::Float, "Float"},
              {AnimatorControllerParameterType::Int, "Int"},
              {AnimatorControllerParameterType::Bool, "Bool"},
              {AnimatorControllerParameterType::Trigger, "Trigger"})

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(name);
        QV_FIELD(type);
        QV_FIELD(defaultFloat);
        QV_FIELD(defaultInt);
        QV_FIELD(defaultBool);
    }
};

struct AnimatorStateInfo {
    int shortNameHash = 0;
    float normalizedTime = 0.0f;
    bool loop = false;
};

class Animator : public Behaviour {
public:
    Ref<RuntimeAnimatorController> runtimeAnimatorController;
    // The authored parameters; values start at their defaults.
    std::vector<AnimatorControllerParameter> parameters;

    // A name that is not a parameter of that type reads as 0 / false and ignores writes, as a
    // state machine does.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    int GetInteger(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    bool GetBool(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    // A trigger stays set until a state consumes it or it is reset.
    bool IsTriggerSet(std::string_view name) const;

    bool HasParameter(std::string_view name, AnimatorControllerParameterType type) const;

    // The position of a parameter of that type in `parameters`, or -1: callers that write
    // every frame look the name up once and pass the position.
    int ParameterIndex(std::string_view name, AnimatorControllerParameterType type) const;
    // By position; a position that is out of range or of another type is ignored.
    void SetFloat(int parameterIndex, float value);
    void SetInteger(int parameterIndex, int value);
    void SetBool(int parameterIndex, bool value);

    // ---- Layers and states (by the controller; none without one) ----
    int layerCount() const;
    // Layer 0 weighs 1 always; others start at their default weight.
    float GetLayerWeight(int layerIndex) const;
    void SetLayerWeight(int layerIndex, float weight);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layerIndex) const;
    bool IsInTransition(int layerIndex) const;
    // Starts a transition towards a state, which Play or the end of the transition completes.
    void CrossFade(const std::string& stateName, int layerIndex);
    // A hash that is no state of the layer is ignored.
    void Play(int stateNameHash, int layerIndex, float normalizedTime);
    void Play(const std::string& stateName, int layerIndex, float normalizedTime);
    static int StringToHash(std::string_view name);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Behaviour);
        QV_FIELD(runtimeAnimatorController);
        QV_FIELD(parameters);
    }

private:
    struct Value {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    // Looked up by name among the parameters; values live beside them, made on first use so
    // that authored defaults apply.
    Value* Find(std::string_view name, AnimatorControllerParameterType type);
    const Value* Find(std::string_view name, AnimatorControllerParameterType type) const;
    Value* At(int index, AnimatorControllerParameterType type);
    void SyncValues() const;

    mutable std::vector<Value> values_;

    struct LayerState {
        int state = 0;
        int nextState = -1;
        float normalizedTime = 0.0f;
        float weight = 0.0f;
    };
    // Made for the controller's layers on first use (and again when the controller changes).
    std::vector<LayerState>& Layers() const;
    AnimatorStateInfo InfoOf(int layerIndex, int stateIndex, float normalizedTime) const;
    int StateIndex(int layerIndex, int stateNameHash) const;
    mutable std::vector<LayerState> layers_;
    mutable const RuntimeAnimatorController* layersFor_ = nullptr;
};

}  // namespace engine
