#pragma once
// Adds an object to the scene from a template, removes one, or swaps one for another: a new
// object is placed as the teleport action places it, relative to the camera, the player,
// another object, an entered vector or a Vector3 variable.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "qv/actionlists/Action.h"
#include "qv/actions/inventory/ActionInventorySet.h"
#include "qv/actions/object/ActionTeleport.h"
#include "qv/actions/variable/VariableReference.h"

namespace QV {

class ActionInstantiate : public Action {
public:
    static constexpr VariableReference::Names vectorNames{"variableLocation", "vectorVarID",
                                                          "vectorVarParameterID", "variables",
                                                          "variablesConstantID"};

    InvAction invAction = InvAction::Add;
    engine::Ref<engine::GameObject> gameObject;
    int constantID = 0;
    int parameterID = -1;
    engine::Ref<engine::GameObject> replaceGameObject;
    int replaceConstantID = 0;
    int replaceParameterID = -1;
    PositionRelativeTo positionRelativeTo = PositionRelativeTo::Nothing;
    engine::Ref<engine::GameObject> relativeGameObject;
    int relativeGameObjectID = 0;
    int relativeGameObjectParameterID = -1;
    engine::Vector3 relativeVector{0.0f, 0.0f, 0.0f};
    int relativeVectorParameterID = -1;
    VariableReference vectorVariable;
    // A GameObject parameter that receives the new object.
    int spawnedObjectParameterID = -1;
    // Not registered with the running cutscene, so skipping it keeps the object.
    bool isInBackground = false;

    engine::Ref<engine::GameObject> _gameObject;
    engine::Ref<engine::GameObject> runtimeReplaceGameObject;
    engine::Ref<engine::GameObject> runtimeRelativeGameObject;
    ActionParameter* runtimeSpawnedObjectParameter = nullptr;

    ActionCategory Category() const override { return ActionCategory::Object; }
    std::string Title() const override { return "Add or remove"; }
    std::string Description() const override {
        return "Instantiates or deletes GameObjects within the current scene.";
    }

    void AssignParentList(ActionList* list) override { vectorVariable.AssignParentList(list); }
    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(invAction);
        QV_FIELD(gameObject);
        QV_FIELD(constantID);
        QV_FIELD(parameterID);
        QV_FIELD(replaceGameObject);
        QV_FIELD(replaceConstantID);
        QV_FIELD(replaceParameterID);
        QV_FIELD(positionRelativeTo);
        QV_FIELD(relativeGameObject);
        QV_FIELD(relativeGameObjectID);
        QV_FIELD(relativeGameObjectParameterID);
        QV_FIELD(relativeVector);
        QV_FIELD(relativeVectorParameterID);
        vectorVariable.Reflect(v, vectorNames);
        QV_FIELD(spawnedObjectParameterID);
        QV_FIELD(isInBackground);
    }

private:
    // The template of an InventoryItem parameter's item (its scene instance for Remove).
    bool AssignFromItem(std::vector<ActionParameter>* parameters);
    // An active object with the action's Constant ID already in the scene, or none.
    engine::GameObject* PresentObject() const;
    void Add();
    void Replace();
    // Makes the copy at the place and rotation given, without "(Clone)" in its name.
    engine::GameObject* Create(const engine::Vector3& position, const engine::Quaternion& rotation,
                               const std::string& name);
};

}  // namespace QV
