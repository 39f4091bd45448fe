/*
 * Saves which inventory stack a scene item stands for and links it again on load. The record holds
 * the stack's own data and, where possible, where it came from: a collection and an index in it.
 * Loading tries that source first, so the item shares the stack still held there, and otherwise
 * builds one from the saved data. Linking may take several frames, so LoadDataCo() is a routine
 * that keeps isLoading raised until it is done. Spawn data separately carries the item and object
 * IDs for an item created at run time.
 */
#include "qv/save/remember/RememberSceneItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routines/Waits.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/inventory/Container.h"
#include "qv/inventory/InvCollection.h"
#include "qv/inventory/InvInstance.h"
#include "qv/inventory/RuntimeInventory.h"
#include "qv/inventory/SceneItem.h"
#include "qv/save/remember/SceneItemData.h"

namespace QV {

namespace {

// These numbers are written into the record, so changing them would break the reading of existing
// saves.
enum SourceType { kNoSource = 0, kPlayerInventory = 1, kContainer = 2 };

}  // namespace

SceneItemSpawnData::SceneItemSpawnData(SceneItem* sceneItem, int constantID) {
    // Without a valid stack both IDs keep their initial values.
    if (!sceneItem || !InvInstance::IsValid(sceneItem->linkedInvInstance)) return;
    // Brings the linked stack up to date with the item's remembered state.
    sceneItem->SaveRememberDataToLinkedInstance();
    itemID = sceneItem->linkedInvInstance->itemID;
    objectID = constantID;
}

SceneItemSpawnData RememberSceneItem::SaveSpawnData() {
    return SceneItemSpawnData(GetComponent<SceneItem>(), constantID);
}

void RememberSceneItem::LoadSpawnData(const SceneItemSpawnData& data) {
    if (data.objectID == 0) return;
    std::vector<ConstantID*> identities;
    gameObject()->GetComponents<ConstantID>(identities);
    // All ID components on the object get the same saved ID, so lookups by that ID reach whichever
    // of them is asked.
    for (ConstantID* identity : identities) identity->SetManualID(data.objectID);
}

// An item that already stands for a stack (dropped from the inventory, or carried across
// scenes by a persistent object) keeps it: a fresh default stack would lose its state.
void RememberSceneItem::OnInitialiseScene() {
    if (!isActiveAndEnabled()) return;
    SceneItem* sceneItem = GetComponent<SceneItem>();
    if (!sceneItem || InvInstance::IsValid(sceneItem->linkedInvInstance)) return;
    sceneItem->AssignLinkedInvInstance(std::make_shared<InvInstance>(defaultLinkedItemID, 1), true,
                                       nullptr);
}

std::string RememberSceneItem::SaveData() {
    const SceneItem* sceneItem = GetComponent<SceneItem>();
    if (!sceneItem) return {};
    SceneItemData data;
    const std::shared_ptr<InvInstance>& linked = sceneItem->linkedInvInstance;
    data.invInstanceData = InvInstance::GetSaveData(linked.get());
    if (InvInstance::IsValid(linked)) SaveSource(*linked, data);
    return SaveRecord(data);
}

void RememberSceneItem::SaveSource(const InvInstance& linked, SceneItemData& data) const {
    const InvCollection* source = linked.GetSource();
    if (!source) return;
    // The index alone isn't enough: SourceInstance() needs the source type too, and for a
    // container its ID.
    data.sourceCollectionIndex = source->IndexOf(&linked);
    if (Container* container = source->GetSourceContainer()) {
        const ConstantID* identity = container->GetComponent<ConstantID>();
        // A container without an ID can't be found on load. No source type is written for it, and
        // the stack's own data remains to rebuild from.
        if (identity && identity->constantID != 0) {
            data.sourceType = kContainer;
            data.sourceID = identity->constantID;
        } else {
            QVDebug::LogWarning("Cannot save source data of Scene Item " + gameObject()->name +
                                    " as the Container " + container->gameObject()->name +
                                    " (QV.Container) has no Constant ID",
                                container);
        }
    } else if (source->IsPlayerInventory()) {
        data.sourceType = kPlayerInventory;
    }
}

std::shared_ptr<InvInstance> RememberSceneItem::SourceInstance(const SceneItemData& data) {
    const InvCollection* collection = nullptr;
    if (data.sourceType == kPlayerInventory) {
        if (const RuntimeInventory* inventory = KickStarter::runtimeInventory())
            collection = inventory->PlayerInvCollection().get();
    } else if (data.sourceType == kContainer) {
        if (const Container* container = ConstantID::GetComponent<Container>(data.sourceID))
            collection = container->invCollection.get();
    }
    // Gives null when the collection can't be found, which sends the caller to the saved stack
    // data.
    return collection ? collection->GetInstanceAtIndex(data.sourceCollectionIndex) : nullptr;
}

// Takes the text by value because a routine can outlive the caller's string.
engine::Routine RememberSceneItem::LoadDataCo(std::string stringData) {
    SceneItem* sceneItem = GetComponent<SceneItem>();
    if (!sceneItem) co_return;
    std::optional<SceneItemData> data = LoadRecord<SceneItemData>(stringData);
    if (!data) co_return;
    std::shared_ptr<InvInstance> instance = SourceInstance(*data);
    // Used only when the source no longer yields a valid stack; the new one is then separate from
    // any collection's.
    if (!InvInstance::IsValid(instance)) instance = InvInstance::LoadData(data->invInstanceData);
    // Without a stack to link there is nothing to wait for, so the flag is not raised.
    if (!InvInstance::IsValid(instance)) co_return;
    // Raised before the call, because the callback may run during it. Raising it afterwards would
    // undo that callback's reset and leave the wait below with nothing to end it.
    isLoading = true;
    // The references let the callback and the wait notice that this component or the item has been
    // destroyed, where a plain pointer would dangle.
    engine::Ref<RememberSceneItem> self(this);
    engine::Ref<SceneItem> item(sceneItem);
    sceneItem->AssignLinkedInvInstance(instance, true, [self] {
        if (self) self->isLoading = false;
    });
    // The linking routine runs on the scene item: it ends with the item or its object too.
    if (isLoading) {
        co_await engine::WaitWhile{[self, item] {
            return self && self->isLoading && item && item->isActiveAndEnabled();
        }};
    }
    // The wait also ends when the item is destroyed or disabled. The callback may not have run
    // then, so the flag is lowered here too.
    if (self) self->isLoading = false;
}

}  // namespace QV
