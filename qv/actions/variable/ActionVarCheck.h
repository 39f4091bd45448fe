#pragma once
// Compares a variable with a value entered here (or given by a parameter) or with another
// variable. Without the variable, or without the variable to compare with, the list stops.

#include <string>

#include "engine/core/Ref.h"
#include "qv/actionlists/ActionCheck.h"
#include "qv/actions/ActionConditions.h"
#include "qv/actions/variable/VariableReference.h"

namespace QV {

enum class GetVarMethod {
    EnteredValue = 0,
    GlobalVariable = 1,
    LocalVariable = 2,
    ComponentVariable = 3
};
QV_ENUM_TABLE(GetVarMethod, {GetVarMethod::EnteredValue, "EnteredValue"},
              {GetVarMethod::GlobalVariable, "GlobalVariable"},
              {GetVarMethod::LocalVariable, "LocalVariable"},
              {GetVarMethod::ComponentVariable, "ComponentVariable"})

class ActionVarCheck : public ActionCheck {
public:
    VariableReference variable;
    GetVarMethod getVarMethod = GetVarMethod::EnteredValue;
    int checkParameterID = -1;
    int compareVariableID = 0;
    engine::Ref<Variables> compareVariables;
    int compareVariablesConstantID = 0;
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
    GVar* runtimeCompareVariable = nullptr;
    engine::Ref<engine::GameObject> runtimeGameObjectValue;
    engine::Ref<engine::Object> runtimeEngineObjectValue;

    ActionCategory Category() const override { return ActionCategory::Variable; }
    std::string Title() const override { return "Check"; }
    std::string Description() const override {
        return "Compares a variable with a value, or with another variable.";
    }

    void AssignParentList(ActionList* list) override { variable.AssignParentList(list); }
    void AssignValues(std::vector<ActionParameter>* parameters) override;
    int GetNextOutputIndex() override;
    bool CheckCondition() override {
        return CheckCondition(variable.runtimeVariable, runtimeCompareVariable);
    }
    bool CheckCondition(GVar* checked, GVar* compared);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(ActionCheck);
        variable.Reflect(v, VariableReference::plainNames);
        QV_FIELD(getVarMethod);
        QV_FIELD(checkParameterID);
        QV_FIELD(compareVariableID);
        QV_FIELD(compareVariables);
        QV_FIELD(compareVariablesConstantID);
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
    bool CheckString(const GVar& checked, const GVar* compared) const;
    bool CheckVector(const GVar& checked, const GVar* compared) const;
    bool CheckGameObject(const GVar& checked, const GVar* compared);
};

}  // namespace QV
