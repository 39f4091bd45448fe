#pragma once
// Sets a variable by its type: to a value entered here (or given by a parameter), raised by
// it, a random value below it, a formula's result, an animator parameter, a menu element's
// text, or text joined to its own. In skip mode a raise starts again from the variable's
// backup, so a list skipped after it has already run raises the variable once, not twice.

#include <string>

#include "engine/core/Ref.h"
#include "qv/actionlists/Action.h"
#include "qv/actions/ActionConditions.h"
#include "qv/actions/variable/VariableReference.h"
#include "qv/speech/ITranslatable.h"

namespace engine {
class Animator;
}

namespace QV {

enum class SetVarMethod { SetValue = 0, IncreaseByValue = 1, SetAsRandom = 2, Formula = 3 };
QV_ENUM_TABLE(SetVarMethod, {SetVarMethod::SetValue, "SetValue"},
              {SetVarMethod::IncreaseByValue, "IncreaseByValue"},
              {SetVarMethod::SetAsRandom, "SetAsRandom"}, {SetVarMethod::Formula, "Formula"})

enum class SetVarMethodString {
    EnteredHere = 0,
    SetAsMenuElementText = 1,
    CombinedWithOtherString = 2
};
QV_ENUM_TABLE(SetVarMethodString, {SetVarMethodString::EnteredHere, "EnteredHere"},
              {SetVarMethodString::SetAsMenuElementText, "SetAsMenuElementText"},
              {SetVarMethodString::CombinedWithOtherString, "CombinedWithOtherString"})

enum class SetVarMethodIntBool { EnteredHere = 0, SetAsStateMachineParameter = 1 };
QV_ENUM_TABLE(SetVarMethodIntBool, {SetVarMethodIntBool::EnteredHere, "EnteredHere"},
              {SetVarMethodIntBool::SetAsStateMachineParameter, "SetAsStateMachineParameter"})

enum class SetVarMethodVector { SetValue = 0, IncreaseByValue = 1 };
QV_ENUM_TABLE(SetVarMethodVector, {SetVarMethodVector::SetValue, "SetValue"},
              {SetVarMethodVector::IncreaseByValue, "IncreaseByValue"})

class ActionVarSet : public Action, public ITranslatable {
public:
    VariableReference variable;
    SetVarMethod setVarMethod = SetVarMethod::SetValue;
    SetVarMethodString setVarMethodString = SetVarMethodString::EnteredHere;
    SetVarMethodIntBool setVarMethodIntBool = SetVarMethodIntBool::EnteredHere;
    SetVarMethodVector setVarMethodVector = SetVarMethodVector::SetValue;
    int setParameterID = -1;
    int intValue = 0;
    float floatValue = 0.0f;
    BoolValue boolValue = BoolValue::False;
    std::string stringValue;
    std::string formula;
    engine::Vector3 vector3Value{0.0f, 0.0f, 0.0f};
    engine::Ref<engine::GameObject> gameObjectValue;
    engine::Ref<engine::Object> engineObjectValue;
    bool preProcessTokens = true;
    int lineID = -1;
    std::string menuName;
    std::string elementName;
    int slotNumber = 0;
    int slotNumberParameterID = -1;
    bool slotAccountsForOffset = false;
    // A pop-up raised past its last value goes round to the first.
    bool doLoop = false;
    engine::Ref<engine::Animator> animator;
    std::string parameterName;

    // Run state.
    std::string runtimeStringValue;
    std::string runtimeFormula;
    engine::Ref<engine::GameObject> runtimeGameObjectValue;
    engine::Ref<engine::Object> runtimeEngineObjectValue;

    ActionCategory Category() const override { return ActionCategory::Variable; }
    std::string Title() const override { return "Set"; }
    std::string Description() const override {
        return "Sets a global, local or component variable: to a value, raised by a value, to a "
               "random value, to a formula's result, to an animator parameter or to a menu "
               "element's text.";
    }

    void AssignParentList(ActionList* list) override;
    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;
    void Skip() override { SetVariable(true); }

    std::string GetTranslatableString(int index) const override;
    int GetTranslationID(int index) const override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        variable.Reflect(v, VariableReference::plainNames);
        QV_FIELD(setVarMethod);
        QV_FIELD(setVarMethodString);
        QV_FIELD(setVarMethodIntBool);
        QV_FIELD(setVarMethodVector);
        QV_FIELD(setParameterID);
        QV_FIELD(intValue);
        QV_FIELD(floatValue);
        QV_FIELD(boolValue);
        QV_FIELD(stringValue);
        QV_FIELD(formula);
        QV_FIELD(vector3Value);
        QV_FIELD(gameObjectValue);
        QV_FIELD(engineObjectValue);
        QV_FIELD(preProcessTokens);
        QV_FIELD(lineID);
        QV_FIELD(menuName);
        QV_FIELD(elementName);
        QV_FIELD(slotNumber);
        QV_FIELD(slotNumberParameterID);
        QV_FIELD(slotAccountsForOffset);
        QV_FIELD(doLoop);
        QV_FIELD(animator);
        QV_FIELD(parameterName);
    }

    // A pop-up index moved into 0 .. count - 1, as many whole rounds as it takes; unchanged
    // when there are no values to go round.
    static int WrapPopUp(long long value, int count);

private:
    void SetVariable(bool skipMode);
    void SetBoolean(GVar& target);
    void SetInteger(GVar& target, bool skipMode);
    void SetFloat(GVar& target, bool skipMode);
    void SetPopUp(GVar& target, bool skipMode);
    void SetString(GVar& target);
    std::string MenuElementText() const;
    // The formula with its tokens (not the list's parameters) expanded.
    double FormulaWithoutParameters() const;
};

}  // namespace QV
