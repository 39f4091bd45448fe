/*
 * Stores, converts and announces the value of a variable, whose type decides which field holds it:
 * booleans, integers and pop-up choices share val. Setters store first and then raise the change
 * event, so a listener reading the variable sees the new value. Text and pop-up labels are read by
 * language number, where 0 means the authored text and higher numbers look into the translations
 * cached on the variable. Download and Upload exchange the value with its link and are separate
 * from the setters.
 */
#include "qv/variables/GVar.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Object.h"
#include "engine/formats/FloatText.h"
#include "qv/core/EventManager.h"
#include "qv/core/IDAllocation.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/save/Options.h"
#include "qv/speech/RuntimeLanguages.h"
#include "qv/variables/PopUpLabelData.h"
#include "qv/variables/RuntimeVariables.h"
#include "qv/variables/VarPreset.h"
#include "qv/variables/VariablesManager.h"

namespace QV {

namespace {

// Text values of the translation system's kinds: a variable's value is kind 9.
constexpr int kTextTypeVariable = 9;

// Null gives an empty name, so clearing an object value clears its textVal too.
std::string NameOf(const engine::Object* object) {
    return object ? object->name : std::string();
}

// Gates both the change event and the building of translations: with no current host, setters
// still store values but stay silent.
bool IsPlaying() {
    return engine::Host::Current() != nullptr;
}

// Pieces of a "]"-joined label text.
std::string Piece(const std::string& joined, int index) {
    size_t start = 0;
    // Each pass steps over one "]". For "Red]Green]Blue" and index 1, start becomes 4 and end is
    // found at 9, giving "Green". An index past the last piece runs out of separators and gives
    // empty text.
    for (int i = 0; i < index; ++i) {
        const size_t next = joined.find(']', start);
        if (next == std::string::npos) return {};
        start = next + 1;
    }
    // The last piece has no closing "]" and runs to the end of the text.
    const size_t end = joined.find(']', start);
    return joined.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

}  // namespace

GVar::GVar(std::span<const int> idArray) {
    AssignUniqueID(idArray);
}

// The list is written by hand, so a new field must be added here or copies lose it. The backups
// start from the source's current values, not from its backups, so restoring before any
// BackupValue returns to the copied value. The defaulted assignment operator differs: it carries
// over backups and translations as they are.
GVar::GVar(const GVar& assetVariable)
    : label(assetVariable.label),
      id(assetVariable.id),
      type(assetVariable.type),
      val(assetVariable.val),
      floatVal(assetVariable.floatVal),
      textVal(assetVariable.textVal),
      gameObjectVal(assetVariable.gameObjectVal),
      gameObjectSaveReferences(assetVariable.gameObjectSaveReferences),
      objectVal(assetVariable.objectVal),
      popUps(assetVariable.popUps),
      vector3Val(assetVariable.vector3Val),
      link(assetVariable.link),
      visualScriptVar(assetVariable.visualScriptVar),
      updateLinkOnStart(assetVariable.updateLinkOnStart),
      canTranslate(assetVariable.canTranslate),
      popUpID(assetVariable.popUpID),
      ignorePresets(assetVariable.ignorePresets),
      textValLineID(assetVariable.textValLineID),
      popUpsLineID(assetVariable.popUpsLineID),
      backupFloatVal(assetVariable.floatVal),
      backupVal(assetVariable.val) {
    // Object types keep the object's name in textVal, as their setters do, so a fresh copy picks
    // up the name the object has now.
    if (type == VariableType::GameObject) textVal = NameOf(gameObjectVal.get());
    if (type == VariableType::EngineObject) textVal = NameOf(objectVal.get());
}

void GVar::AssignUniqueID(std::span<const int> idArray) {
    id = IDAllocation::LowestFreeID(idArray, 0);
    // Labels count from 1 while IDs count from 0: with 0, 1 and 3 taken, the new ID is 2 and the
    // label "Variable 3".
    label = "Variable " + std::to_string(id + 1);
}

bool GVar::Approximately(float a, float b) {
    // The tolerance scales with the larger value: near 1000 it is about 0.001, so 1000 and
    // 1000.0005 match, while 0 and 0.0001 do not. The tiny floor keeps it above zero, so that 0
    // matches 0 under the strict comparison.
    const float tolerance = std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)),
                                     std::numeric_limits<float>::denorm_min() * 8.0f);
    return std::fabs(b - a) < tolerance;
}

