/*
 * Declares the settings of an action that writes one parameter, with the state it resolves for a
 * run. The authored fields are those listed in Reflect, while the run state below them is left out
 * of it. AssignValues and Run are the two overrides behind the work, and the private helpers
 * divide it by where the value comes from. They share the run state, so the order in which they
 * are called matters.
 */
#pragma once
// Sets one parameter of the running list, another scene list or a list asset: to a value
// entered here (or given by a parameter of the running list), a random value, a variable's
// value, another parameter's values or an animator parameter, by the parameter's type.

#include <string>

#include "engine/core/Ref.h"
#include "qv/actionlists/Action.h"
#include "qv/actionlists/ActionListType.h"

namespace engine {
class Animator;
}

namespace QV {

// Each method has an explicit number and an entry in the table below. A new one needs both, and
// renumbering would change the meaning of a value held as an integer.
enum class SetParamMethod {
    EnteredHere = 0,
    CopiedFromGlobalVariable = 1,
    Random = 2,
    CopiedFromParameter = 3,
    CopiedFromAnimator = 4,
    CopiedFromComponentVariable = 5
};
QV_ENUM_TABLE(SetParamMethod, {SetParamMethod::EnteredHere, "EnteredHere"},
              {SetParamMethod::CopiedFromGlobalVariable, "CopiedFromGlobalVariable"},
              {SetParamMethod::Random, "Random"},
              {SetParamMethod::CopiedFromParameter, "CopiedFromParameter"},
              {SetParamMethod::CopiedFromAnimator, "CopiedFromAnimator"},
              {SetParamMethod::CopiedFromComponentVariable, "CopiedFromComponentVariable"})

class ActionParamSet : public Action {
public:
    bool changeOwn = false;
    ActionListSource actionListSource = ActionListSource::InScene;
    engine::Ref<ActionList> actionList;
    int actionListConstantID = 0;
    engine::Ref<ActionListAsset> actionListAsset;
    // Parameter IDs start at -1, so a new action refers to no parameter, whereas the constant IDs
    // and globalVariableID start at 0.
    int parameterID = -1;
    int parameterToCopyID = -1;
    SetParamMethod setParamMethod = SetParamMethod::EnteredHere;
    int intValue = 0;
    int intValueMax = 0;
    float floatValue = 0.0f;
    float floatValueMax = 0.0f;
    std::string stringValue;
    engine::Ref<engine::GameObject> gameobjectValue;
    int gameObjectConstantID = 0;
    engine::Ref<engine::Object> engineObjectValue;
    engine::Vector3 vector3Value{0.0f, 0.0f, 0.0f};
    engine::Ref<Variables> variables;
    int ownParamID = -1;
    int globalVariableID = 0;
    int globalVariableParameterID = -1;
    engine::Ref<engine::Animator> animator;
    int animatorConstantID = 0;
    int animatorParameterID = -1;
    std::string animatorParameterName;

    // Run state.
    engine::Ref<engine::GameObject> runtimeGameobjectValue;
    // The identity written with the object: that of the object a parameter gave, else the
    // authored one.
    int runtimeGameObjectConstantID = 0;
    engine::Ref<Variables> runtimeVariables;
    // A plain pointer, unlike the Ref members around it: it owns nothing and does not keep its
    // target alive.
    GVar* runtimeVariable = nullptr;
    engine::Ref<engine::Animator> runtimeAnimator;
    // These two point at parameters owned elsewhere. Parameters are held in std::vector, so adding
    // to or removing from such a vector can leave them dangling; they are good only for the run
    // that set them.
    ActionParameter* _parameter = nullptr;
    ActionParameter* _parameterToCopy = nullptr;

    ActionCategory Category() const override { return ActionCategory::ActionList; }
    std::string Title() const override { return "Set parameter"; }
    std::string Description() const override {
        return "Sets the value of a parameter in an ActionList.";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;

    // A new authored field has to be added here as well, or the visitor never sees it.
    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(changeOwn);
        QV_FIELD(actionListSource);
        QV_FIELD(actionList);
        QV_FIELD(actionListConstantID);
        QV_FIELD(actionListAsset);
        QV_FIELD(parameterID);
        QV_FIELD(parameterToCopyID);
        QV_FIELD(setParamMethod);
        QV_FIELD(intValue);
        QV_FIELD(intValueMax);
        QV_FIELD(floatValue);
        QV_FIELD(floatValueMax);
        QV_FIELD(stringValue);
        QV_FIELD(gameobjectValue);
        QV_FIELD(gameObjectConstantID);
        QV_FIELD(engineObjectValue);
        QV_FIELD(vector3Value);
        QV_FIELD(variables);
        QV_FIELD(ownParamID);
        QV_FIELD(globalVariableID);
        QV_FIELD(globalVariableParameterID);
        QV_FIELD(animator);
        QV_FIELD(animatorConstantID);
        QV_FIELD(animatorParameterID);
        QV_FIELD(animatorParameterName);
    }

private:
    void TakeConstantIDForAsset();
    void AssignEnteredValue(std::vector<ActionParameter>* parameters, ParameterType type);
    void AssignVariableSource(std::vector<ActionParameter>* parameters);
    void SetEntered(ActionParameter& p);
    void SetRandom(ActionParameter& p);
    void SetFromAnimator(ActionParameter& p);
    // Takes a reference, so a null runtimeVariable has to be ruled out before the call.
    void SetFromVariable(ActionParameter& p, const GVar& variable);
};

}  // namespace QV
