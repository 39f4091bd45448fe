#pragma once
// The value a check compares a variable with: entered on the action (or given by a
// parameter), and the comparison to make for each kind of variable. The variable check and
// the scene-attribute check carry it as their authored fields.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/math/MathTypes.h"
#include "qv/actions/ActionConditions.h"

namespace engine {
class GameObject;
class Object;
}  // namespace engine

namespace QV {

class ActionParameter;
class GVar;
class LocalVariables;

class CompareValue {
public:
    // The compared integer, or for a GameObject check the Constant ID of gameObjectValue.
    int intValue = 0;
    float floatValue = 0.0f;
    IntCondition intCondition = IntCondition::EqualTo;
    BoolValue boolValue = BoolValue::True;
    BoolCondition boolCondition = BoolCondition::EqualTo;
    std::string stringValue;
    bool checkCase = true;
    engine::Vector3 vector3Value{0.0f, 0.0f, 0.0f};
    VectorCondition vectorCondition = VectorCondition::EqualTo;
    engine::Ref<engine::GameObject> gameObjectValue;
    engine::Ref<engine::Object> engineObjectValue;

    // Run state.
    engine::Ref<engine::GameObject> runtimeGameObjectValue;
    engine::Ref<engine::Object> runtimeEngineObjectValue;

    // Takes each value from the parameter when one is given.
    void AssignCompareValue(std::vector<ActionParameter>* parameters, int parameterID);
    // Whether the checked variable meets the condition against the other variable, or
    // against the entered value when there is none. Tokens in an entered text are read with
    // the given local variables.
    bool CompareWith(const GVar& checked, const GVar* compared, LocalVariables* localVariables);

    // The authored fields, in their place among the owning action's own.
    template <class V>
    void Reflect(V& v) {
        QV_FIELD(intValue);
        QV_FIELD(floatValue);
        QV_FIELD(intCondition);
        QV_FIELD(boolValue);
        QV_FIELD(boolCondition);
        QV_FIELD(stringValue);
        QV_FIELD(checkCase);
        QV_FIELD(vector3Value);
        QV_FIELD(vectorCondition);
        QV_FIELD(gameObjectValue);
        QV_FIELD(engineObjectValue);
    }

private:
    bool CheckString(const GVar& checked, const GVar* compared,
                     LocalVariables* localVariables) const;
    bool CheckVector(const GVar& checked, const GVar* compared) const;
    bool CheckGameObject(const GVar& checked, const GVar* compared);
};

}  // namespace QV
