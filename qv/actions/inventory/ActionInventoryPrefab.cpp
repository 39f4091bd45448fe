/*
 * Moves items between the scene and a collection, in either direction. AssignValues resolves just
 * the targets that the chosen method needs, and Run then calls ItemToScene or SceneToItem. Going
 * to the scene, StackToSpawn finds the stack, which is spawned and, if used up, deleted from where
 * it came. Going the other way, the scene item's linked stack, or a copy of it, is added to the
 * destination and the scene object may be scheduled for deletion. Both directions can write their
 * result into a list parameter.
 */
#include "qv/actions/inventory/ActionInventoryPrefab.h"

#include "engine/core/GameObject.h"
#include "qv/actionlists/ActionListManager.h"
#include "qv/actions/inventory/ItemPlayers.h"
#include "qv/inventory/Container.h"
#include "qv/inventory/InvCollection.h"
#include "qv/inventory/InvInstance.h"
#include "qv/inventory/InvItem.h"
#include "qv/inventory/RuntimeInventory.h"
#include "qv/inventory/SceneItem.h"
#include "qv/scenes/SceneChanger.h"

namespace QV {

void ActionInventoryPrefab::AssignValues(std::vector<ActionParameter>* parameters) {
    // All targets are reset first because only some are assigned below; otherwise one resolved by
    // an earlier call could be used again.
    runtimeContainer = nullptr;
    runtimeSceneItem = nullptr;
    runtimeSpawnedObjectParameter = nullptr;
    runtimeNewItemParameter = nullptr;
    if (method == Method::SceneToItem) {
        runtimeSceneItem = AssignFile<SceneItem>(parameters, sceneItemParameterID,
                                                 sceneItemConstantID, sceneItem.get());
        runtimeNewItemParameter = GetParameterWithID(parameters, newItemParameterID);
    } else {
        invID = AssignInvItemID(parameters, invParameterID, invID);
        runtimeSpawnedObjectParameter = GetParameterWithID(parameters, spawnedObjectParameterID);
    }
    // StackToSpawn takes the last selected stack without consulting itemSource, so the source is
    // resolved only for the other cases.
    if (method == Method::SceneToItem || itemSpawnMethod == ItemSpawnMethod::SpecificItem) {
        if (itemSource == ItemSource::Container) {
            runtimeContainer = AssignFile<Container>(parameters, containerParameterID,
                                                     containerConstantID, container.get());
        } else if (itemSource == ItemSource::PlayerInventory) {
            playerID = AssignInteger(parameters, playerIDParameterID, playerID);
        }
    }
}

// Relies on Run having checked the runtime inventory, which is dereferenced here without a test.
std::shared_ptr<InvCollection> ActionInventoryPrefab::PlayerCollection() const {
    if (!ItemPlayers::IsOtherPlayer(playerID)) {
        return KickStarter::runtimeInventory()->playerInvCollection;
    }
    SaveSystem* save = KickStarter::saveSystem();
    return save ? save->GetItemsFromPlayer(playerID) : nullptr;
}

// May return null or an invalid stack, as the last selected instance is passed on unchecked; the
// caller has to test it.
std::shared_ptr<InvInstance> ActionInventoryPrefab::StackToSpawn() const {
    if (itemSpawnMethod == ItemSpawnMethod::LastSelectedItem) {
        return KickStarter::runtimeInventory()->lastSelectedInstance;
    }
    switch (itemSource) {
        case ItemSource::NoSource:
            // A fresh stack of one, so spawning does not require the item to be held anywhere.
            return std::make_shared<InvInstance>(invID, 1);
        case ItemSource::PlayerInventory: {
            const auto collection = PlayerCollection();
            auto stack = collection ? collection->GetFirstInstance(invID) : nullptr;
            // The collection may be missing or may lack the item; both end in the same warning
            // below.
            if (InvInstance::IsValid(stack)) return stack;
            LogWarning(playerID < 0 ? "Item " + std::to_string(invID) + " is not held by the Player"
                                    : "Item " + std::to_string(invID) + " is not held by Player " +
                                          std::to_string(playerID));
            return nullptr;
        }
        case ItemSource::Container: {
            Container* from = runtimeContainer.get();
            if (!from) {
                LogWarning("No Container found!");
                return nullptr;
            }
            auto stack = from->invCollection->GetFirstInstance(invID);
            if (InvInstance::IsValid(stack)) return stack;
            LogWarning("Item " + std::to_string(invID) + " is not held by the Container " +
                           from->gameObject()->name,
                       from);
            return nullptr;
        }
    }
    return nullptr;
}

void ActionInventoryPrefab::ItemToScene() {
    const std::shared_ptr<InvInstance> stack = StackToSpawn();
    if (!InvInstance::IsValid(stack)) return;
    // Read before SpawnInScene so that the deletion test can still use the size the stack had at
    // the start.
    const int countBefore = stack->count;
    engine::GameObject* spawned = stack->SpawnInScene(removeOriginal, applyRememberData);
    if (spawned) {
        // The type test keeps an object from being written into a parameter of another kind.
        if (runtimeSpawnedObjectParameter &&
            runtimeSpawnedObjectParameter->parameterType == ParameterType::GameObject) {
            runtimeSpawnedObjectParameter->SetValue(spawned);
        }
        if (ActionListManager* lists = KickStarter::actionListManager()) {
            lists->RegisterCutsceneSpawnedObject(spawned);
        }
    }
    // An emptied stack always goes. With removeOriginal, so does one that cannot hold multiples or
    // that started at 1: a start of 1 deletes it, while a start of 3 with some left keeps it.
    const bool deleteStack =
        stack->count == 0 ||
        (removeOriginal && (!stack->invItem->canCarryMultiple || countBefore == 1));
    if (!deleteStack) return;
    // Prefer the collection the stack says it belongs to; a stack with no source needs the
    // stored-inventory route below.
    if (InvCollection* source = stack->GetSource()) {
        source->Delete(stack);
    } else if (itemSource == ItemSource::PlayerInventory && ItemPlayers::IsOtherPlayer(playerID)) {
        // A stored inventory is a copy: delete from it and store it back.
        if (auto stored = PlayerCollection()) {
            stored->Delete(stack);
            KickStarter::saveSystem()->AssignItemsToPlayer(stored, playerID);
        }
    }
}

// Every early return comes before the scene item is changed, so a missing or invalid item is left
// as it was.
void ActionInventoryPrefab::SceneToItem() {
    SceneItem* item = runtimeSceneItem.get();
    if (!item) {
        LogWarning("No Scene Item found!");
        return;
    }
    if (!InvInstance::IsValid(item->linkedInvInstance)) {
        LogWarning("Scene Item " + item->gameObject()->name + " has no valid InvInstance");
        return;
    }
    // Must precede the copy below, so that a copied stack carries the saved data as well.
    item->SaveRememberDataToLinkedInstance();
    // When the original stays in the scene, the inventory gets its own instance; sharing one would
    // tie the two together.
    std::shared_ptr<InvInstance> stack =
        removeOriginal ? item->linkedInvInstance
                       : std::make_shared<InvInstance>(*item->linkedInvInstance);
    // Stays null when nothing is added, as with NoSource, and then the item parameter keeps its
    // old value.
    std::shared_ptr<InvInstance> added;
    switch (itemSource) {
        case ItemSource::NoSource:
            break;
        case ItemSource::PlayerInventory:
            if (ItemPlayers::IsOtherPlayer(playerID)) {
                // No returned stack is used for another player, so the one handed over serves as
                // the added stack.
                KickStarter::runtimeInventory()->AddToOtherPlayer(stack, playerID, false);
                added = stack;
            } else {
                added = KickStarter::runtimeInventory()->playerInvCollection->Add(stack);
            }
            break;
        case ItemSource::Container:
            if (Container* to = runtimeContainer.get()) {
                added = to->Add(stack);
            } else {
                LogWarning("No Container found!");
            }
            break;
    }
    if (InvInstance::IsValid(added) && runtimeNewItemParameter &&
        runtimeNewItemParameter->parameterType == ParameterType::InventoryItem) {
        runtimeNewItemParameter->intValue = added->itemID;
    }
    // Done last because the item and its game object are still needed above.
    if (removeOriginal) {
        if (SceneChanger* changer = KickStarter::sceneChanger()) {
            changer->ScheduleForDeletion(item->gameObject());
        }
    }
}

float ActionInventoryPrefab::Run() {
    // This one test covers the helpers, which use the runtime inventory without checking it again.
    if (!KickStarter::runtimeInventory()) return 0.0f;
    if (method == Method::ItemToScene) {
        ItemToScene();
    } else {
        SceneToItem();
    }
    return 0.0f;
}

}  // namespace QV
