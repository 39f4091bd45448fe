#include "qv/actions/scene/ActionSceneCheckAttribute.h"

#include "engine/core/GameObject.h"
#include "qv/actions/variable/ActionVarCheck.h"
#include "qv/core/KickStarter.h"
#include "qv/inventory/InvVar.h"
#include "qv/scenes/SceneSettings.h"

namespace QV {

void ActionSceneCheckAttribute::AssignValues(std::vector<ActionParameter>* parameters) {
    if (!sceneSettings) sceneSettings = KickStarter::sceneSettings();
    intValue = AssignInteger(parameters, checkParameterID, intValue);
    boolValue = AssignBoolean(parameters, checkParameterID, boolValue == BoolValue::True)
                    ? BoolValue::True
                    : BoolValue::False;
    floatValue = AssignFloat(parameters, checkParameterID, floatValue);
    vector3Value = AssignVector3(parameters, checkParameterID, vector3Value);
    stringValue = AssignString(parameters, checkParameterID, stringValue);
    runtimeGameObjectValue =
        AssignFile(parameters, checkParameterID, intValue, gameObjectValue.get());
    runtimeEngineObjectValue =
        AssignObject<engine::Object>(parameters, checkParameterID, engineObjectValue.get());
}

InvVar* ActionSceneCheckAttribute::Attribute() const {
    SceneSettings* scene = sceneSettings.get();
    return scene ? scene->GetAttribute(attributeID) : nullptr;
}

int ActionSceneCheckAttribute::GetNextOutputIndex() {
    if (attributeID == -1) return -1;
    if (!Attribute()) {
        LogWarning("Cannot find the scene attribute with an ID of " + std::to_string(attributeID));
        return -1;
    }
    return CheckCondition() ? 0 : 1;
}

bool ActionSceneCheckAttribute::CheckCondition() {
    InvVar* attribute = Attribute();
    if (!attribute) {
        LogWarning("Cannot check state of attribute since it cannot be found!");
        return false;
    }
    // The variable check's comparison, on this action's values.
    ActionVarCheck check;
    check.intValue = intValue;
    check.floatValue = floatValue;
    check.intCondition = intCondition;
    check.boolValue = boolValue;
    check.boolCondition = boolCondition;
    check.stringValue = stringValue;
    check.checkCase = checkCase;
    check.vector3Value = vector3Value;
    check.vectorCondition = vectorCondition;
    check.runtimeGameObjectValue = runtimeGameObjectValue.get();
    check.runtimeEngineObjectValue = runtimeEngineObjectValue.get();
    return check.CheckCondition(attribute, nullptr);
}

}  // namespace QV
