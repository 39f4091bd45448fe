/*
 * Pairs a target, either a scene object or a player, with a material and the slot to put it in.
 * AssignValues turns the authored references into the runtime ones, and Run does nothing unless
 * both are set.
 */
#pragma once
// Replaces one material slot of an object's renderer.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "qv/actionlists/Action.h"

namespace QV {

class ActionChangeMaterial : public Action {
public:
    engine::Ref<engine::GameObject> obToAffect;
    int constantID = 0;
    int parameterID = -1;
    bool isPlayer = false;
    int playerID = -1;
    // Counts from 0 and must name an existing slot; the action replaces materials and never adds a
    // slot.
    int materialIndex = 0;
    engine::Ref<engine::Material> newMaterial;
    int newMaterialParameterID = -1;

    // For a player this holds the player's game object, not the child that may draw it.
    engine::Ref<engine::GameObject> runtimeObToAffect;
    engine::Ref<engine::Material> runtimeNewMaterial;

    ActionCategory Category() const override { return ActionCategory::Object; }
    std::string Title() const override { return "Change material"; }
    std::string Description() const override {
        return "Changes the material on any scene-based mesh object.";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(obToAffect);
        QV_FIELD(constantID);
        QV_FIELD(parameterID);
        QV_FIELD(isPlayer);
        QV_FIELD(playerID);
        QV_FIELD(materialIndex);
        QV_FIELD(newMaterial);
        QV_FIELD(newMaterialParameterID);
    }
};

}  // namespace QV