int GVar::FloatToInt(float value) {
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    int result = 0;
    // NaN goes first because it fails both range tests and would reach the cast, which is
    // undefined for it. The upper bound is 2^31 because the largest int has no exact float and
    // would round up to that. The lower bound, -2^31, is exact and can be cast, hence the strict
    // comparison.
    if (std::isnan(value)) {
        result = 0;
    } else if (value >= 2147483648.0f) {
        result = kMax;
    } else if (value < -2147483648.0f) {
        result = kMin;
    } else {
        return static_cast<int>(value);
    }
    QVDebug::LogWarning("Cannot store the value " + engine::FloatText::Format(value) +
                        " as an integer - using " + std::to_string(result) + " instead.");
    return result;
}

void GVar::RaiseChange() {
    if (IsPlaying()) EventManager::Call_OnVariableChange(this);
}

void GVar::BooleanValue(bool value) {
    const int old = val;
    // Stored as exactly 0 or 1, since the getter treats only 1 as true. A val of 2 set to true
    // therefore becomes 1 and counts as a change.
    val = value ? 1 : 0;
    if (old != val) RaiseChange();
}

void GVar::IntegerValue(int value) {
    const int old = val;
    if (type == VariableType::PopUp) {
        // Negatives lift to 0 first, then the last label caps: with no labels that gives -1.
        if (value < 0) value = 0;
        // With three labels, 5 becomes 2. The count may come from a shared label set, so the same
        // value can be capped differently once that set changes.
        const int count = GetNumPopUpValues();
        if (value >= count) value = count - 1;
    }
    val = value;
    if (old != val) RaiseChange();
}

void GVar::FloatValue(float value) {
    const float old = floatVal;
    floatVal = value;
    // The new value is kept even when it is too close to the old one to raise the event. NaN never
    // compares as close, so storing it raises the event each time.
    if (!Approximately(old, floatVal)) RaiseChange();
}

void GVar::TextValue(const std::string& value) {
    if (textVal == value) return;
    textVal = value;
    RaiseChange();
}

void GVar::SetStringValue(const std::string& newValue, int lineID) {
    TextValue(newValue);
    // Without a line ID the text changes but the existing line ID and translations stay. The line
    // ID must be set before the rebuild, which looks translations up by it.
    if (type == VariableType::String && lineID >= 0) {
        textValLineID = lineID;
        CreateRuntimeTranslations();
    }
}

std::string GVar::PopUpValue() const {
    return GetPopUpForIndex(val, Options::GetLanguage());
}

void GVar::Vector3Value(const engine::Vector3& value) {
    const engine::Vector3 old = vector3Val;
    vector3Val = value;
    const engine::Vector3 delta = vector3Val - old;
    // Compares squared lengths: about 1e-10 here means a move of 0.00001 units. Each call measures
    // from the previous value, so a series of smaller steps moves the vector without raising the
    // event.
    if (glm::dot(delta, delta) >= 9.99999944e-11f) RaiseChange();
}

void GVar::GameObjectValue(engine::GameObject* value) {
    const bool changed = gameObjectVal.get() != value;
    gameObjectVal = value;
    // Refreshed even when the object is the same, since it may have been renamed; that alone
    // raises no event.
    textVal = NameOf(value);
    if (changed) RaiseChange();
}

void GVar::EngineObjectValue(engine::Object* value) {
    const bool changed = objectVal.get() != value;
    objectVal = value;
    textVal = NameOf(value);
    if (changed) RaiseChange();
}

PopUpLabelData* GVar::SharedLabels() const {
    // IDs from 1 up name a shared label set; below that the variable uses its own popUps. Null can
    // also mean that the manager or the set is absent, so callers check popUpID first to tell the
    // cases apart.
    if (popUpID < 1) return nullptr;
    VariablesManager* manager = KickStarter::variablesManager();
    return manager ? manager->GetPopUpLabelData(popUpID) : nullptr;
}

std::string GVar::GetValue(int languageNumber) const {
    // A variable that is not translatable is read as language 0, whatever language was asked for.
    if (!canTranslate) languageNumber = 0;
    switch (type) {
        case VariableType::Boolean:
            return val == 1 ? "True" : "False";
        case VariableType::Integer:
            return std::to_string(val);
        case VariableType::Float:
            return engine::FloatText::Format(floatVal);
        case VariableType::String:
            // Language 1 sits at index 0, because the authored text is not in the list. An absent
            // or empty translation falls back to textVal. Unlike pop-up labels, strings are not
            // translated on demand here.
            if (languageNumber > 0 &&
                static_cast<size_t>(languageNumber) <= runtimeTranslations.size() &&
                !runtimeTranslations[static_cast<size_t>(languageNumber - 1)].empty()) {
                return runtimeTranslations[static_cast<size_t>(languageNumber - 1)];
            }
            return textVal;
        case VariableType::PopUp:
            return GetPopUpForIndex(val, languageNumber);
        case VariableType::Vector3:
            return "(" + engine::FloatText::Format(vector3Val.x) + ", " +
                   engine::FloatText::Format(vector3Val.y) + ", " +
                   engine::FloatText::Format(vector3Val.z) + ")";
        case VariableType::GameObject:
            return NameOf(gameObjectVal.get());
        case VariableType::EngineObject:
            return NameOf(objectVal.get());
    }
    return {};
}

