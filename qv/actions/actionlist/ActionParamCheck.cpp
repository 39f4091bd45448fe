/*
 * Compares a parameter with a chosen value and picks the list's next output. AssignValues finds
 * the parameters and the compare object. GetNextOutputIndex then looks up the chosen item,
 * variable, document or objective, and asks CheckCondition, which switches on the parameter's type
 * and leaves objects, vectors and component variables to helpers. The order matters, because
 * CheckCondition reads the compareID_ and runtimeCompareVariables that GetNextOutputIndex sets. A
 * compare parameter of a fitting type takes the place of the value entered here.
 */
#include "qv/actions/actionlist/ActionParamCheck.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "qv/actions/actionlist/ParameterTarget.h"
#include "qv/core/ConstantID.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QuelGame.h"
#include "qv/inventory/Document.h"
#include "qv/inventory/InvItem.h"
#include "qv/inventory/InventoryManager.h"
#include "qv/inventory/Objective.h"
#include "qv/save/Options.h"
#include "qv/variables/GVar.h"
#include "qv/variables/GlobalVariables.h"
#include "qv/variables/LocalVariables.h"
#include "qv/variables/Variables.h"

namespace QV {

namespace {

// Vectors nearer than this, squared, are the same.
constexpr float kVectorTolerance = 9.99999944e-11f;

// Applies the chosen condition to a finished test: two different strings give same = false, which
// is false for EqualTo and true otherwise.
bool Equals(bool same, BoolCondition condition) {
    return condition == BoolCondition::EqualTo ? same : !same;
}

}  // namespace

void ActionParamCheck::AssignValues(std::vector<ActionParameter>* parameters) {
    _parameter = nullptr;
    _compareParameter = nullptr;
    // GetNextOutputIndex fills this again just for a ComponentVariable parameter, so the holder
    // found in an earlier run is dropped here.
    runtimeCompareVariables = nullptr;
    std::vector<ActionParameter>* target =
        ParameterTarget::Find(checkOwn, parameters, actionListSource, actionList,
                              actionListConstantID, actionListAsset.get());
    // Both IDs are looked up in the same target list, which need not be the running one.
    _parameter = GetParameterWithID(target, parameterID);
    _compareParameter = GetParameterWithID(target, compareParameterID);
    // Compared with itself, the entered value counts.
    if (_compareParameter == _parameter) _compareParameter = nullptr;
    runtimeCompareObject = AssignFile(compareObjectConstantID, compareObject.get());
}

// A compare parameter of another type is ignored, not converted. An Integer parameter set against
// a Float one is therefore compared with the entered intValue.
const ActionParameter* ActionParamCheck::Compare(ParameterType type) const {
    return _compareParameter && _compareParameter->parameterType == type ? _compareParameter
                                                                         : nullptr;
}

// Returns 0 when the condition is met, 1 when it is not, and -1 to follow neither output.
int ActionParamCheck::GetNextOutputIndex() {
    if (!_parameter) return -1;
    // Reset first, so a lookup that finds nothing leaves -1 and not the ID from an earlier run.
    compareID_ = -1;
    InventoryManager* inventory = KickStarter::inventoryManager();
    const ParameterType type = _parameter->parameterType;
    switch (type) {
        case ParameterType::InventoryItem:
            if (InvItem* item = inventory ? inventory->GetItem(compareVariableID) : nullptr) {
                compareID_ = item->id;
            }
            break;
        case ParameterType::GlobalVariable:
            if (GVar* variable = GlobalVariables::GetVariable(compareVariableID)) {
                compareID_ = variable->id;
            }
            break;
        case ParameterType::LocalVariable:
            // An asset cannot know which scene's local variables it will meet.
            if (GVar* variable =
                    isAssetFile ? nullptr : LocalVariables::GetVariable(compareVariableID)) {
                compareID_ = variable->id;
            }
            break;
        case ParameterType::Document:
            if (Document* document =
                    inventory ? inventory->GetDocument(compareVariableID) : nullptr) {
                compareID_ = document->ID;
            }
            break;
        case ParameterType::Objective:
            if (Objective* objective =
                    inventory ? inventory->GetObjective(compareVariableID) : nullptr) {
                compareID_ = objective->ID;
            }
            break;
        case ParameterType::ComponentVariable: {
            runtimeCompareVariables =
                AssignFile<Variables>(compareObjectConstantID, compareVariables.get());
            Variables* holder = runtimeCompareVariables.get();
            if (GVar* variable = holder ? holder->GetVariable(compareVariableID) : nullptr) {
                compareID_ = variable->id;
            }
            break;
        }
        default:
            // These types need no lookup, so a compareVariableID of -1 does not stop them.
            return CheckCondition() ? 0 : 1;
    }
    // Nothing chosen to compare with: neither output.
    if (compareVariableID == -1) return -1;
    // A chosen ID that finds nothing still gives an output: with compareVariableID 7 and no such
    // item, compareID_ stays -1, the condition is false and the result is 1.
    return CheckCondition() ? 0 : 1;
}

bool ActionParamCheck::CheckCondition() {
    const ActionParameter* p = _parameter;
    if (!p) return false;
    const ActionParameter* c = Compare(p->parameterType);
    switch (p->parameterType) {
        case ParameterType::GameObject:
            return CheckGameObject(*p);
        case ParameterType::InventoryItem:
        case ParameterType::GlobalVariable:
        case ParameterType::LocalVariable:
        case ParameterType::Document:
        case ParameterType::Objective: {
            const int id = c ? c->intValue : compareID_;
            // An ID of -1 means nothing is there, so two empty sides do not count as a match.
            return id != -1 && id == p->intValue;
        }
        case ParameterType::String: {
            // Tokens are replaced in the entered text, while a compare parameter's string is taken
            // as it stands.
            const std::string other =
                c ? c->stringValue : QuelGame::ConvertTokens(stringValue, Options::GetLanguage());
            return Equals(p->stringValue == other, boolCondition);
        }
        case ParameterType::Float: {
            const float other = c ? c->floatValue : floatValue;
            switch (intCondition) {
                case IntCondition::EqualTo:
                    // Equality allows for rounding in floats; the less and more tests below are
                    // exact.
                    return GVar::Approximately(p->floatValue, other);
                case IntCondition::NotEqualTo:
                    return !GVar::Approximately(p->floatValue, other);
                case IntCondition::LessThan:
                    return p->floatValue < other;
                case IntCondition::MoreThan:
                    return p->floatValue > other;
            }
            return false;
        }
        case ParameterType::Integer:
        case ParameterType::PopUp:
            return CompareIntegers(p->intValue, intCondition, c ? c->intValue : intValue);
        case ParameterType::Boolean: {
            // Booleans are kept in intValue, where 1 is true and any other number is false. A
            // parameter holding 2 thus equals False.
            const bool other = c ? c->intValue == 1 : boolValue == BoolValue::True;
            return Equals((p->intValue == 1) == other, boolCondition);
        }
        case ParameterType::EngineObject: {
            const engine::Object* other = c ? c->objectValue.get() : compareEngineObject.get();
            // Tests for the same object, not for equal contents, so two empty references match.
            return p->objectValue.get() == other;
        }
        case ParameterType::Vector3:
            return CheckVector(*p);
        case ParameterType::ComponentVariable:
            return CheckComponentVariable(*p);
    }
    return false;
}

bool ActionParamCheck::CheckGameObject(const ActionParameter& p) const {
    if (gameObjectCompareType == GameObjectCompareType::ConstantID) {
        const ActionParameter* c = Compare(ParameterType::Integer);
        // For a GameObject parameter intValue holds the constant ID, which can be compared without
        // having the object itself.
        return p.intValue == (c ? c->intValue : intValue);
    }
    int otherID = compareObjectConstantID;
    const engine::GameObject* other = runtimeCompareObject.get();
    if (const ActionParameter* c = Compare(ParameterType::GameObject)) {
        otherID = c->intValue;
        other = c->gameObject.get();
    }
    const engine::GameObject* own = p.gameObject.get();
    // Two null pointers also match, so an empty parameter equals an empty choice.
    if (own == other) return true;
    // Matching constant IDs are enough when the pointers differ, for instance when one object was
    // not found. Zero means no ID and must not match, or objects without one would all be equal.
    return otherID != 0 && otherID == p.intValue;
}

bool ActionParamCheck::CheckVector(const ActionParameter& p) const {
    if (vectorCondition == VectorCondition::EqualTo) {
        const ActionParameter* c = Compare(ParameterType::Vector3);
        const engine::Vector3 delta = p.vector3Value - (c ? c->vector3Value : vector3Value);
        // The squared distance is compared, which saves a square root; the limit amounts to a
        // distance of about 0.00001. A difference of 0.001 on one axis gives 0.000001 squared,
        // well above it, so the vectors differ.
        return glm::dot(delta, delta) < kVectorTolerance;
    }
    if (vectorCondition == VectorCondition::MagnitudeGreaterThan) {
        const ActionParameter* c = Compare(ParameterType::Float);
        // Strictly greater: the vector (3, 4, 0) has length 5, which passes against 4.5 but not
        // against 5.
        return glm::length(p.vector3Value) > (c ? c->floatValue : floatValue);
    }
    return false;
}

bool ActionParamCheck::CheckComponentVariable(const ActionParameter& p) const {
    if (const ActionParameter* c = Compare(ParameterType::ComponentVariable)) {
        // The ID alone does not say which Variables component is meant, so the holder must match
        // as well.
        return c->intValue == p.intValue && c->variables.get() == p.variables.get();
    }
    return compareID_ != -1 && compareID_ == p.intValue &&
           p.variables.get() == runtimeCompareVariables.get();
}

}  // namespace QV
