/*
 * Gives one parameter a new value, taken from entered fields, a random draw, another parameter, an
 * Animator or a variable. AssignValues does the lookups, turning the source that setParamMethod
 * names into runtime fields. Run then switches on the same method and writes the value, so it
 * needs AssignValues to have gone first. Two sets of parameters are in play: the target list's,
 * which holds _parameter and _parameterToCopy, and the one passed in, whose parameters can
 * override the source values. A type that a method cannot supply is left unchanged.
 */
#include "qv/actions/actionlist/ActionParamSet.h"

#include <limits>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "qv/actionlists/ActionList.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actions/actionlist/ParameterTarget.h"
#include "qv/core/ConstantID.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/inventory/InvItem.h"
#include "qv/inventory/InventoryManager.h"
#include "qv/save/Options.h"
#include "qv/variables/GVar.h"
#include "qv/variables/GlobalVariables.h"
#include "qv/variables/PopUpLabelData.h"
#include "qv/variables/Variables.h"
#include "qv/variables/VariablesManager.h"

namespace QV {

namespace {

std::string TypeName(ParameterType type) {
    return std::string(engine::EnumName(type));
}

// Treats a parameter of the wrong type like a missing one, so callers can fall back on their own
// fields with a single null test.
ActionParameter* OfType(std::vector<ActionParameter>* parameters, int id, ParameterType type) {
    ActionParameter* p = Action::GetParameterWithID(parameters, id);
    return p && p->parameterType == type ? p : nullptr;
}

// Gives 0, meaning no ID, both for a null object and for one without a ConstantID component.
int ConstantIDOf(const engine::GameObject* object) {
    const ConstantID* identity = object ? object->GetComponent<ConstantID>() : nullptr;
    return identity ? identity->constantID : 0;
}

}  // namespace

// ---- Binding ----

void ActionParamSet::AssignValues(std::vector<ActionParameter>* parameters) {
    std::vector<ActionParameter>* target =
        ParameterTarget::Find(changeOwn, parameters, actionListSource, actionList,
                              actionListConstantID, actionListAsset.get());
    _parameter = GetParameterWithID(target, parameterID);
    _parameterToCopy = GetParameterWithID(target, parameterToCopyID);
    // Cleared on every bind, so a source that is not found this time cannot leave the last run's
    // behind for Run to use.
    runtimeVariable = nullptr;
    runtimeVariables = nullptr;
    runtimeAnimator = nullptr;

    // Must come before the next two lines, as it may fill in the gameObjectConstantID that they
    // read.
    TakeConstantIDForAsset();
    runtimeGameobjectValue = AssignFile(gameObjectConstantID, gameobjectValue.get());
    runtimeGameObjectConstantID = gameObjectConstantID;

    switch (setParamMethod) {
        case SetParamMethod::EnteredHere:
            if (_parameter) AssignEnteredValue(parameters, _parameter->parameterType);
            break;
        case SetParamMethod::CopiedFromGlobalVariable:
            // A GlobalVariable parameter wins over the ID entered here, which is used when there
            // is no such parameter.
            if (ActionParameter* p =
                    OfType(parameters, globalVariableParameterID, ParameterType::GlobalVariable)) {
                runtimeVariable = p->GetVariable();
            } else {
                runtimeVariable = GlobalVariables::GetVariable(globalVariableID);
            }
            break;
        case SetParamMethod::CopiedFromComponentVariable:
            AssignVariableSource(parameters);
            break;
        case SetParamMethod::CopiedFromAnimator:
            runtimeAnimator = AssignFile<engine::Animator>(parameters, animatorParameterID,
                                                           animatorConstantID, animator.get());
            break;
        // Random values and copies between parameters have no further source to resolve.
        default:
            break;
    }
}

void ActionParamSet::TakeConstantIDForAsset() {
    // True when a value goes into an asset from an object reference held here: an action inside an
    // asset changing its own list, or a scene action changing an asset's list. An asset action
    // that targets another asset gives false.
    const bool intoAsset =
        changeOwn ? isAssetFile : (actionListSource == ActionListSource::AssetFile && !isAssetFile);
    engine::GameObject* object = gameobjectValue.get();
    // An ID that is already set is kept, so the object is asked for one just while the field is 0.
    if (!intoAsset || !_parameter || _parameter->parameterType != ParameterType::GameObject ||
        !object || gameObjectConstantID != 0) {
        return;
    }
    gameObjectConstantID = ConstantIDOf(object);
    // This warns but does not stop the action: binding goes on with an ID of 0.
    if (gameObjectConstantID == 0) {
        QVDebug::LogWarning("GameObject '" + object->name +
                                "' must have a Constant ID component in order to be passed as a "
                                "parameter to an asset file.",
                            object);
    }
}

void ActionParamSet::AssignEnteredValue(std::vector<ActionParameter>* parameters,
                                        ParameterType type) {
    switch (type) {
        case ParameterType::GameObject: {
            // Starts from the object already resolved in AssignValues, which stays in place unless
            // the parameter supplies another.
            engine::GameObject* given = AssignFile(parameters, ownParamID, gameObjectConstantID,
                                                   runtimeGameobjectValue.get());
            // The ID has to follow the object. The test must come before the assignment below,
            // which would make the two equal and leave the old object's ID in place.
            if (given != runtimeGameobjectValue.get())
                runtimeGameObjectConstantID = ConstantIDOf(given);
            runtimeGameobjectValue = given;
            break;
        }
        case ParameterType::InventoryItem:
            // Items, documents, objectives, variables, integers, pop-ups and Booleans all share
            // intValue, which lets SetEntered pass them on in one default branch.
            intValue = AssignInvItemID(parameters, ownParamID, intValue);
            break;
        case ParameterType::String:
            stringValue = AssignString(parameters, ownParamID, stringValue);
            break;
        case ParameterType::Float:
            floatValue = AssignFloat(parameters, ownParamID, floatValue);
            break;
        case ParameterType::Integer:
        case ParameterType::PopUp:
            intValue = AssignInteger(parameters, ownParamID, intValue);
            break;
        case ParameterType::Boolean:
            // Without a Boolean parameter intValue keeps the entered number; otherwise the false
            // given as a default below would replace it.
            if (OfType(parameters, ownParamID, ParameterType::Boolean)) {
                intValue = AssignBoolean(parameters, ownParamID, false) ? 1 : 0;
            }
            break;
        case ParameterType::EngineObject:
            engineObjectValue =
                AssignObject<engine::Object>(parameters, ownParamID, engineObjectValue.get());
            break;
        case ParameterType::Vector3:
            vector3Value = AssignVector3(parameters, ownParamID, vector3Value);
            break;
        case ParameterType::Document:
            intValue = AssignDocumentID(parameters, ownParamID, intValue);
            break;
        case ParameterType::Objective:
            intValue = AssignObjectiveID(parameters, ownParamID, intValue);
            break;
        case ParameterType::ComponentVariable:
            runtimeVariables = AssignFile<Variables>(gameObjectConstantID, variables.get());
            if (ActionParameter* p =
                    OfType(parameters, ownParamID, ParameterType::ComponentVariable)) {
                // The holder and the variable's ID are taken together, since an ID means something
                // just within its own component.
                runtimeVariables = p->variables;
                intValue = p->intValue;
            }
            break;
        case ParameterType::GlobalVariable:
        case ParameterType::LocalVariable:
            intValue = AssignVariableID(parameters, ownParamID, intValue);
            break;
    }
}

void ActionParamSet::AssignVariableSource(std::vector<ActionParameter>* parameters) {
    if (ActionParameter* p =
            OfType(parameters, globalVariableParameterID, ParameterType::ComponentVariable)) {
        // The parameter already knows its holder and variable, so the component and ID entered
        // here are not consulted.
        runtimeVariable = p->GetVariable();
        return;
    }
    runtimeVariables = AssignFile<Variables>(gameObjectConstantID, variables.get());
    // With no holder there is nothing to search, and runtimeVariable stays null as AssignValues
    // left it.
    if (Variables* holder = runtimeVariables.get()) {
        globalVariableID =
            AssignVariableID(parameters, globalVariableParameterID, globalVariableID);
        runtimeVariable = holder->GetVariable(globalVariableID);
    }
}

// ---- Running ----

float ActionParamSet::Run() {
    ActionParameter* p = _parameter;
    // AssignValues leaves this null when the ID matches no parameter; the list then carries on
    // after a warning.
    if (!p) {
        LogWarning("Cannot set parameter value since it cannot be found!");
        return 0.0f;
    }
    switch (setParamMethod) {
        case SetParamMethod::EnteredHere:
            SetEntered(*p);
            break;
        case SetParamMethod::Random:
            SetRandom(*p);
            break;
        case SetParamMethod::CopiedFromParameter:
            if (_parameterToCopy) {
                // The types of the two parameters are not compared here; CopyValues is handed the
                // source whole.
                p->CopyValues(*_parameterToCopy);
            } else {
                LogWarning("Cannot copy parameter value since it cannot be found!");
            }
            break;
        case SetParamMethod::CopiedFromAnimator:
            SetFromAnimator(*p);
            break;
        case SetParamMethod::CopiedFromGlobalVariable:
        case SetParamMethod::CopiedFromComponentVariable:
            // A variable that was not found leaves the parameter as it was, without a warning.
            if (runtimeVariable) SetFromVariable(*p, *runtimeVariable);
            break;
    }
    return 0.0f;
}

void ActionParamSet::SetEntered(ActionParameter& p) {
    switch (p.parameterType) {
        case ParameterType::GameObject:
            // The object and its ID go in as a pair, so that they describe the same object.
            p.SetValue(runtimeGameobjectValue.get(), runtimeGameObjectConstantID);
            break;
        case ParameterType::String:
            p.SetValue(stringValue);
            break;
        case ParameterType::Float:
            p.SetValue(floatValue);
            break;
        case ParameterType::EngineObject:
            p.SetValue(engineObjectValue.get());
            break;
        case ParameterType::Vector3:
            p.SetValue(vector3Value);
            break;
        case ParameterType::ComponentVariable:
            p.SetValue(runtimeVariables.get(), intValue);
            break;
        // Covers the types whose value is a plain number or an ID in intValue.
        default:
            p.SetValue(intValue);
            break;
    }
}

void ActionParamSet::SetRandom(ActionParameter& p) {
    switch (p.parameterType) {
        case ParameterType::Float:
            p.SetValue(engine::Random::Range(floatValue, floatValueMax));
            break;
        case ParameterType::Integer: {
            // Both ends count.
            const int maxExclusive =
                intValueMax < std::numeric_limits<int>::max() ? intValueMax + 1 : intValueMax;
            // With 1 and 6 entered the call is Range(1, 7), so 6 can be drawn. When intValueMax is
            // the largest int, adding one would overflow, so it is passed unchanged and that
            // single value cannot come up.
            p.SetValue(engine::Random::Range(intValue, maxExclusive));
            break;
        }
        case ParameterType::Boolean:
            // The upper end is excluded, so this gives 0 or 1.
            p.SetValue(engine::Random::Range(0, 2));
            break;
        case ParameterType::PopUp: {
            VariablesManager* manager = KickStarter::variablesManager();
            const PopUpLabelData* preset =
                manager ? manager->GetPopUpLabelData(p.popUpID) : nullptr;
            // Draws an index into the preset's labels: three labels give 0, 1 or 2. Without a
            // preset there is no range to draw from and the old value stays.
            if (preset) p.SetValue(engine::Random::Range(0, preset->Length()));
            break;
        }
        default:
            LogWarning("Parameters of type '" + TypeName(p.parameterType) +
                       "' cannot be set randomly.");
            break;
    }
}

void ActionParamSet::SetFromAnimator(ActionParameter& p) {
    engine::Animator* source = runtimeAnimator.get();
    if (!source) {
        LogWarning("Cannot set the value of parameter '" + p.label +
                   "' because no Animator was found.");
        return;
    }
    // Checked before the type switch, so the Animator is not queried with an empty name.
    if (animatorParameterName.empty()) {
        LogWarning(
            "Cannot set a parameter value from an Animator because no Animator parameter "
            "was named.");
        return;
    }
    switch (p.parameterType) {
        case ParameterType::Float:
            p.SetValue(source->GetFloat(animatorParameterName));
            break;
        case ParameterType::Integer:
        case ParameterType::PopUp:
            // The Animator's number becomes the pop-up's index directly, with no check against its
            // labels.
            p.SetValue(source->GetInteger(animatorParameterName));
            break;
        case ParameterType::Boolean:
            // Stored as 1 or 0, the form in which Booleans are kept in intValue.
            p.SetValue(source->GetBool(animatorParameterName) ? 1 : 0);
            break;
        default:
            LogWarning("Parameters of type '" + TypeName(p.parameterType) +
                       "' cannot be set from an Animator.");
            break;
    }
}

void ActionParamSet::SetFromVariable(ActionParameter& p, const GVar& variable) {
    switch (p.parameterType) {
        case ParameterType::GameObject:
            p.SetValue(variable.GameObjectValue());
            break;
        case ParameterType::InventoryItem:
            if (variable.type == VariableType::String) {
                InventoryManager* inventory = KickStarter::inventoryManager();
                // A String variable is matched to an item through its text, and the item's ID is
                // stored. If no item is found the parameter keeps its value.
                if (InvItem* item = inventory ? inventory->GetItem(variable.textVal) : nullptr) {
                    p.SetValue(item->id);
                }
            } else if (variable.type == VariableType::Integer) {
                // The number is taken as the item's ID without a lookup.
                p.SetValue(variable.val);
            } else {
                LogWarning(
                    "Only variables of type Integer or String can update an Inventory item "
                    "parameter");
            }
            break;
        case ParameterType::String:
            // Asks the variable for its text in the current language, whatever its type.
            p.SetValue(variable.GetValue(Options::GetLanguage()));
            break;
        case ParameterType::Float:
            // Types other than Float keep their number in val, so an Integer variable of 3 becomes
            // 3.0.
            p.SetValue(variable.type == VariableType::Float ? variable.floatVal
                                                            : static_cast<float>(variable.val));
            break;
        case ParameterType::Integer:
        case ParameterType::Boolean:
        case ParameterType::PopUp:
            // A Float variable is converted from floatVal, as its number is not read from val.
            p.SetValue(variable.type == VariableType::Float ? GVar::FloatToInt(variable.floatVal)
                                                            : variable.val);
            break;
        case ParameterType::EngineObject:
            p.SetValue(variable.EngineObjectValue());
            break;
        case ParameterType::Vector3:
            p.SetValue(variable.vector3Val);
            break;
        case ParameterType::Document:
        case ParameterType::Objective:
            // A document or objective parameter holds an ID, so just an Integer variable can
            // supply it; other types warn and change nothing.
            if (variable.type == VariableType::Integer) {
                p.SetValue(variable.val);
            } else {
                LogWarning("Only variables of type Integer can update a " +
                           TypeName(p.parameterType) + " parameter");
            }
            break;
        case ParameterType::GlobalVariable:
        case ParameterType::LocalVariable:
        case ParameterType::ComponentVariable:
            // These parameters refer to a variable instead of holding a plain value, so they are
            // left alone, with no warning.
            break;
    }
}

}  // namespace QV
