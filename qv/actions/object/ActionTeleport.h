/*
 * Holds the settings of a teleport and the references they resolve to. The moved object, the
 * marker and the reference object are each set by a direct reference, an ID and a parameter ID,
 * which AssignValues turns into one runtime reference. Run works from those runtime references, so
 * AssignValues has to come first. Reflect passes the settings to a visitor and leaves the runtime
 * references out.
 */
#pragma once
// Places an object or character at once: at a marker, or where it is, moved relative to the
// camera, the player, another object, an entered vector or a Vector3 variable.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "qv/actionlists/Action.h"
#include "qv/actions/variable/VariableReference.h"
#include "qv/characters/Marker.h"

namespace QV {

// Chooses what shifts the starting position. The three RelativeTo modes treat it as an offset in
// another transform's frame, while EnteredValue and VectorVariable add a vector along the world
// axes. A new mode also needs handling in RelativePlacement.
enum class PositionRelativeTo {
    Nothing = 0,
    RelativeToActiveCamera = 1,
    RelativeToPlayer = 2,
    RelativeToGameObject = 3,
    EnteredValue = 4,
    VectorVariable = 5
};
// An enumerator added above has no name in this table until it gets a row here.
QV_ENUM_TABLE(PositionRelativeTo, {PositionRelativeTo::Nothing, "Nothing"},
              {PositionRelativeTo::RelativeToActiveCamera, "RelativeToActiveCamera"},
              {PositionRelativeTo::RelativeToPlayer, "RelativeToPlayer"},
              {PositionRelativeTo::RelativeToGameObject, "RelativeToGameObject"},
              {PositionRelativeTo::EnteredValue, "EnteredValue"},
              {PositionRelativeTo::VectorVariable, "VectorVariable"})

class ActionTeleport : public Action {
public:
    // Field names handed to vectorVariable when it is reflected. They belong to this action:
    // ActionTransformRecord passes other names for the same kind of member.
    static constexpr VariableReference::Names vectorNames{"variableLocation", "vectorVarID",
                                                          "vectorVarParameterID", "variables",
                                                          "variablesConstantID"};

    engine::Ref<engine::GameObject> obToMove;
    int obToMoveID = 0;
    int obToMoveParameterID = -1;
    // When set, the player fields choose the object and the obToMove fields are not read. It also
    // turns RelativeToPlayer into no shift, as the player cannot be its own reference.
    bool isPlayer = false;
    int playerID = -1;
    int playerParameterID = -1;
    engine::Ref<Marker> teleporter;
    int markerID = 0;
    int markerParameterID = -1;
    PositionRelativeTo positionRelativeTo = PositionRelativeTo::Nothing;
    // Resolved in every mode, but used only with RelativeToGameObject.
    engine::Ref<engine::GameObject> relativeGameObject;
    int relativeGameObjectID = 0;
    int relativeGameObjectParameterID = -1;
    // Added to the position only with EnteredValue.
    engine::Vector3 relativeVector{0.0f, 0.0f, 0.0f};
    int relativeVectorParameterID = -1;
    VariableReference vectorVariable;
    // Takes effect without a marker too: the object then gets its own rotation as changed by the
    // reference transform.
    bool copyRotation = false;
    // Passed to Teleport, so it matters only for objects with a Char component.
    bool recalculateActivePathFind = false;
    bool snapCamera = false;

    engine::Ref<engine::GameObject> runtimeObToMove;
    engine::Ref<Marker> runtimeTeleporter;
    engine::Ref<engine::GameObject> runtimeRelativeGameObject;

    ActionCategory Category() const override { return ActionCategory::Object; }
    std::string Title() const override { return "Teleport"; }
    std::string Description() const override {
        return "Moves a GameObject to a Marker instantly. Can also copy the Marker's rotation.";
    }

    void AssignParentList(ActionList* list) override { vectorVariable.AssignParentList(list); }
    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(obToMove);
        QV_FIELD(obToMoveID);
        QV_FIELD(obToMoveParameterID);
        QV_FIELD(isPlayer);
        QV_FIELD(playerID);
        QV_FIELD(playerParameterID);
        QV_FIELD(teleporter);
        QV_FIELD(markerID);
        QV_FIELD(markerParameterID);
        QV_FIELD(positionRelativeTo);
        QV_FIELD(relativeGameObject);
        QV_FIELD(relativeGameObjectID);
        QV_FIELD(relativeGameObjectParameterID);
        QV_FIELD(relativeVector);
        QV_FIELD(relativeVectorParameterID);
        vectorVariable.Reflect(v, vectorNames);
        QV_FIELD(copyRotation);
        QV_FIELD(recalculateActivePathFind);
        QV_FIELD(snapCamera);
    }

private:
    // The game camera that follows the moved player jumps to its target, not easing there.
    static void SnapCameraTo(const engine::GameObject* moved);
};

}  // namespace QV
