/*
 * Resolves the object, the tag list and the output parameter, then matches the object's tag as a
 * whole entry in the list.
 */
#include "qv/actions/object/ActionTagCheck.h"

#include "qv/actionlists/ActionParameter.h"

namespace QV {

void ActionTagCheck::AssignValues(std::vector<ActionParameter>* parameters) {
    runtimeObjectToCheck = AssignFile(parameters, objectToCheckParameterID, objectToCheckConstantID,
                                      objectToCheck.get());
    runtimeTagsToCheck = tagsToCheck;
    if (const ActionParameter* p = GetParameterWithID(parameters, tagsToCheckParameterID);
        p && p->parameterType == ParameterType::String)
        runtimeTagsToCheck = p->stringValue;
    detectedTagParameter = GetParameterWithID(parameters, detectedTagParameterID);
    if (detectedTagParameter && detectedTagParameter->parameterType != ParameterType::String)
        detectedTagParameter = nullptr;
}

bool ActionTagCheck::CheckCondition() {
    const engine::GameObject* object = runtimeObjectToCheck.get();
    if (!object) return false;
    // Set before the list is looked at, so the parameter gets the tag even when the check fails.
    if (detectedTagParameter) detectedTagParameter->SetValue(object->tag);
    if (runtimeTagsToCheck.empty()) return false;
    std::string tags = runtimeTagsToCheck;
    // Separators at both ends let one search match whole tags: "Enemy;NPC" becomes ";Enemy;NPC;",
    // where ";NPC;" is found but ";PC;" is not.
    if (tags.front() != ';') tags.insert(tags.begin(), ';');
    if (tags.back() != ';') tags.push_back(';');
    return tags.find(";" + object->tag + ";") != std::string::npos;
}

}  // namespace QV
