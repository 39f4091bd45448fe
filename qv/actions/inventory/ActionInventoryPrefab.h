/*
 * Declares a two-way action with one set of settings shared by both directions. Saved references,
 * constant IDs and parameter IDs are what Reflect visits; the runtime fields are worked out from
 * them by AssignValues and used by Run. itemSource has a double role: it is where a spawned item
 * comes from, and where a collected scene item goes.
 */
#pragma once
// Spawns an item's scene object into the scene, or takes a scene item into the inventory,
// another player's inventory or a container.

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "qv/actionlists/Action.h"
#include "qv/actions/inventory/ItemSource.h"

namespace QV {

// Only names are needed for the references and pointers here; a source file that uses their
// members has to include the full headers.
class Container;
class InvCollection;
class InvInstance;
class SceneItem;

class ActionInventoryPrefab : public Action {
public:
    enum class Method { ItemToScene = 0, SceneToItem = 1 };
    enum class ItemSpawnMethod { SpecificItem = 0, LastSelectedItem = 1 };

    Method method = Method::ItemToScene;
    // Matters only for ItemToScene. LastSelectedItem makes invID irrelevant, since the stack is
    // taken as it is.
    ItemSpawnMethod itemSpawnMethod = ItemSpawnMethod::SpecificItem;
    int invParameterID = -1;
    int invID = 0;
    ItemSource itemSource = ItemSource::NoSource;
    int playerIDParameterID = -1;
    // Read when itemSource is PlayerInventory. The active player's collection is used unless
    // ItemPlayers::IsOtherPlayer accepts this ID.
    int playerID = -1;
    engine::Ref<Container> container;
    int containerConstantID = 0;
    int containerParameterID = -1;
    engine::Ref<SceneItem> sceneItem;
    int sceneItemConstantID = 0;
    int sceneItemParameterID = -1;
    // For ItemToScene, lets the stack be used up by the spawn; for SceneToItem, hands over the
    // linked stack itself and schedules the scene object for deletion.
    bool removeOriginal = false;
    // Passed to SpawnInScene only; SceneToItem saves the remember data whatever this says.
    bool applyRememberData = true;
    // Receives the spawned object, provided that the parameter is of the GameObject type.
    int spawnedObjectParameterID = -1;
    // Receives the added item's ID, provided that the parameter is of the InventoryItem type.
    int newItemParameterID = -1;

    // Resolved by AssignValues and left out of Reflect, as are the other runtime fields.
    engine::Ref<Container> runtimeContainer;
    engine::Ref<SceneItem> runtimeSceneItem;
    // List parameters written by a run; not owned.
    ActionParameter* runtimeSpawnedObjectParameter = nullptr;
    ActionParameter* runtimeNewItemParameter = nullptr;

    ActionCategory Category() const override { return ActionCategory::Inventory; }
    std::string Title() const override { return "Scene Item"; }
    std::string Description() const override {
        return "Spawns the scene object that belongs to an inventory item into the scene, or "
               "takes an item in the scene and adds it to the inventory.";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(method);
        QV_FIELD(itemSpawnMethod);
        QV_FIELD(invParameterID);
        QV_FIELD(invID);
        QV_FIELD(itemSource);
        QV_FIELD(playerIDParameterID);
        QV_FIELD(playerID);
        QV_FIELD(container);
        QV_FIELD(containerConstantID);
        QV_FIELD(containerParameterID);
        QV_FIELD(sceneItem);
        QV_FIELD(sceneItemConstantID);
        QV_FIELD(sceneItemParameterID);
        QV_FIELD(removeOriginal);
        QV_FIELD(applyRememberData);
        QV_FIELD(spawnedObjectParameterID);
        QV_FIELD(newItemParameterID);
    }

private:
    // The active player's inventory, or the stored one of another player; none for a player
    // with no stored record.
    std::shared_ptr<InvCollection> PlayerCollection() const;
    // The stack named by itemSpawnMethod and itemSource; the result must pass InvInstance::IsValid
    // before use.
    std::shared_ptr<InvInstance> StackToSpawn() const;
    void ItemToScene();
    void SceneToItem();
};

// Placed after the class because its nested enums cannot be named from outside until the class is
// complete.
QV_ENUM_TABLE(ActionInventoryPrefab::Method,
              {ActionInventoryPrefab::Method::ItemToScene, "ItemToScene"},
              {ActionInventoryPrefab::Method::SceneToItem, "SceneToItem"})
QV_ENUM_TABLE(ActionInventoryPrefab::ItemSpawnMethod,
              {ActionInventoryPrefab::ItemSpawnMethod::SpecificItem, "SpecificItem"},
              {ActionInventoryPrefab::ItemSpawnMethod::LastSelectedItem, "LastSelectedItem"})

}  // namespace QV
