/*
 * Decides whether a variable meets a condition against a second variable or, when there is none,
 * against the entered value. AssignCompareValue has to run before CompareWith, because it fills
 * the runtime object references that the entered-object comparisons read. CompareWith then picks
 * the comparison from the checked variable's type, handing text, vectors and game objects to the
 * private checks. The object comparisons share those runtime references and overwrite them when a
 * second variable is given.
 */
#include "qv/actions/variable/CompareValue.h"

#include <cctype>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "qv/actionlists/Action.h"
#include "qv/core/ConstantID.h"
#include "qv/core/QuelGame.h"
#include "qv/save/Options.h"
#include "qv/variables/GVar.h"

namespace QV {

namespace {

// Limit for a squared length, so two vectors count as equal when they lie less than 1e-5 apart.
constexpr float kVectorTolerance = 1e-10f;

// Applies the entered condition to an equality result already worked out. A condition value
// outside the two cases gives false.
bool Equals(bool same, BoolCondition condition) {
    switch (condition) {
        case BoolCondition::EqualTo:
            return same;
        case BoolCondition::NotEqualTo:
            return !same;
    }
    return false;
}

// Works on its own copy, one byte at a time. The cast to unsigned char matters because
// std::tolower is undefined for negative values other than EOF.
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Returns 0 both for a null object and for one without the component, so a caller must not take
// two zeros as a match.
int ConstantIDOf(const engine::GameObject* object) {
    const ConstantID* identity = object ? object->GetComponent<ConstantID>() : nullptr;
    return identity ? identity->constantID : 0;
}

}  // namespace

void CompareValue::AssignCompareValue(std::vector<ActionParameter>* parameters, int parameterID) {
    intValue = Action::AssignInteger(parameters, parameterID, intValue);
    boolValue = Action::AssignBoolean(parameters, parameterID, boolValue == BoolValue::True)
                    ? BoolValue::True
                    : BoolValue::False;
    floatValue = Action::AssignFloat(parameters, parameterID, floatValue);
    vector3Value = Action::AssignVector3(parameters, parameterID, vector3Value);
    stringValue = Action::AssignString(parameters, parameterID, stringValue);
    // intValue serves as the Constant ID here and has already been through its own assignment
    // above, so the order of these statements matters.
    runtimeGameObjectValue =
        Action::AssignFile(parameters, parameterID, intValue, gameObjectValue.get());
    runtimeEngineObjectValue =
        Action::AssignObject<engine::Object>(parameters, parameterID, engineObjectValue.get());
}

// The checked variable's type alone chooses the branch. The type of the compared variable is not
// tested, so the caller must pass one whose matching field is meaningful.
bool CompareValue::CompareWith(const GVar& checked, const GVar* compared,
                               LocalVariables* localVariables) {
    switch (checked.type) {
        case VariableType::Boolean: {
            // A boolean variable keeps its state in val, where 1 is true. With a compared val of 1
            // and a checked true, EqualTo passes and NotEqualTo fails.
            const bool other = compared ? compared->val == 1 : boolValue == BoolValue::True;
            return Equals(checked.BooleanValue() == other, boolCondition);
        }
        case VariableType::Integer:
        case VariableType::PopUp:
            return CompareIntegers(checked.val, intCondition, compared ? compared->val : intValue);
        case VariableType::Float: {
            const float other = compared ? compared->floatVal : floatValue;
            // Equality goes through the approximate test while the two orderings are exact, so a
            // tiny difference can satisfy both EqualTo and LessThan.
            switch (intCondition) {
                case IntCondition::EqualTo:
                    return GVar::Approximately(checked.floatVal, other);
                case IntCondition::NotEqualTo:
                    return !GVar::Approximately(checked.floatVal, other);
                case IntCondition::LessThan:
                    return checked.floatVal < other;
                case IntCondition::MoreThan:
                    return checked.floatVal > other;
            }
            return false;
        }
        case VariableType::String:
            return CheckString(checked, compared, localVariables);
        case VariableType::Vector3:
            return CheckVector(checked, compared);
        case VariableType::GameObject:
            return CheckGameObject(checked, compared);
        case VariableType::EngineObject: {
            // The reference stays replaced after the call. Objects have no order, so LessThan and
            // MoreThan give false below.
            if (compared) runtimeEngineObjectValue = compared->objectVal;
            const bool same = checked.objectVal.get() == runtimeEngineObjectValue.get();
            if (intCondition == IntCondition::EqualTo) return same;
            if (intCondition == IntCondition::NotEqualTo) return !same;
            return false;
        }
    }
    return false;
}

bool CompareValue::CheckString(const GVar& checked, const GVar* compared,
                               LocalVariables* localVariables) const {
    std::string other =
        compared ? compared->GetValue(Options::GetLanguage())
                 : QuelGame::ConvertTokens(stringValue, Options::GetLanguage(), localVariables);
    std::string own = checked.textVal;
    // Both sides are lowered together, so with checkCase off "Door" equals "door", and with it on
    // they differ.
    if (!checkCase) {
        own = Lower(std::move(own));
        other = Lower(std::move(other));
    }
    return Equals(own == other, boolCondition);
}

bool CompareValue::CheckVector(const GVar& checked, const GVar* compared) const {
    switch (vectorCondition) {
        case VectorCondition::EqualTo: {
            const engine::Vector3 delta =
                checked.vector3Val - (compared ? compared->vector3Val : vector3Value);
            // A difference of 0.000001 on one axis squares to 1e-12 and counts as equal; 0.0001
            // squares to 1e-8 and does not.
            return glm::dot(delta, delta) < kVectorTolerance;
        }
        case VectorCondition::MagnitudeGreaterThan:
            if (compared) {
                // Lengths are never negative, so their squares keep the same order and no root is
                // needed: (3,4,0) gives 25, which is not greater than 36 for (0,0,6).
                return glm::dot(checked.vector3Val, checked.vector3Val) >
                       glm::dot(compared->vector3Val, compared->vector3Val);
            }
            // The entered side is a plain length in floatValue, not vector3Value. (3,4,0) has
            // length 5 and passes against 4.5, and a negative floatValue is exceeded by any finite
            // vector.
            return glm::length(checked.vector3Val) > floatValue;
    }
    return false;
}

bool CompareValue::CheckGameObject(const GVar& checked, const GVar* compared) {
    if (compared) runtimeGameObjectValue = compared->gameObjectVal;
    const engine::GameObject* own = checked.gameObjectVal.get();
    const engine::GameObject* other = runtimeGameObjectValue.get();
    switch (intCondition) {
        case IntCondition::EqualTo: {
            // Two null references match here. Otherwise two distinct objects still count as equal
            // when they share a Constant ID other than 0.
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
