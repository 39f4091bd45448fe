#pragma once
// A typed, named slot of an action list whose value the list's actions read in place of their
// authored fields, with the text forms used for display and save files.

#include <span>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/math/MathTypes.h"
#include "qv/variables/GameObjectParameterReferences.h"

namespace engine {
class GameObject;
class Object;
}  // namespace engine

namespace QV {

class GVar;
class Variables;

enum class ParameterType {
    GameObject = 0,
    InventoryItem = 1,
    GlobalVariable = 2,
    LocalVariable = 3,
    String = 4,
    Float = 5,
    Integer = 6,
    Boolean = 7,
    EngineObject = 8,
    Vector3 = 9,
    Document = 10,
    ComponentVariable = 11,
    PopUp = 12,
    Objective = 13,
};
QV_ENUM_TABLE(ParameterType, {ParameterType::GameObject, "GameObject"},
              {ParameterType::InventoryItem, "InventoryItem"},
              {ParameterType::GlobalVariable, "GlobalVariable"},
              {ParameterType::LocalVariable, "LocalVariable"}, {ParameterType::String, "String"},
              {ParameterType::Float, "Float"}, {ParameterType::Integer, "Integer"},
              {ParameterType::Boolean, "Boolean"}, {ParameterType::EngineObject, "EngineObject"},
              {ParameterType::Vector3, "Vector3"}, {ParameterType::Document, "Document"},
              {ParameterType::ComponentVariable, "ComponentVariable"},
              {ParameterType::PopUp, "PopUp"}, {ParameterType::Objective, "Objective"})


// Every type whose value lives in intValue.
bool IsIntegerBased(ParameterType parameterType);

class ActionParameter {
public:
    std::string label;
    std::string description;
    int ID = 0;
    ParameterType parameterType = ParameterType::GameObject;
    int intValue = -1;
    int constantID = 0;
    int popUpID = 0;
    float floatValue = 0.0f;
    std::string stringValue;
    engine::Ref<engine::GameObject> gameObject;
    engine::Ref<engine::Object> objectValue;
    engine::Vector3 vector3Value{0.0f, 0.0f, 0.0f};
    GameObjectParameterReferences gameObjectParameterReferences =
        GameObjectParameterReferences::ReferencePrefab;
    // The component that holds a ComponentVariable value.
    engine::Ref<Variables> variables;

    ActionParameter();
    explicit ActionParameter(int id);
    // The lowest ID not among those in use, in one pass.
    explicit ActionParameter(std::span<const int> idsInUse);
    ActionParameter(const ActionParameter& other, bool alsoCopyValues);
    ActionParameter(const ActionParameter&) = default;
    ActionParameter& operator=(const ActionParameter&) = default;

    void CopyValues(const ActionParameter& other);
    void Reset();

    void SetValue(int value);
    void SetValue(float value);
    void SetValue(const std::string& value);
    void SetValue(const engine::Vector3& value);
    void SetValue(engine::GameObject* value);
    void SetValue(engine::GameObject* value, int constantIDValue);
    void SetValue(engine::Object* value);
    void SetValue(Variables* value, int variableID);

    // The variable a variable-type parameter names; null for other types and for a
    // ComponentVariable without its component.
    GVar* GetVariable() const;
    std::string GetValueAsString() const;
    std::string GetLabel() const;
    std::string ToString() const;

    std::string GetSaveData() const;
    void LoadData(const std::string& text);

    bool IsIntegerBased() const { return QV::IsIntegerBased(parameterType); }

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(label);
        QV_FIELD(description);
        QV_FIELD(ID);
        QV_FIELD(parameterType);
        QV_FIELD(intValue);
        QV_FIELD(constantID);
        QV_FIELD(popUpID);
        QV_FIELD(floatValue);
        QV_FIELD(stringValue);
        QV_FIELD(gameObject);
        QV_FIELD(objectValue);
        QV_FIELD(vector3Value);
        QV_FIELD(gameObjectParameterReferences);
        QV_FIELD(variables);
    }

private:
    void ClearValues();
};

}  // namespace QV
