/*
 * Keeps the authored reference apart from the resolved one that CheckCondition tests. An object
 * that exists but is switched off, itself or through a parent, counts as absent.
 */
#pragma once
// Checks whether an object is present: it exists and is active in the hierarchy.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "qv/actionlists/ActionCheck.h"

namespace QV {

class ActionObjectCheck : public ActionCheck {
public:
    engine::Ref<engine::GameObject> gameObject;
    int constantID = 0;
    int parameterID = -1;

    // Set by AssignValues before each check is meaningful; while it is null, CheckCondition
    // answers false. Not reflected, since it is derived.
    engine::Ref<engine::GameObject> runtimeGameObject;

    ActionCategory Category() const override { return ActionCategory::Object; }
    std::string Title() const override { return "Check presence"; }
    std::string Description() const override {
        return "Use to determine if a particular GameObject or prefab is present in the current "
               "scene.";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    bool CheckCondition() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(ActionCheck);
        QV_FIELD(gameObject);
        QV_FIELD(constantID);
        QV_FIELD(parameterID);
    }
};

}  // namespace QV
