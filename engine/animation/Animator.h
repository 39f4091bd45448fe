#pragma once
// An animation state machine's parameter set: named float, integer, bool and trigger values
// that game code and the framework read and write by name. Only the parameters are modelled.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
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

class Animator : public Behaviour {
public:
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

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Behaviour);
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
};

}  // namespace engine
