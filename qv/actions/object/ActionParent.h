/*
 * Holds the authored child, parent and placement, with the two references that AssignValues
 * resolves for Run. The child comes either from the player fields or from obToAffect, as isPlayer
 * decides. The parent fields and the placement matter only for SetParent; ClearParent uses
 * whatever parent the child has at that moment.
 */
#pragma once
// Sets an object's parent, optionally placing it within the parent, or detaches it.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "qv/actionlists/Action.h"

namespace QV {

enum class ParentAction { SetParent = 0, ClearParent = 1 };
QV_ENUM_TABLE(ParentAction, {ParentAction::SetParent, "SetParent"},
              {ParentAction::ClearParent, "ClearParent"})

class ActionParent : public Action {
public:
    ParentAction parentAction = ParentAction::SetParent;
    engine::Ref<engine::Transform> parentTransform;
    int parentTransformID = 0;
    int parentTransformParameterID = -1;
    engine::Ref<engine::GameObject> obToAffect;
    int obToAffectID = 0;
    int obToAffectParameterID = -1;
    bool isPlayer = false;
    // Used with playerParameterID only when isPlayer is set; the obToAffect fields are then
    // ignored.
    int playerID = -1;
    int playerParameterID = -1;
    bool setPosition = false;
    // Relative to the new parent, and applied only when setPosition is on. Otherwise the action
    // sets no position of its own.
    engine::Vector3 newPosition{0.0f, 0.0f, 0.0f};
    bool setRotation = false;
    // A facing direction in the parent's space, applied only when setRotation is on.
    engine::Vector3 newRotation{0.0f, 0.0f, 0.0f};

    // Stays null when no parent is found, in which case SetParent leaves the child where it is
    // rather than detaching it.
    engine::Ref<engine::Transform> runtimeParentTransform;
    engine::Ref<engine::GameObject> runtimeObToAffect;

    ActionCategory Category() const override { return ActionCategory::Object; }
    std::string Title() const override { return "Set parent"; }
    std::string Description() const override {
        return "Parent one GameObject to another. Can also set the child's local position and "
               "rotation.";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(parentAction);
        QV_FIELD(parentTransform);
        QV_FIELD(parentTransformID);
        QV_FIELD(parentTransformParameterID);
        QV_FIELD(obToAffect);
        QV_FIELD(obToAffectID);
        QV_FIELD(obToAffectParameterID);
        QV_FIELD(isPlayer);
        QV_FIELD(playerID);
        QV_FIELD(playerParameterID);
        QV_FIELD(setPosition);
        QV_FIELD(newPosition);
        QV_FIELD(setRotation);
        QV_FIELD(newRotation);
    }
};

}  // namespace QV
