#include "qv/actionlists/ActionParameter.h"

#include <charconv>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/ResourceStore.h"
#include "engine/formats/FloatText.h"
#include "qv/core/ConstantID.h"
#include "qv/core/IDAllocation.h"
#include "qv/core/KickStarter.h"
#include "qv/variables/VariablesManager.h"
#include "qv/variables/GlobalVariables.h"
#include "qv/variables/LocalVariables.h"
#include "qv/variables/PopUpLabelData.h"
#include "qv/variables/Variables.h"
#include "qv/inventory/InventoryManager.h"
#include "qv/inventory/Document.h"
#include "qv/inventory/InvItem.h"
#include "qv/inventory/Objective.h"
#include "qv/save/Options.h"
#include "qv/core/QVDebug.h"
#include "qv/core/QuelGame.h"

namespace QV {

namespace {

bool ParseInt(const std::string& text, int& out) {
    const char* first = text.data();
    const char* last = first + text.size();
    auto [ptr, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && ptr == last && !text.empty();
}

float ParseFloatOrZero(const std::string& text) {
    auto result = engine::FloatText::ParseFloat(text);
    return result ? *result : 0.0f;
}

// Through the identity registry, which prefers the right scene and skips destroyed objects.
engine::GameObject* ObjectWithConstantID(int constantID) {
    ConstantID* found = ConstantID::GetComponent(constantID);
    return found ? found->gameObject() : nullptr;
}

// The Constant ID of the object's ConstantID component as text, or empty with a warning.
std::string ConstantIDText(engine::GameObject* object) {
    if (!object) return {};
    if (auto* c = object->GetComponent<ConstantID>()) return std::to_string(c->constantID);
    QVDebug::LogWarning(
        "Could not save parameter data for '" + object->name + "' as it has no Constant ID number.",
        object);
    return {};
}

std::string VectorText(const engine::Vector3& v) {
    return engine::FloatText::Format(v.x) + "," + engine::FloatText::Format(v.y) + "," +
           engine::FloatText::Format(v.z);
}

}  // namespace

bool IsIntegerBased(ParameterType parameterType) {
    const int bit = static_cast<int>(parameterType);
    return bit >= 0 && bit < 16 && ((0x3CCF >> bit) & 1) != 0;
}

ActionParameter::ActionParameter() : ActionParameter(0) {}

ActionParameter::ActionParameter(int id) : label("Parameter " + std::to_string(id + 1)), ID(id) {}

ActionParameter::ActionParameter(std::span<const int> idsInUse)
    : ActionParameter(IDAllocation::LowestFreeID(idsInUse)) {}

ActionParameter::ActionParameter(const ActionParameter& other, bool alsoCopyValues)
    : label(other.label),
      description(other.description),
      ID(other.ID),
      parameterType(other.parameterType) {
    if (alsoCopyValues) CopyValues(other);
}

void ActionParameter::CopyValues(const ActionParameter& other) {
    intValue = other.intValue;
    floatValue = other.floatValue;
    stringValue = other.stringValue;
    gameObject = other.gameObject;
    objectValue = other.objectValue;
    vector3Value = other.vector3Value;
    gameObjectParameterReferences = other.gameObjectParameterReferences;
    variables = other.variables;
    constantID = other.constantID;
    popUpID = other.popUpID;
}

void ActionParameter::Reset() {
    ClearValues();
    gameObjectParameterReferences = GameObjectParameterReferences::ReferencePrefab;
    constantID = 0;
    popUpID = 0;
}

void ActionParameter::ClearValues() {
    intValue = -1;
    floatValue = 0.0f;
    stringValue.clear();
    gameObject = nullptr;
    objectValue = nullptr;
    variables = nullptr;
    vector3Value = engine::Vector3(0.0f);
}

void ActionParameter::SetValue(int value) {
    ClearValues();
    intValue = value;
    if (parameterType == ParameterType::GameObject && !gameObject &&
        gameObjectParameterReferences == GameObjectParameterReferences::ReferenceSceneInstance) {
        gameObject = ObjectWithConstantID(value);
    }
}

void ActionParameter::SetValue(float value) {
    ClearValues();
    floatValue = value;
}

void ActionParameter::SetValue(const std::string& value) {
    ClearValues();
    stringValue = QuelGame::ConvertTokens(value);
}

void ActionParameter::SetValue(const engine::Vector3& value) {
    ClearValues();
    vector3Value = value;
}

void ActionParameter::SetValue(engine::GameObject* value) {
    ClearValues();
    gameObject = value;
}

void ActionParameter::SetValue(engine::GameObject* value, int constantIDValue) {
    ClearValues();
    gameObject = value;
    intValue = constantIDValue;
}

void ActionParameter::SetValue(engine::Object* value) {
    ClearValues();
    objectValue = value;
}

void ActionParameter::SetValue(Variables* value, int variableID) {
    ClearValues();
    variables = value;
    intValue = variableID;
}

GVar* ActionParameter::GetVariable() const {
    switch (parameterType) {
        case ParameterType::GlobalVariable: return GlobalVariables::GetVariable(intValue, true);
        case ParameterType::LocalVariable: return LocalVariables::GetVariable(intValue);
        case ParameterType::ComponentVariable:
            return variables ? variables->GetVariable(intValue) : nullptr;
        default: return nullptr;
    }
}

std::string ActionParameter::GetValueAsString() const {
    switch (parameterType) {
        case ParameterType::GameObject: return ConstantIDText(gameObject.get());
        case ParameterType::String: return stringValue;
        case ParameterType::Float: return engine::FloatText::Format(floatValue);
        case ParameterType::EngineObject: return objectValue ? objectValue->name : std::string();
        case ParameterType::Vector3: return VectorText(vector3Value);
        case ParameterType::PopUp: {
            VariablesManager* variables = KickStarter::variablesManager();
            if (PopUpLabelData* set = variables ? variables->GetPopUpLabelData(popUpID) : nullptr) {
                return set->GetValue(intValue);
            }
            QVDebug::LogWarning("Could not get parameter text for PopUp parameter " + label +
                                " as no PopUp preset with ID = " + std::to_string(popUpID) +
                                " was found");
            return std::to_string(intValue);
        }
        default: return std::to_string(intValue);
    }
}

std::string ActionParameter::GetLabel() const {
    InventoryManager* inventory = KickStarter::inventoryManager();
    switch (parameterType) {
        case ParameterType::GameObject:
            if (gameObject) return gameObject->name;
            break;
        case ParameterType::GlobalVariable:
        case ParameterType::LocalVariable:
        case ParameterType::ComponentVariable:
            if (GVar* variable = GetVariable()) return variable->label;
            break;
        case ParameterType::InventoryItem:
            if (InvItem* item = inventory ? inventory->GetItem(intValue) : nullptr) {
                return item->GetLabel(Options::GetLanguage());
            }
            break;
        case ParameterType::Document:
            if (Document* document = inventory ? inventory->GetDocument(intValue) : nullptr) {
                return document->GetTitleText(Options::GetLanguage());
            }
            break;
        case ParameterType::Objective:
            if (Objective* objective = inventory ? inventory->GetObjective(intValue) : nullptr) {
                return objective->GetTitle(Options::GetLanguage());
            }
            break;
        default: break;
    }
    return GetValueAsString();
}

std::string ActionParameter::ToString() const {
    const std::string typeName(engine::EnumName(parameterType));
    if (label.empty()) return "ID " + std::to_string(ID) + "; " + typeName + " Parameter";
    return "ID " + std::to_string(ID) + "; " + label + "; " + typeName + " Parameter";
}

std::string ActionParameter::GetSaveData() const {
    switch (parameterType) {
        case ParameterType::GameObject: return ConstantIDText(gameObject.get());
        case ParameterType::String: return QuelGame::PrepareStringForSaving(stringValue);
        case ParameterType::Float: return engine::FloatText::Format(floatValue);
        // Names are free text: escaped, so ":" or "|" in one cannot break the record.
        case ParameterType::EngineObject:
            return objectValue ? QuelGame::PrepareStringForSaving(objectValue->name) : std::string();
        case ParameterType::Vector3: return QuelGame::PrepareStringForSaving(VectorText(vector3Value));
        default: return std::to_string(intValue);
    }
}

void ActionParameter::LoadData(const std::string& text) {
    switch (parameterType) {
        case ParameterType::GameObject: {
            gameObject = nullptr;
            int id = 0;
            if (ParseInt(text, id)) gameObject = ObjectWithConstantID(id);
            return;
        }
        case ParameterType::String: stringValue = QuelGame::PrepareStringForLoading(text); return;
        case ParameterType::Float: floatValue = ParseFloatOrZero(text); return;
        case ParameterType::EngineObject: {
            if (text.empty()) {
                objectValue = nullptr;
                return;
            }
            // Only names in the built-in store's index are looked up: a save never names a file.
            engine::Host* host = engine::Host::Current();
            if (!host) return;
            const std::string objectName = QuelGame::PrepareStringForLoading(text);
            for (engine::Object* obj : host->resources().LoadAll<engine::Object>()) {
                if (obj && obj->name == objectName) {
                    objectValue = obj;
                    return;
                }
            }
            return;
        }
        case ParameterType::Vector3: {
            if (text.empty()) return;
            const std::string plain = QuelGame::PrepareStringForLoading(text);
            std::vector<std::string> pieces;
            std::size_t start = 0;
            for (;;) {
                const std::size_t comma = plain.find(',', start);
                pieces.push_back(plain.substr(start, comma - start));
                if (comma == std::string::npos) break;
                start = comma + 1;
            }
            if (pieces.size() != 3) {
                vector3Value = engine::Vector3(0.0f);
                return;
            }
            vector3Value = engine::Vector3(ParseFloatOrZero(pieces[0]), ParseFloatOrZero(pieces[1]),
                                           ParseFloatOrZero(pieces[2]));
            return;
        }
        default: {
            intValue = 0;
            int value = 0;
            if (ParseInt(text, value)) intValue = value;
            return;
        }
    }
}

}  // namespace QV
