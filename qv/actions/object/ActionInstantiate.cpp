/*
 * Resolves a template or scene object in AssignValues, then adds, removes or replaces it in Run.
 * _gameObject carries the result between the two: for Add and Replace it is what gets copied, for
 * Remove it is what gets deleted, and when null Run does nothing. Add and Replace both check
 * PresentObject before they change the scene, and both build the copy through Create. Deletion is
 * not done here but scheduled with the SceneChanger.
 */
#include "qv/actions/object/ActionInstantiate.h"

#include <string_view>

#include "engine/core/Find.h"
#include "engine/core/Host.h"
#include "engine/core/Transform.h"
#include "qv/actionlists/ActionListManager.h"
#include "qv/actions/object/RelativePlacement.h"
#include "qv/core/ConstantID.h"
#include "qv/core/KickStarter.h"
#include "qv/core/StateHandler.h"
#include "qv/inventory/InvInstance.h"
#include "qv/inventory/InvItem.h"
#include "qv/inventory/InventoryManager.h"
#include "qv/inventory/SceneItem.h"
#include "qv/save/remember/RememberTransform.h"
#include "qv/scenes/SceneChanger.h"
#include "qv/variables/GVar.h"

namespace QV {

namespace {

constexpr std::string_view kClone = "(Clone)";

// Finds the first SceneItem whose valid linked instance has this item ID, or null. With several
// such objects in the scene, the order of FindAll decides which one is returned.
engine::GameObject* SceneItemHolding(int itemID) {
    for (SceneItem* item : engine::FindAll<SceneItem>()) {
        const auto& instance = item->LinkedInvInstance();
        if (InvInstance::IsValid(instance) && instance->itemID == itemID) return item->gameObject();
    }
    return nullptr;
}

}  // namespace

// Returns true whenever the parameter is an InventoryItem, even if no object was found. That keeps
// AssignValues from falling back to the authored object, so an item without a prefab leaves
// _gameObject null.
bool ActionInstantiate::AssignFromItem(std::vector<ActionParameter>* parameters) {
    const ActionParameter* p = GetParameterWithID(parameters, parameterID);
    if (!p || p->parameterType != ParameterType::InventoryItem) return false;
    InventoryManager* inventory = KickStarter::inventoryManager();
    const InvItem* item = inventory ? inventory->GetItem(p->intValue) : nullptr;
    engine::GameObject* prefab = item ? item->linkedPrefab.get() : nullptr;
    _gameObject = nullptr;
    if (!prefab) return true;
    if (invAction != InvAction::Remove) {
        _gameObject = prefab;
        return true;
    }
    // Remove needs the object in the scene, not the prefab. The prefab's Constant ID is tried
    // first, as it names the object directly; the search by item ID is the fallback.
    const ConstantID* id = prefab->GetComponent<ConstantID>();
    if (id && id->constantID != 0) {
        if (ConstantID* found = ConstantID::GetComponent(id->constantID))
            _gameObject = found->gameObject();
    }
    if (!_gameObject) _gameObject = SceneItemHolding(item->id);
    if (!_gameObject) {
        LogWarning("Cannot locate scene instance of prefab " + prefab->name +
                   " as it has no Constant ID number");
    }
    return true;
}

void ActionInstantiate::AssignValues(std::vector<ActionParameter>* parameters) {
    if (!AssignFromItem(parameters))
        _gameObject = AssignFile(parameters, parameterID, constantID, gameObject.get());
    runtimeReplaceGameObject =
        AssignFile(parameters, replaceParameterID, replaceConstantID, replaceGameObject.get());
    runtimeRelativeGameObject = AssignFile(parameters, relativeGameObjectParameterID,
                                           relativeGameObjectID, relativeGameObject.get());
    // The vector is read whatever the placement mode, while the variable is resolved only for an
    // Add that is placed by it.
    relativeVector = AssignVector3(parameters, relativeVectorParameterID, relativeVector);
    if (invAction == InvAction::Add && positionRelativeTo == PositionRelativeTo::VectorVariable)
        vectorVariable.Assign(parameters, isAssetFile);
    runtimeSpawnedObjectParameter = GetParameterWithID(parameters, spawnedObjectParameterID);
}

// An ID of zero means none was set, so nothing counts as present and copies are not limited.
// Inactive objects with the ID are passed over.
engine::GameObject* ActionInstantiate::PresentObject() const {
    if (constantID == 0) return nullptr;
    for (ConstantID* id : ConstantID::GetComponents<ConstantID>(constantID)) {
        if (id->gameObject()->activeInHierarchy()) return id->gameObject();
    }
    return nullptr;
}

float ActionInstantiate::Run() {
    if (!_gameObject) return 0.0f;
    switch (invAction) {
        case InvAction::Add:
            Add();
            break;
        case InvAction::Remove:
            if (SceneChanger* changer = KickStarter::sceneChanger())
                changer->ScheduleForDeletion(_gameObject.get());
            break;
        case InvAction::Replace:
            Replace();
            break;
    }
    return 0.0f;
}

void ActionInstantiate::Add() {
    if (engine::GameObject* present = PresentObject()) {
        const RememberTransform* remember = present->GetComponent<RememberTransform>();
        // The copy is refused only when all three conditions hold. An object already present with
        // no RememberTransform, or with linkedPrefabID 5, does not stop another from being made.
        if (remember && remember->saveScenePresence && remember->linkedPrefabID == 0) {
            LogWarning(present->name +
                       " cannot be instantiated, as it is already present in the scene.  To "
                       "allow for multiple instances to be spawned, assign a non-zero value in "
                       "its Remember Transform component's 'Linked prefab ConstantID'");
            return;
        }
    }
    const engine::Transform* t = _gameObject->transform();
    // The template's own place and rotation are the starting values, which Apply adjusts according
    // to positionRelativeTo.
    engine::Vector3 position = t->position();
    engine::Quaternion rotation = t->rotation();
    RelativePlacement::Apply(
        positionRelativeTo,
        RelativePlacement::Reference(positionRelativeTo, false, runtimeRelativeGameObject.get()),
        relativeVector, vectorVariable.runtimeVariable, position, rotation);
    std::string name = _gameObject->name;
    // The template can itself be a copy. "Door(Clone)" has 11 characters and the suffix 7, so
    // erasing from index 4 leaves "Door". One suffix is removed at most.
    if (name.ends_with(kClone)) name.erase(name.size() - kClone.size());
    engine::GameObject* made = Create(position, rotation, name);
    if (!made) return;
    // Called after Create has named and placed the copy, so OnSpawn sees its final state.
    if (RememberTransform* remember = made->GetComponent<RememberTransform>()) remember->OnSpawn();
    if (!isInBackground) {
        if (ActionListManager* lists = KickStarter::actionListManager())
            lists->RegisterCutsceneSpawnedObject(made);
    }
    // Reached only when a copy was made. After a refused or failed Add the parameter keeps its
    // earlier value.
    if (runtimeSpawnedObjectParameter &&
        runtimeSpawnedObjectParameter->parameterType == ParameterType::GameObject)
        runtimeSpawnedObjectParameter->SetValue(made);
}

void ActionInstantiate::Replace() {
    engine::GameObject* old = runtimeReplaceGameObject.get();
    if (!old) {
        LogWarning("Cannot perform swap because the object to remove was not found in the scene.");
        return;
    }
    // Stricter than Add: an active object with the action's constantID stops the swap whatever its
    // RememberTransform says. The check comes before the deletion, so the old object then stays.
    if (engine::GameObject* present = PresentObject()) {
        Log(present->name + " won't be instantiated, as it is already present in the scene.");
        return;
    }
    // Taken by value before the old object is handed over for deletion, so the copy's placement
    // does not depend on it afterwards.
    const engine::Vector3 position = old->transform()->position();
    const engine::Quaternion rotation = old->transform()->rotation();
    if (SceneChanger* changer = KickStarter::sceneChanger()) changer->ScheduleForDeletion(old);
    Create(position, rotation, _gameObject->name);
}

engine::GameObject* ActionInstantiate::Create(const engine::Vector3& position,
                                              const engine::Quaternion& rotation,
                                              const std::string& name) {
    engine::Host* host = engine::Host::Current();
    if (!host) return nullptr;
    engine::GameObject* made = host->Instantiate(*_gameObject);
    if (!made) return nullptr;
    // Replaces whatever name the host gave the copy with the one the caller chose.
    made->name = name;
    made->transform()->position(position);
    made->transform()->rotation(rotation);
    if (StateHandler* handler = KickStarter::stateHandler()) handler->IgnoreNavMeshCollisions();
    return made;
}

}  // namespace QV
