/*
 * Sets one variable from the source that its type and the method settings select. AssignValues
 * first resolves parameters and tokens; Run and Skip then both go through SetVariable, which calls
 * the setter for the target's type, uploads the result and reports the change. The number setters
 * share one scheme: choose a value, apply a random draw or an increase, store it, and in skip mode
 * back it up. Some settings are overwritten on the way, so a later run starts from what an earlier
 * one left.
 */
#include "qv/actions/variable/ActionVarSet.h"

#include <algorithm>
#include <limits>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/formats/Utf8.h"
#include "qv/actionlists/ActionListManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QuelGame.h"
#include "qv/menus/Menu.h"
#include "qv/menus/PlayerMenus.h"
#include "qv/menus/elements/MenuElement.h"
#include "qv/menus/elements/MenuTextInput.h"
#include "qv/save/Options.h"
#include "qv/speech/RuntimeLanguages.h"
#include "qv/variables/GVar.h"
#include "qv/variables/LocalVariables.h"
#include "qv/variables/Variables.h"

namespace QV {

namespace {

// A sum past the integer range stops at its end instead of wrapping round.
int ClampToInt(long long value) {
    // The type is named because the limits are int and the value is not. Clamping before the cast
    // keeps it in range: 2147483647 + 1 stays 2147483647.
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

}  // namespace

// ---- Binding ----

void ActionVarSet::AssignParentList(ActionList* list) {
    variable.AssignParentList(list);
}

// Fills every possible source whatever the variable's type, since one setParameterID serves them
// all. Numbers, the vector and the formula are written back over the entered settings, while the
// text and the two object references go into separate runtime fields. The variable is bound first
// because the formula's tokens use its local variables.
void ActionVarSet::AssignValues(std::vector<ActionParameter>* parameters) {
    variable.Assign(parameters, isAssetFile, VariableReference::Use::WriteBackFromObject);
    const int language = Options::GetLanguage();
    intValue = AssignInteger(parameters, setParameterID, intValue);
    boolValue = AssignBoolean(parameters, setParameterID, boolValue == BoolValue::True)
                    ? BoolValue::True
                    : BoolValue::False;
    floatValue = AssignFloat(parameters, setParameterID, floatValue);
    vector3Value = AssignVector3(parameters, setParameterID, vector3Value);
    // Parameter tokens are replaced here, while the list's parameters are at hand; the remaining
    // tokens wait for SetString.
    runtimeStringValue = QuelGame::ConvertParameterTokens(
        AssignString(parameters, setParameterID, stringValue), parameters, language);
    formula = AssignString(parameters, setParameterID, formula);
    runtimeGameObjectValue = AssignFile(parameters, setParameterID, 0, gameObjectValue.get());
    runtimeEngineObjectValue =
        AssignObject<engine::Object>(parameters, setParameterID, engineObjectValue.get());
    slotNumber = AssignInteger(parameters, slotNumberParameterID, slotNumber);
    // Expanded from the formula assigned above, so its tokens keep the values they have at
    // binding. SetInteger calculates from this text.
    runtimeFormula =
        QuelGame::ConvertTokens(formula, language, variable.localVariables.get(), parameters);
}

// ---- Setting ----

float ActionVarSet::Run() {
    SetVariable(false);
    return 0.0f;
}

// Does nothing when no variable is bound. skipMode goes only to the integer, float and pop-up
// setters, the ones that keep a backup.
void ActionVarSet::SetVariable(bool skipMode) {
    GVar* target = variable.runtimeVariable;
    if (!target) return;
    switch (target->type) {
        case VariableType::Boolean:
            SetBoolean(*target);
            break;
        case VariableType::Integer:
            SetInteger(*target, skipMode);
            break;
        case VariableType::Float:
            SetFloat(*target, skipMode);
            break;
        case VariableType::PopUp:
            SetPopUp(*target, skipMode);
            break;
        case VariableType::String:
            SetString(*target);
            break;
        case VariableType::Vector3: {
            engine::Vector3 value = vector3Value;
            // An entered (1, 0, 0) raised onto (2, 3, 0) stores (3, 3, 0).
            if (setVarMethodVector == SetVarMethodVector::IncreaseByValue)
                value += target->vector3Val;
            target->Vector3Value(value);
            break;
        }
        case VariableType::GameObject:
            target->GameObjectValue(runtimeGameObjectValue.get());
            break;
        case VariableType::EngineObject:
            target->EngineObjectValue(runtimeEngineObjectValue.get());
            break;
    }
    target->Upload(variable.location, variable.runtimeVariables.get());
    if (ActionListManager* lists = KickStarter::actionListManager()) lists->VariableChanged();
}

void ActionVarSet::SetBoolean(GVar& target) {
    bool value = boolValue == BoolValue::True;
    if (setVarMethodIntBool == SetVarMethodIntBool::SetAsStateMachineParameter) {
        // Without an animator or a parameter name the result is false; boolValue is no fallback.
        value = animator && !parameterName.empty() && animator->GetBool(parameterName);
    }
    target.BooleanValue(value);
}

// Adds in long long, so that intValue plus the variable's value cannot overflow before ClampToInt
// cuts the sum to size.
void ActionVarSet::SetInteger(GVar& target, bool skipMode) {
    long long value = intValue;
    if (setVarMethodIntBool == SetVarMethodIntBool::SetAsStateMachineParameter) {
        // With no animator or name, 0 is used and not intValue.
        value = 0;
        if (animator && !parameterName.empty()) {
            value = animator->GetInteger(parameterName);
            // The animator gives the value itself, from now on.
            setVarMethod = SetVarMethod::SetValue;
        }
    } else if (setVarMethod == SetVarMethod::Formula) {
        value = QuelGame::FormulaResultToInt(QuelGame::CalculateFormula(runtimeFormula));
    }
    // Must come before target.val is read. With a backup of 5, a current value of 8 and a raise of
    // 3, the result is 8 again and not 11.
    if (skipMode && setVarMethod == SetVarMethod::IncreaseByValue) target.RestoreBackupValue();
    if (setVarMethod == SetVarMethod::SetAsRandom) {
        value = engine::Random::Range(0, ClampToInt(value));
    } else if (setVarMethod == SetVarMethod::IncreaseByValue) {
        value += target.val;
    }
    target.IntegerValue(ClampToInt(value));
    // A second raise of the same variable in one skipped list then builds on this result instead
    // of going back to the older backup.
    if (skipMode) target.BackupValue();
}

// Follows the steps of SetInteger, but in float and without a clamp.
void ActionVarSet::SetFloat(GVar& target, bool skipMode) {
    float value = floatValue;
    if (setVarMethodIntBool == SetVarMethodIntBool::SetAsStateMachineParameter) {
        value = 0.0f;
        if (animator && !parameterName.empty()) {
            value = animator->GetFloat(parameterName);
            // Changed before the tests below, so the animator's value is stored as it is, with no
            // random draw or increase. The change lasts beyond this run.
            setVarMethod = SetVarMethod::SetValue;
        }
    } else if (setVarMethod == SetVarMethod::Formula) {
        value = static_cast<float>(FormulaWithoutParameters());
    }
    if (skipMode && setVarMethod == SetVarMethod::IncreaseByValue) target.RestoreBackupValue();
    if (setVarMethod == SetVarMethod::SetAsRandom) {
        value = engine::Random::Range(0.0f, value);
    } else if (setVarMethod == SetVarMethod::IncreaseByValue) {
        value += target.floatVal;
    }
    target.FloatValue(value);
    if (skipMode) target.BackupValue();
}

int ActionVarSet::WrapPopUp(long long value, int count) {
    // Tested first, as a remainder by zero is undefined.
    if (count <= 0) return ClampToInt(value);
    long long wrapped = value % count;
    // A C++ remainder takes the sign of the dividend: with 4 values, -1 leaves -1 and becomes 3,
    // while 9 gives 1 directly.
    if (wrapped < 0) wrapped += count;
    return static_cast<int>(wrapped);
}

void ActionVarSet::SetPopUp(GVar& target, bool skipMode) {
    const int count = target.GetNumPopUpValues();
    long long value = intValue;
    if (setVarMethod == SetVarMethod::SetAsRandom) {
        // A random pop-up ignores intValue and draws by the variable's own number of values.
        value = engine::Random::Range(0, count);
    } else if (setVarMethod == SetVarMethod::Formula) {
        value = QuelGame::FormulaResultToInt(FormulaWithoutParameters());
    }
    if (setVarMethod == SetVarMethod::IncreaseByValue) {
        // Restored before the sum, as in SetInteger, so a repeated raise does not add up.
        if (skipMode) target.RestoreBackupValue();
        value += target.val;
        // With no values there is nothing to go round: the variable's own clamp decides.
        if (doLoop) value = WrapPopUp(value, count);
    }
    target.IntegerValue(ClampToInt(value));
    if (skipMode) target.BackupValue();
}

void ActionVarSet::SetString(GVar& target) {
    const int language = Options::GetLanguage();
    std::string text;
    if (setVarMethodString == SetVarMethodString::SetAsMenuElementText) {
        text = MenuElementText();
    } else {
        text = preProcessTokens ? QuelGame::ConvertTokens(runtimeStringValue, language,
                                                          variable.localVariables.get())
                                : runtimeStringValue;
        if (setVarMethodString == SetVarMethodString::CombinedWithOtherString) {
            // Only the new text has had its tokens expanded; the variable's present text goes in
            // front as it stands, so "ab" joined by "cd" gives "abcd".
            text = target.textVal + text;
        }
    }
    target.SetStringValue(text, lineID);
}

// A text input answers with its contents and any other element with the label of one slot. A
// missing element or slot gives a warning and an empty text, which SetString then stores.
std::string ActionVarSet::MenuElementText() const {
    MenuElement* element = PlayerMenus::GetElementWithName(menuName, elementName);
    if (!element) {
        LogWarning("Could not find MenuInput '" + elementName + "' in Menu '" + menuName + "'");
        return {};
    }
    const int language = Options::GetLanguage();
    if (const MenuTextInput* input = element->AsTextInput()) {
        std::string contents = input->GetContents();
        const RuntimeLanguages* languages = KickStarter::runtimeLanguages();
        if (languages && languages->LanguageReadsRightToLeft(language)) {
            // Typed right-to-left text is held in the order it was keyed; characters, not
            // bytes, are turned round so that multi-byte letters survive.
            std::u32string characters = engine::Utf8ToUtf32(contents);
            std::reverse(characters.begin(), characters.end());
            contents = engine::Utf32ToUtf8(characters);
        }
        return contents;
    }
    // With slotNumber 5 and an offset of 3 this reads slot 2, or slot 5 when the offset is not
    // counted.
    const int slot = slotAccountsForOffset ? slotNumber - element->offset : slotNumber;
    // The element fills its slots while it is laid out and prepared, so a closed menu's
    // element gives the text it would show.
    if (Menu* menu = PlayerMenus::GetMenuWithName(menuName)) menu->Recalculate();
    // Tested after Recalculate, since the layout may change the number of slots. Valid slots run
    // from 0 to numSlots - 1.
    if (slot < 0 || slot >= element->numSlots) {
        LogWarning("Cannot read slot " + std::to_string(slot) + " of element '" + elementName +
                   "' in Menu '" + menuName + "', as it has " + std::to_string(element->numSlots) +
                   " slots");
        return {};
    }
    element->PreDisplay(slot, language, false);
    return element->GetLabel(slot, language);
}

// Used for floats and pop-ups. It expands formula anew at each call instead of using
// runtimeFormula, so its tokens are converted at the time of setting, not of binding.
double ActionVarSet::FormulaWithoutParameters() const {
    return QuelGame::CalculateFormula(
        QuelGame::ConvertTokens(formula, Options::GetLanguage(), variable.localVariables.get()));
}

// ---- Translation ----

std::string ActionVarSet::GetTranslatableString(int) const {
    // Gives the entered text and not runtimeStringValue, in which parameter values have already
    // been put. The index is ignored, as there is one text.
    return stringValue;
}
int ActionVarSet::GetTranslationID(int) const {
    // The same ID that SetString stores along with the text.
    return lineID;
}

}  // namespace QV
