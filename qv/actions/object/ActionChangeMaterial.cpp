/*
 * Finds the renderer of an object or player and swaps a single entry in its material list. The
 * target is resolved to a game object when values are assigned, but the renderer is looked up in
 * Run, so it is the one present at that moment. The change is immediate.
 */
#include "qv/actions/object/ActionChangeMaterial.h"

#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "qv/characters/Player.h"

namespace QV {

namespace {

// A player is drawn by its sprite child when it has one.
engine::Renderer* PlayerRenderer(Player* player) {
    if (player->spriteChild) {
        if (auto* renderer = player->spriteChild->gameObject()->GetComponent<engine::Renderer>())
            return renderer;
    }
    // Also reached when the sprite child exists but has no renderer of its own.
    return player->gameObject()->GetComponentInChildren<engine::Renderer>(true);
}

}  // namespace

void ActionChangeMaterial::AssignValues(std::vector<ActionParameter>* parameters) {
    if (isPlayer) {
        // The fixed -1 stands where a parameter ID would go, as this action has no parameter field
        // for the player.
        Player* player = AssignPlayer(playerID, parameters, -1);
        runtimeObToAffect = player ? player->gameObject() : nullptr;
    } else {
        runtimeObToAffect = AssignFile(parameters, parameterID, constantID, obToAffect.get());
    }
    runtimeNewMaterial =
        AssignObject<engine::Material>(parameters, newMaterialParameterID, newMaterial.get());
}

float ActionChangeMaterial::Run() {
    engine::GameObject* object = runtimeObToAffect.get();
    if (!object || !runtimeNewMaterial) return 0.0f;
    // Only the game object was stored, so the player is found again from it; without one, the
    // object's own renderer is used.
    Player* player = isPlayer ? object->GetComponent<Player>() : nullptr;
    engine::Renderer* renderer =
        player ? PlayerRenderer(player) : object->GetComponent<engine::Renderer>();
    if (!renderer) return 0.0f;
    // The whole list is copied, changed and set again, so the other slots keep their materials.
    // With three slots, index 1 replaces the middle one, while index 3 warns and changes nothing.
    std::vector<engine::Material*> materials;
    for (const auto& material : renderer->sharedMaterials) materials.push_back(material.get());
    if (materialIndex < 0 || materialIndex >= static_cast<int>(materials.size())) {
        LogWarning("Cannot change material of " + object->name + ": it has no material slot " +
                       std::to_string(materialIndex),
                   object);
        return 0.0f;
    }
    materials[static_cast<size_t>(materialIndex)] = runtimeNewMaterial.get();
    renderer->materials(materials);
    return 0.0f;
}

}  // namespace QV