std::string GVar::GetPopUpForIndex(int index, int language) const {
    // A pop-up with no labels holds -1, which must stop here: the cast to size_t below would turn
    // it into a huge index.
    if (index < 0) return {};
    if (language > 0) {
        // Translations are made on first need; the labels themselves stay as authored.
        if (runtimeTranslations.empty()) const_cast<GVar*>(this)->CreateRuntimeTranslations();
        // Each entry holds all labels of one language in a single joined text, so the label is cut
        // out by index. A language beyond the list falls through to the authored labels.
        if (static_cast<size_t>(language) <= runtimeTranslations.size()) {
            return Piece(runtimeTranslations[static_cast<size_t>(language - 1)], index);
        }
    }
    if (popUpID < 1) {
        return index < static_cast<int>(popUps.size()) ? popUps[static_cast<size_t>(index)]
                                                       : std::string();
    }
    const PopUpLabelData* shared = SharedLabels();
    return shared ? shared->GetValue(index) : std::string();
}

int GVar::GetNumPopUpValues() const {
    if (popUpID < 1) return static_cast<int>(popUps.size());
    const PopUpLabelData* shared = SharedLabels();
    // A shared set that cannot be found counts as having no labels.
    return shared ? shared->Length() : 0;
}

std::string GVar::GetPopUpsString() const {
    if (popUpID < 1) return PopUpLabelData::Join(popUps);
    const PopUpLabelData* shared = SharedLabels();
    return shared ? shared->GetPopUpsString() : std::string();
}

void GVar::CreateRuntimeTranslations() {
    if (!IsPlaying() || !KickStarter::persistentEngine()) return;
    RuntimeLanguages* languages = KickStarter::runtimeLanguages();
    if (!languages) return;
    // Cleared only once the language source is known to exist; the earlier returns keep whatever
    // translations are already there.
    runtimeTranslations.clear();
    if (!canTranslate) return;
    if (type == VariableType::String) {
        runtimeTranslations = languages->GetTranslations(textValLineID);
    } else if (type == VariableType::PopUp) {
        // Stays -1 when the shared set is absent or not translatable.
        int lineID = -1;
        if (popUpID < 1) {
            lineID = popUpsLineID;
        } else if (const PopUpLabelData* shared = SharedLabels();
                   shared && shared->CanTranslate()) {
            canTranslate = true;
            lineID = shared->LineID();
        }
        runtimeTranslations = languages->GetTranslations(lineID);
    }
}

bool GVar::HasTranslations() const {
    return (type == VariableType::String || type == VariableType::PopUp) && canTranslate;
}

void GVar::CopyFromVariable(GVar* oldVar, VariableLocation oldLocation, bool skipDownload) {
    if (!oldVar) return;
    // Brings the source up to date from its link before anything is read from it.
    if (!skipDownload) oldVar->Download(oldLocation);
    const bool otherTranslates = oldVar->HasTranslations();
    // The target's type decides the conversion and never changes. A source with no conversion for
    // it supplies its field of the target's kind as it stands.
    switch (type) {
        case VariableType::String:
            // Takes the text as shown in the current language, not necessarily the authored one.
            textVal = oldVar->GetValue(Options::GetLanguage());
            if (otherTranslates) {
                runtimeTranslations = oldVar->runtimeTranslations;
            } else {
                runtimeTranslations.clear();
            }
            break;
        case VariableType::Float: {
            float value = oldVar->floatVal;
            switch (oldVar->type) {
                case VariableType::Boolean:
                case VariableType::Integer:
                case VariableType::PopUp:
                    value = static_cast<float>(oldVar->val);
                    break;
                case VariableType::String: {
                    const auto parsed = engine::FloatText::ParseFloat(oldVar->textVal);
                    // Text that does not parse as a number counts as 0.
                    value = parsed ? *parsed : 0.0f;
                    break;
                }
                default:
                    break;
            }
            FloatValue(value);
            break;
        }
        case VariableType::Vector3:
            Vector3Value(oldVar->vector3Val);
            break;
        case VariableType::GameObject:
            GameObjectValue(oldVar->gameObjectVal.get());
            break;
        case VariableType::EngineObject:
            EngineObjectValue(oldVar->objectVal.get());
            break;
        case VariableType::Boolean:
        case VariableType::Integer:
        case VariableType::PopUp: {
            int value = oldVar->val;
            if (oldVar->type == VariableType::Float) {
                // Truncates toward zero, so 2.7 becomes 2 and -2.7 becomes -2.
                value = FloatToInt(oldVar->floatVal);
            } else if (oldVar->type == VariableType::String) {
                const auto parsed = engine::FloatText::ParseFloat(oldVar->textVal);
                value = parsed ? FloatToInt(*parsed) : 0;
            }
            // Labels' translations are replaced before the index is set, so listeners to the
            // change already find them in place.
            if (type == VariableType::PopUp) {
                if (otherTranslates) {
                    runtimeTranslations = oldVar->runtimeTranslations;
                } else {
                    runtimeTranslations.clear();
                }
            }
            // Goes through the setter, so a pop-up target caps the index by its own label count,
            // not the source's.
            IntegerValue(value);
            break;
        }
    }
}

