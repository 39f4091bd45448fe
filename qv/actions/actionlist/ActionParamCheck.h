#pragma once
// Compares one parameter of the running list, another scene list or a list asset with a
// value entered here, an item, variable, document or objective, an object or another
// parameter of the same list, by the parameter's type. Without the parameter, or with no
// item, variable, document or objective chosen to compare with, the list stops here.

#include <string>

#include "engine/core/Ref.h"
#include "qv/actionlists/ActionCheck.h"
#include "qv/actionlists/ActionListType.h"
#include "qv/actions/ActionConditions.h"

namespace QV {

enum class GameObjectCompareType { GameObject = 0, ConstantID = 1 };
QV_ENUM_TABLE(GameObjectCompareType, {GameObjectCompareType::GameObject, "GameObject"},
              {GameObjectCompareType::ConstantID, "ConstantID"})

class ActionParamCheck : public ActionCheck {
public:
    bool checkOwn = true;
    ActionListSource actionListSource = ActionListSource::InScene;
    engine::Ref<ActionList> actionList;
    int actionListConstantID = 0;
    engine::Ref<ActionListAsset> actionListAsset;
    int parameterID = -1;
    int compareParameterID = -1;
    int intValue = 0;
    float floatValue = 0.0f;
    IntCondition intCondition = IntCondition::EqualTo;
    std::string stringValue;
    BoolValue boolValue = BoolValue::True;
    BoolCondition boolCondition = BoolCondition::EqualTo;
    engine::Vector3 vector3Value{0.0f, 0.0f, 0.0f};
    VectorCondition vectorCondition = VectorCondition::EqualTo;
    int compareVariableID = 0;
    engine::Ref<Variables> compareVariables;
    engine::Ref<engine::GameObject> compareObject;
    int compareObjectConstantID = 0;
    engine::Ref<engine::Object> compareEngineObject;
    GameObjectCompareType gameObjectCompareType = GameObjectCompareType::GameObject;

    // Run state.
    ActionParameter* _parameter = nullptr;
    ActionParameter* _compareParameter = nullptr;
    engine::Ref<engine::GameObject> runtimeCompareObject;
    engine::Ref<Variables> runtimeCompareVariables;

    ActionCategory Category() const override { return ActionCategory::ActionList; }
    std::string Title() const override { return "Check parameter"; }
    std::string Description() const override {
        return "Queries the value of parameters defined in the parent ActionList.";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    int GetNextOutputIndex() override;
    bool CheckCondition() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(ActionCheck);
        QV_FIELD(checkOwn);
        QV_FIELD(actionListSource);
        QV_FIELD(actionList);
        QV_FIELD(actionListConstantID);
        QV_FIELD(actionListAsset);
        QV_FIELD(parameterID);
        QV_FIELD(compareParameterID);
        QV_FIELD(intValue);
        QV_FIELD(floatValue);
        QV_FIELD(intCondition);
        QV_FIELD(stringValue);
        QV_FIELD(boolValue);
        QV_FIELD(boolCondition);
        QV_FIELD(vector3Value);
        QV_FIELD(vectorCondition);
        QV_FIELD(compareVariableID);
        QV_FIELD(compareVariables);
        QV_FIELD(compareObject);
        QV_FIELD(compareObjectConstantID);
        QV_FIELD(compareEngineObject);
        QV_FIELD(gameObjectCompareType);
    }

private:
    // The ID of the item, variable, document or objective compared with (-1: none found).
    int compareID_ = -1;
    // The compare parameter, when it has this type.
    const ActionParameter* Compare(ParameterType type) const;
    bool CheckGameObject(const ActionParameter& p) const;
    bool CheckVector(const ActionParameter& p) const;
    bool CheckComponentVariable(const ActionParameter& p) const;
};

}  // namespace QV
