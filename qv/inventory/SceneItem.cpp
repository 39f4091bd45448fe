/*
 * Moves an object's remembered state into its inventory stack and back out again. Disabling the
 * object collects the save text of its components into the linked stack as JSON; linking a stack
 * with applyRememberData decodes that text, pairs the entries with the components and loads them
 * one after another in a routine. Pairing goes by ID first and by place second, so saving and
 * loading must go through the components in the same order and with the same filter.
 */
#include "qv/inventory/SceneItem.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "qv/core/AssetLoader.h"
#include "qv/core/ConstantID.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/inventory/ExistingPersistentComponent.h"
#include "qv/inventory/InvInstance.h"
#include "qv/inventory/SceneItemRememberData.h"
#include "qv/save/SaveSystem.h"
#include "qv/save/remember/Remember.h"
#include "qv/save/remember/RememberSceneItem.h"
#include "qv/scenes/SceneChanger.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

namespace {

// The component is held through a Ref because loading may span frames, and an earlier load can
// outlive a later component.
struct PendingLoad {
    engine::Ref<Remember> component;
    int loadOrder = 0;
    std::string data;
};

// An ID of 0 means none was assigned. Saving and pairing share this test, so that place k means
// the same component in both.
bool Recorded(const Remember* component) {
    return component->constantID != 0;
}

// Each entry goes to the components that carry its ID. An object made again from its item has
// new IDs that no entry carries; then an entry goes to the component in its place in the order
// the components were recorded, and a record of another kind decodes to nothing there.
std::vector<PendingLoad> PairEntries(std::vector<SceneItemRememberData::ScriptData>& entries,
                                     const std::vector<Remember*>& remembers) {
    std::vector<Remember*> inRecordOrder;
    std::copy_if(remembers.begin(), remembers.end(), std::back_inserter(inRecordOrder), Recorded);
    std::vector<PendingLoad> loads;
    for (size_t k = 0; k < entries.size(); ++k) {
        SceneItemRememberData::ScriptData& entry = entries[k];
        // The entry is skipped but k still counts it, so later entries keep their places.
        if (entry.data.empty()) continue;
        bool idFound = false;
        for (Remember* component : remembers) {
            if (component->constantID != entry.objectID) continue;
            // Set even when the component is disabled: its entry is then dropped rather than
            // handed to another component by place.
            idFound = true;
            if (component->isActiveAndEnabled())
                loads.push_back({component, component->LoadOrder(), entry.data});
        }
        // With entries for IDs 5 and 6 and new components 90 and 91, neither ID matches, so the
        // second entry (k = 1) goes to 91.
        if (!idFound && k < inRecordOrder.size() && inRecordOrder[k]->isActiveAndEnabled()) {
            loads.push_back(
                {inRecordOrder[k], inRecordOrder[k]->LoadOrder(), std::move(entry.data)});
        }
    }
    // Stable, so components with equal load order keep the order of their entries.
    std::stable_sort(loads.begin(), loads.end(), [](const PendingLoad& a, const PendingLoad& b) {
        return a.loadOrder < b.loadOrder;
    });
    return loads;
}

}  // namespace

SceneItem::SceneItem() = default;
SceneItem::~SceneItem() = default;

InvItem* SceneItem::LinkedInvItem() const {
    return InvInstance::IsValid(linkedInvInstance) ? linkedInvInstance->invItem : nullptr;
}

// Acts on an object whose identity is still 0 and not retained from its prefab; an identity that
// is already set stays.
void SceneItem::OnSpawn() {
    engine::GameObject* object = gameObject();
    ConstantID* identity = object->GetComponent<ConstantID>();
    if (!identity || identity->retainInPrefab || identity->constantID != 0) return;
    // The instance ID, moved past any identity already in use.
    int newID = object->GetInstanceID();
    // Ends when the number is free or belongs to this very object. If others hold 120 and 121, an
    // instance ID of 120 becomes 122.
    for (ConstantID* other = ConstantID::GetComponent(newID);
         other && other->gameObject() != object; other = ConstantID::GetComponent(newID)) {
        ++newID;
    }
    std::vector<ConstantID*> identities;
    object->GetComponents<ConstantID>(identities);
    for (ConstantID* id : identities) id->SetManualID(newID);
    QVDebug::Log(
        "Spawned new instance of " + object->name + ", given new ID: " + std::to_string(newID),
        object);
}

// Without remember data the link and the callback are done before this returns; otherwise a
// routine does both, and the callback may come frames later. An invalid stack gets no callback.
void SceneItem::AssignLinkedInvInstance(const std::shared_ptr<InvInstance>& invInstance,
                                        bool applyRememberData,
                                        const std::function<void()>& callback) {
    if (!applyRememberData) {
        if (!InvInstance::IsValid(invInstance)) return;
        linkedInvInstance = invInstance;
        if (callback) callback();
        return;
    }
    StartRoutine(AssignLinkedInvInstanceCo(invInstance, applyRememberData, callback));
}

// Takes its arguments by value, since the caller's references may be gone by the time the routine
// resumes.
engine::Routine SceneItem::AssignLinkedInvInstanceCo(std::shared_ptr<InvInstance> invInstance,
                                                     bool applyRememberData,
                                                     std::function<void()> callback) {
    if (!InvInstance::IsValid(invInstance)) co_return;
    linkedInvInstance = invInstance;
    if (applyRememberData && !invInstance->sceneItemRememberData.empty()) {
        SceneItemRememberData record =
            SceneItemRememberData::FromJson(invInstance->sceneItemRememberData);
        std::vector<PendingLoad> loads = PairEntries(record.allScriptData, GetRemembersToRecord());
        for (PendingLoad& load : loads) {
            // The component may have been destroyed while an earlier load was awaited.
            Remember* component = load.component.get();
            if (!component) continue;
            // Awaiting one load before starting the next is what makes the sorted order hold.
            co_await component->LoadDataCo(std::move(load.data));
        }
        const SettingsManager* settings = KickStarter::settingsManager();
        if (settings && settings->autoCallUnloadUnusedAssets) AssetLoader::UnloadAssets();
    }
    if (callback) callback();
}

void SceneItem::SaveRememberDataToLinkedInstance() {
    if (!InvInstance::IsValid(linkedInvInstance)) {
        QVDebug::LogWarning(
            "Scene Item " + gameObject()->name + " is not linked to a valid InvInstance", this);
        return;
    }
    SceneItemRememberData record;
    for (Remember* component : GetRemembersToRecord()) {
        if (Recorded(component))
            record.allScriptData.push_back({component->constantID, component->SaveData()});
    }
    // With nothing to record the text is emptied, which also removes an older record; linking
    // treats empty text as nothing to load.
    linkedInvInstance->sceneItemRememberData =
        record.allScriptData.empty() ? std::string() : record.ToJson();
}

std::vector<Remember*> SceneItem::GetRemembersToRecord() const {
    std::vector<Remember*> remembers;
    gameObject()->GetComponents<Remember>(remembers);
    std::erase_if(remembers, [](const Remember* c) {
        return dynamic_cast<const RememberSceneItem*>(c) != nullptr;
    });
    return remembers;
}

// During a scene load, or once the save system is gone, the stack keeps the text it already had.
void SceneItem::OnDisable() {
    const SceneChanger* changer = ExistingPersistentComponent<SceneChanger>();
    if (!ExistingPersistentComponent<SaveSystem>() || (changer && changer->isLoading) ||
        !InvInstance::IsValid(linkedInvInstance)) {
        return;
    }
    SaveRememberDataToLinkedInstance();
}

}  // namespace QV
