#pragma once
// Compares one of the current scene's attributes with a value entered here (or given by a
// parameter), as a variable check would. Without the attribute the list stops.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "qv/actionlists/ActionCheck.h"
#include "qv/actions/ActionConditions.h"

namespace engine {
class GameObject;
class Object;
}  // namespace engine

namespace QV {

class InvVar;
class SceneSettings;

class ActionSceneCheckAttribute : public ActionCheck {
public:
    int attributeID = -1;
    engine::Ref<SceneSettings> sceneSettings;

    int checkParameterID = -1;
    // The compared integer, or for a GameObject attribute the Constant ID of gameObjectValue.
    int intValue = 0;
    float floatValue = 0.0f;
    IntCondition intCondition = IntCondition::EqualTo;
    BoolValue boolValue = BoolValue::True;
    BoolCondition boolCondition = BoolCondition::EqualTo;
    std::string stringValue;
    bool checkCase = true;
    engine::Vector3 vector3Value{0.0f, 0.0f, 0.0f};
    VectorCondition vectorCondition = VectorCondition::EqualTo;
    engine::Ref<engine::GameObject> gameObjectValue;
    engine::Ref<engine::Object> engineObjectValue;

    // Run state.
    engine::Ref<engine::GameObject> runtimeGameObjectValue;
    engine::Ref<engine::Object> runtimeEngineObjectValue;

    ActionCategory Category() const override { return ActionCategory::Scene; }
    std::string Title() const override { return "Check attribute"; }
    std::string Description() const override {
        return "Queries the value of one of the scene's attributes, as defined in the Settings "
               "Manager and set in the scene's Scene Manager.";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    int GetNextOutputIndex() override;
    bool CheckCondition() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(ActionCheck);
        QV_FIELD(attributeID);
        QV_FIELD(checkParameterID);
        QV_FIELD(intValue);
        QV_FIELD(floatValue);
        QV_FIELD(intCondition);
        QV_FIELD(boolValue);
        QV_FIELD(boolCondition);
        QV_FIELD(stringValue);
        QV_FIELD(checkCase);
        QV_FIELD(vector3Value);
        QV_FIELD(vectorCondition);
        QV_FIELD(gameObjectValue);
        QV_FIELD(engineObjectValue);
    }

private:
    InvVar* Attribute() const;
};

}  // namespace QV
