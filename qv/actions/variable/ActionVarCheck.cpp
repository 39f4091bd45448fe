#include "qv/actions/variable/ActionVarCheck.h"

#include <cctype>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "qv/core/ConstantID.h"
#include "qv/core/QuelGame.h"
#include "qv/save/Options.h"
#include "qv/variables/GVar.h"
#include "qv/variables/Variables.h"

namespace QV {

namespace {

constexpr float kVectorTolerance = 1e-10f;

bool Equals(bool same, BoolCondition condition) {
    switch (condition) {
        case BoolCondition::EqualTo:
            return same;
        case BoolCondition::NotEqualTo:
            return !same;
    }
    return false;
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

int ConstantIDOf(const engine::GameObject* object) {
    const ConstantID* identity = object ? object->GetComponent<ConstantID>() : nullptr;
    return identity ? identity->constantID : 0;
}

}  // namespace

void ActionVarCheck::AssignValues(std::vector<ActionParameter>* parameters) {
    variable.Assign(parameters, isAssetFile, VariableReference::Use::WriteBackFromObject);
    intValue = AssignInteger(parameters, checkParameterID, intValue);
    boolValue = AssignBoolean(parameters, checkParameterID, boolValue == BoolValue::True)
                    ? BoolValue::True
                    : BoolValue::False;
    floatValue = AssignFloat(parameters, checkParameterID, floatValue);
    vector3Value = AssignVector3(parameters, checkParameterID, vector3Value);
    stringValue = AssignString(parameters, checkParameterID, stringValue);
    runtimeGameObjectValue =
        AssignFile(parameters, checkParameterID, intValue, gameObjectValue.get());
    runtimeEngineObjectValue =
        AssignObject<engine::Object>(parameters, checkParameterID, engineObjectValue.get());

    runtimeCompareVariable = nullptr;
    switch (getVarMethod) {
        case GetVarMethod::GlobalVariable:
        case GetVarMethod::LocalVariable:
            runtimeCompareVariable = VariableReference::Find(
                getVarMethod == GetVarMethod::GlobalVariable ? VariableLocation::Global
                                                             : VariableLocation::Local,
                compareVariableID, parameters, checkParameterID, nullptr, 0,
                variable.localVariables.get());
            break;
        case GetVarMethod::ComponentVariable:
            runtimeCompareVariable = VariableReference::Find(
                VariableLocation::Component, compareVariableID, parameters, checkParameterID,
                compareVariables.get(), compareVariablesConstantID, nullptr);
            break;
        case GetVarMethod::EnteredValue:
            break;
    }
}

int ActionVarCheck::GetNextOutputIndex() {
    if (getVarMethod != GetVarMethod::EnteredValue && !runtimeCompareVariable) {
        LogWarning(
            "The 'Variable: Check' Action halted the ActionList because it cannot find the " +
            std::string(engine::EnumName(getVarMethod)) + " to compare with.");
        return -1;
    }
    if (!variable.runtimeVariable) {
        LogWarning(
            "The 'Variable: Check' Action halted the ActionList because it cannot find the " +
            std::string(engine::EnumName(variable.location)) + " Variable with an ID of " +
            std::to_string(variable.variableID));
        return -1;
    }
    return CheckCondition() ? 0 : 1;
}

bool ActionVarCheck::CheckCondition(GVar* checked, GVar* compared) {
    if (!checked) {
        LogWarning("Cannot check state of variable since it cannot be found!");
        return false;
    }
    // Any variable has a text to compare with a String variable's.
    if (compared && compared->type != checked->type && checked->type != VariableType::String) {
        LogWarning("Cannot compare " + checked->label + " and " + compared->label +
                   " as they are not the same type!");
        return false;
    }
    switch (checked->type) {
        case VariableType::Boolean: {
            const bool other = compared ? compared->val == 1 : boolValue == BoolValue::True;
            return Equals(checked->BooleanValue() == other, boolCondition);
        }
        case VariableType::Integer:
        case VariableType::PopUp:
            return CompareIntegers(checked->val, intCondition, compared ? compared->val : intValue);
        case VariableType::Float: {
            const float other = compared ? compared->floatVal : floatValue;
            switch (intCondition) {
                case IntCondition::EqualTo:
                    return GVar::Approximately(checked->floatVal, other);
                case IntCondition::NotEqualTo:
                    return !GVar::Approximately(checked->floatVal, other);
                case IntCondition::LessThan:
                    return checked->floatVal < other;
                case IntCondition::MoreThan:
                    return checked->floatVal > other;
            }
            return false;
        }
        case VariableType::String:
            return CheckString(*checked, compared);
        case VariableType::Vector3:
            return CheckVector(*checked, compared);
        case VariableType::GameObject:
            return CheckGameObject(*checked, compared);
        case VariableType::EngineObject: {
            if (compared) runtimeEngineObjectValue = compared->objectVal;
            const bool same = checked->objectVal.get() == runtimeEngineObjectValue.get();
            if (intCondition == IntCondition::EqualTo) return same;
            if (intCondition == IntCondition::NotEqualTo) return !same;
            return false;
        }
    }
    return false;
}

bool ActionVarCheck::CheckString(const GVar& checked, const GVar* compared) const {
    std::string other = compared ? compared->GetValue(Options::GetLanguage())
                                 : QuelGame::ConvertTokens(stringValue, Options::GetLanguage(),
                                                           variable.localVariables.get());
    std::string own = checked.textVal;
    if (!checkCase) {
        own = Lower(std::move(own));
        other = Lower(std::move(other));
    }
    return Equals(own == other, boolCondition);
}

bool ActionVarCheck::CheckVector(const GVar& checked, const GVar* compared) const {
    switch (vectorCondition) {
        case VectorCondition::EqualTo: {
            const engine::Vector3 delta =
                checked.vector3Val - (compared ? compared->vector3Val : vector3Value);
            return glm::dot(delta, delta) < kVectorTolerance;
        }
        case VectorCondition::MagnitudeGreaterThan:
            if (compared) {
                return glm::dot(checked.vector3Val, checked.vector3Val) >
                       glm::dot(compared->vector3Val, compared->vector3Val);
            }
            return glm::length(checked.vector3Val) > floatValue;
    }
    return false;
}

bool ActionVarCheck::CheckGameObject(const GVar& checked, const GVar* compared) {
    if (compared) runtimeGameObjectValue = compared->gameObjectVal;
    const engine::GameObject* own = checked.gameObjectVal.get();
    const engine::GameObject* other = runtimeGameObjectValue.get();
    switch (intCondition) {
        case IntCondition::EqualTo: {
            if (own == other) return true;
            const int id = ConstantIDOf(own);
            return id != 0 && id == ConstantIDOf(other);
        }
        case IntCondition::NotEqualTo:
            return own != other;
        default:
            return false;
    }
}

}  // namespace QV
