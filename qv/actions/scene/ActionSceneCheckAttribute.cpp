/*
 * Finds a scene attribute by ID and picks the action's output from how it compares. AssignValues
 * binds the scene and the compare value first, and each later lookup goes through Attribute, which
 * gives null without a scene.
 */
#include "qv/actions/scene/ActionSceneCheckAttribute.h"

#include "engine/core/GameObject.h"
#include "qv/core/KickStarter.h"
#include "qv/inventory/InvVar.h"
#include "qv/scenes/SceneSettings.h"

namespace QV {

void ActionSceneCheckAttribute::AssignValues(std::vector<ActionParameter>* parameters) {
    if (!sceneSettings) sceneSettings = KickStarter::sceneSettings();
    AssignCompareValue(parameters, checkParameterID);
}

InvVar* ActionSceneCheckAttribute::Attribute() const {
    SceneSettings* scene = sceneSettings.get();
    return scene ? scene->GetAttribute(attributeID) : nullptr;
}

int ActionSceneCheckAttribute::GetNextOutputIndex() {
    // An unset ID ends here without a warning.
    if (attributeID == -1) return -1;
    // Tested here because CheckCondition answers false for a missing attribute, which would lead
    // to output 1 instead of -1.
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
    return CompareWith(*attribute, nullptr, nullptr);
}

}  // namespace QV
