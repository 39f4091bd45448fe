/*
 * Holds the object to test and the kind of visibility asked for. AssignValues resolves the
 * reference, and CheckCondition turns it into the true or false that the check returns.
 */
#pragma once
// Checks whether an object is shown: in the scene (its renderer is on) or seen by a camera.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "qv/actionlists/ActionCheck.h"

namespace QV {

// The two differ for renderers only: an enabled renderer out of view passes InScene and fails
// InCamera.
enum class CheckVisState { InScene = 0, InCamera = 1 };
QV_ENUM_TABLE(CheckVisState, {CheckVisState::InScene, "InScene"},
              {CheckVisState::InCamera, "InCamera"})

class ActionVisibleCheck : public ActionCheck {
public:
    engine::Ref<engine::GameObject> obToAffect;
    int constantID = 0;
    int parameterID = -1;
    CheckVisState checkVisState = CheckVisState::InScene;

    // When this is null, CheckCondition returns false, the same answer as for a hidden object.
    engine::Ref<engine::GameObject> runtimeObToAffect;

    ActionCategory Category() const override { return ActionCategory::Object; }
    std::string Title() const override { return "Check visibility"; }
    std::string Description() const override { return "Checks the visibility of a GameObject."; }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    bool CheckCondition() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(ActionCheck);
        QV_FIELD(obToAffect);
        QV_FIELD(constantID);
        QV_FIELD(parameterID);
        QV_FIELD(checkVisState);
    }
};

}  // namespace QV
