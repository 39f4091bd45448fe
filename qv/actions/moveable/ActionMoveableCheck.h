/*
 * AssignValues resolves the chosen object into runtimeDragObject, and CheckCondition then asks the
 * player input whether that object is held, so the values must be assigned before the check.
 */
#pragma once
// Tests whether the player holds a draggable object.

#include <string>

#include "engine/core/Ref.h"
#include "qv/actionlists/ActionCheck.h"

namespace QV {

class DragBase;

class ActionMoveableCheck : public ActionCheck {
public:
    engine::Ref<DragBase> dragObject;
    int constantID = 0;
    int parameterID = -1;

    // Not reflected, as it is resolved anew by AssignValues; while it is null the check answers
    // false.
    engine::Ref<DragBase> runtimeDragObject;

    ActionCategory Category() const override { return ActionCategory::Moveable; }
    std::string Title() const override { return "Check held by player"; }
    std::string Description() const override {
        return "Queries whether or not a Draggable or PickUp object is currently being held by "
               "the player.";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    bool CheckCondition() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(ActionCheck);
        QV_FIELD(dragObject);
        QV_FIELD(constantID);
        QV_FIELD(parameterID);
    }
};

}  // namespace QV