void GVar::AssignPreset(const PresetValue& presetValue) {
    if (ignorePresets) return;
    // Using the setters means a preset raises change events only for values that differ, and
    // pop-up indices are kept in range.
    switch (type) {
        case VariableType::String:
            TextValue(presetValue.textVal);
            break;
        case VariableType::Float:
            FloatValue(presetValue.floatVal);
            break;
        case VariableType::Boolean:
        case VariableType::Integer:
        case VariableType::PopUp:
            IntegerValue(presetValue.val);
            break;
        case VariableType::Vector3:
            Vector3Value(presetValue.vector3Val);
            break;
        case VariableType::GameObject:
            GameObjectValue(presetValue.gameObjectVal.get());
            break;
        case VariableType::EngineObject:
            EngineObjectValue(presetValue.objectVal.get());
            break;
    }
}

void GVar::BackupValue() {
    // Covers only the number fields, so text, vector and object values have no backup.
    backupVal = val;
    backupFloatVal = floatVal;
}

void GVar::RestoreBackupValue() {
    // Written straight to the fields: no change event is raised and no pop-up limit applied.
    val = backupVal;
    floatVal = backupFloatVal;
}

void GVar::Upload(VariableLocation location, Variables* variables) {
    // Local variables have no link exchange, whatever their link field says; Download follows the
    // same rule.
    if (location == VariableLocation::Local) return;
    switch (link) {
        case VarLink::CustomScript:
            EventManager::Call_OnUploadVariable(this, variables);
            break;
        case VarLink::OptionsData:
            // The value travels in the options record, which stores the linked variables.
            Options::SavePrefs(true);
            break;
        default:
            break;
    }
}

void GVar::Download(VariableLocation location, Variables* variables) {
    if (location == VariableLocation::Local) return;
    // Options-linked values come in through RuntimeVariables when the options load.
    if (link == VarLink::CustomScript) EventManager::Call_OnDownloadVariable(this, variables);
}

bool GVar::IsGlobalVariable() const {
    // Without the persistent engine there is no run-time list to belong to. A copy of a global
    // gives false, since the test is by address.
    if (!KickStarter::persistentEngine()) return false;
    RuntimeVariables* runtime = KickStarter::runtimeVariables();
    return runtime && IsIn(runtime->globalVars);
}

bool GVar::IsIn(const std::vector<GVar>& list) const {
    if (list.empty()) return false;
    // std::less orders any two pointers, even into different lists.
    const std::less<const GVar*> before;
    return !before(this, list.data()) && before(this, list.data() + list.size());
}

std::string GVar::ToString() const {
    std::string text = std::string(engine::EnumName(type)) + " Variable ID " + std::to_string(id);
    if (!label.empty()) text += "; " + label;
    return text;
}

std::string GVar::GetTranslatableString(int) const {
    // All labels go out as one joined text, so a single line ID covers them.
    if (type == VariableType::PopUp) return GetPopUpsString();
    if (type == VariableType::String) return textVal;
    return {};
}

int GVar::GetTranslationID(int) const {
    return type == VariableType::String ? textValLineID : popUpsLineID;
}

QV_TextType GVar::GetTranslationType(int) const {
    return static_cast<QV_TextType>(kTextTypeVariable);
}

}  // namespace QV
