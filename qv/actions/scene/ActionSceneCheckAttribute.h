#pragma once
// Compares one of the current scene's attributes with a value entered here (or given by a
// parameter), as a variable check would. Without the attribute the list stops.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "qv/actionlists/ActionCheck.h"
#include "qv/actions/ActionConditions.h"
#include "qv/actions/variable/CompareValue.h"

namespace engine {
class GameObject;
class Object;
}  // namespace engine

namespace QV {

class InvVar;
class SceneSettings;

class ActionSceneCheckAttribute : public ActionCheck, public CompareValue {
public:
    int attributeID = -1;
    engine::Ref<SceneSettings> sceneSettings;

    int checkParameterID = -1;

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
        CompareValue::Reflect(v);
    }

private:
    InvVar* Attribute() const;
};

}  // namespace QV
