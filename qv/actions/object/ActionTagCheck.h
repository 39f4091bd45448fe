/*
 * Holds the authored object and list, and the values AssignValues derives from them for
 * CheckCondition. A missing object or an empty list makes the check fail.
 */
#pragma once
// Checks whether an object's tag is one of a ";"-separated list, and hands the tag to a
// String parameter.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "qv/actionlists/ActionCheck.h"

namespace QV {

class ActionTagCheck : public ActionCheck {
public:
    engine::Ref<engine::GameObject> objectToCheck;
    int objectToCheckConstantID = 0;
    int objectToCheckParameterID = -1;
    std::string tagsToCheck;
    // Only a String parameter replaces the authored list; one of another type is ignored.
    int tagsToCheckParameterID = -1;
    int detectedTagParameterID = -1;

    engine::Ref<engine::GameObject> runtimeObjectToCheck;
    // A working copy, so that a parameter's text does not overwrite the authored tagsToCheck.
    std::string runtimeTagsToCheck;
    // Not owned.
    ActionParameter* detectedTagParameter = nullptr;

    ActionCategory Category() const override { return ActionCategory::Object; }
    std::string Title() const override { return "Check tag"; }
    std::string Description() const override {
        return "This action checks which tag has been assigned to a given GameObject.";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    bool CheckCondition() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(ActionCheck);
        QV_FIELD(objectToCheck);
        QV_FIELD(objectToCheckConstantID);
        QV_FIELD(objectToCheckParameterID);
        QV_FIELD(tagsToCheck);
        QV_FIELD(tagsToCheckParameterID);
        QV_FIELD(detectedTagParameterID);
    }
};

}  // namespace QV
