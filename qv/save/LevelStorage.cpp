/*
 * Captures the state of an open scene in a SingleLevelData record, keeps the records in
 * allLevelData, and later puts them back onto live objects. Storing runs SaveSceneData and then
 * StoreLevelData; restoring finds the record and hands it to LoadSceneData, which applies its
 * parts in a fixed order so that objects exist before their script data arrives. Objects are
 * matched by constantID, where 0 means unset. A null SubScene stands for the current main scene.
 * Persistent objects and players take a separate path through SaveRecords and LoadRecords, with
 * their data held in MainData and PlayerData.
 */
#include "qv/save/LevelStorage.h"

#include <algorithm>
#include <map>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/ResourceStore.h"
#include "engine/scene/Scene.h"
#include "qv/actionlists/ActionListManager.h"
#include "qv/actionlists/Cutscene.h"
#include "qv/characters/NavigationMesh.h"
#include "qv/characters/Player.h"
#include "qv/characters/PlayerStart.h"
#include "qv/characters/SortingMap.h"
#include "qv/characters/TintMap.h"
#include "qv/core/AssetLoader.h"
#include "qv/core/EngineVersionHandler.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/StateHandler.h"
#include "qv/inventory/InvItem.h"
#include "qv/inventory/InventoryManager.h"
#include "qv/save/SaveSystem.h"
#include "qv/save/Serializer.h"
#include "qv/save/remember/Remember.h"
#include "qv/save/remember/RememberSceneItem.h"
#include "qv/save/remember/RememberTransform.h"
#include "qv/scenes/SceneChanger.h"
#include "qv/scenes/SceneSettings.h"
#include "qv/scenes/SubScene.h"
#include "qv/settings/SettingsManager.h"
#include "qv/variables/LocalVariables.h"

namespace QV {

namespace {

// False when there is no settings manager, so lookups then go by scene number.
bool ByName() {
    const SettingsManager* settings = KickStarter::settingsManager();
    return settings && settings->referenceScenesInSave == ChooseSceneBy::Name;
}

// This and the next two helpers must be given the same subScene within one save or load, or the
// record would mix the objects of one scene with the settings or variables of another.
engine::Scene* SceneOf(SubScene* subScene) {
    return subScene ? subScene->gameObject()->scene() : SceneChanger::CurrentScene();
}

SceneSettings* SettingsOf(SubScene* subScene) {
    return subScene ? EngineVersionHandler::GetSceneSettingsOfGameObject(subScene->gameObject())
                    : KickStarter::sceneSettings();
}

LocalVariables* LocalVariablesOf(SubScene* subScene) {
    return subScene ? EngineVersionHandler::GetLocalVariablesOfGameObject(subScene->gameObject())
                    : KickStarter::localVariables();
}

void WarnUnset(const engine::GameObject* object) {
    QVDebug::LogWarning(
        "GameObject " + object->name + " was not saved because its ConstantID has not been set!",
        object);
}

// A component whose object is a scene item is covered by the item's own record.
bool CoveredBySceneItem(Remember* component) {
    // The scene item component must be let through explicitly: GetComponent on its own object
    // would find the item itself and count it as covered, so no scene item would get a script
    // record.
    return !dynamic_cast<RememberSceneItem*>(component) &&
           component->GetComponent<RememberSceneItem>();
}

template <class T>
int IDOf(const engine::Ref<T>& ref) {
    // An empty reference is stored as 0. InScene turns 0 into nothing at load, so the scene then
    // keeps the reference it already has.
    return ref ? Serializer::GetConstantID(ref->gameObject(), false) : 0;
}

// The object templates remembered objects may be made from: those of the saveable-data
// folder, or every template in the store when that folder holds none.
std::vector<engine::GameObject*> LoadTemplates() {
    engine::Host* host = engine::Host::Current();
    // With no host there is no store to search; the caller treats the empty list as a template
    // that could not be found.
    if (!host) return {};
    std::vector<engine::GameObject*> templates =
        host->resources().LoadAll<engine::GameObject>("SaveableData/Prefabs");
    if (templates.empty()) templates = host->resources().LoadAll<engine::GameObject>();
    return templates;
}

// The component of that identity in the scene; nothing for an unset ID.
template <class T>
T* InScene(int constantID, engine::Scene* scene) {
    return constantID != 0 ? ConstantID::GetComponent<T>(constantID, scene) : nullptr;
}

}  // namespace

// ---- Storing ----

SingleLevelData LevelStorage::SaveSceneData(SubScene* subScene) {
    engine::Scene* scene = SceneOf(subScene);
    // Settings and local variables may each be missing. Their fields then stay at the record's
    // defaults and the rest is still saved.
    SceneSettings* sceneSettings = SettingsOf(subScene);
    LocalVariables* localVariables = LocalVariablesOf(subScene);

    SingleLevelData levelData;
    for (RememberTransform* remember : ConstantID::GetComponents<RememberTransform>(scene)) {
        // A record with ID 0 could not be matched to an object at load, because InScene refuses
        // that ID, so the object is reported and left out.
        if (remember->constantID == 0) {
            WarnUnset(remember->gameObject());
            continue;
        }
        levelData.allTransformData.push_back(remember->SaveTransformData());
    }
    std::vector<SceneItemSpawnData> spawns;
    for (RememberSceneItem* item : ConstantID::GetComponents<RememberSceneItem>(scene)) {
        if (item->constantID == 0) {
            WarnUnset(item->gameObject());
            continue;
        }
        spawns.push_back(item->SaveSpawnData());
    }
    // Assigned even when the list is empty. The field is optional, and a present but empty list
    // says that no item was left in the scene, which the restore treats differently from a list
    // that was never stored.
    levelData.allSceneItemSpawnData = std::move(spawns);
    for (Remember* remember : ConstantID::GetComponents<Remember>(scene)) {
        // Inactive and covered components are passed over before the ID check, so they give no
        // warning about an unset ID.
        if (!remember->isActiveAndEnabled() || CoveredBySceneItem(remember)) continue;
        if (remember->constantID == 0) {
            WarnUnset(remember->gameObject());
            continue;
        }
        levelData.allScriptData.emplace_back(remember->constantID, remember->SaveData());
    }

    // Without a scene the record gets number -1 and an empty name.
    levelData.sceneNumber = scene ? scene->buildIndex() : -1;
    levelData.sceneName = scene ? scene->name : std::string();
    if (ActionListManager* lists = KickStarter::actionListManager()) {
        levelData.activeLists = lists->GetSaveData(subScene);
    }
    if (sceneSettings) {
        levelData.navMesh = IDOf(sceneSettings->navMesh);
        levelData.playerStart = IDOf(sceneSettings->defaultPlayerStart);
        levelData.sortingMap = IDOf(sceneSettings->sortingMap);
        levelData.onLoadCutscene = IDOf(sceneSettings->cutsceneOnLoad);
        levelData.onStartCutscene = IDOf(sceneSettings->cutsceneOnStart);
        levelData.tintMap = IDOf(sceneSettings->tintMap);
    }
    if (localVariables) {
        levelData.localVariablesData = SaveSystem::CreateVariablesData(
            localVariables->localVars, false, VariableLocation::Local);
    }
    return levelData;
}

void LevelStorage::StoreLevelData(SingleLevelData levelData) {
    // The first record of the same scene is overwritten in place and keeps its position; only a
    // scene with no record yet lengthens the list. Appending may move the vector's storage, so
    // pointers obtained from GetLevelData must not be kept across this call.
    for (SingleLevelData& existing : allLevelData) {
        if (existing.DataMatchesScene(levelData)) {
            existing = std::move(levelData);
            return;
        }
    }
    allLevelData.push_back(std::move(levelData));
}

void LevelStorage::StoreCurrentLevelData() {
    StoreLevelData(SaveSceneData(nullptr));
}

void LevelStorage::StoreSubSceneData(SubScene* subScene) {
    if (subScene) StoreLevelData(SaveSceneData(subScene));
}

void LevelStorage::StoreAllOpenLevelData() {
    // The main scene is stored first, then each open sub-scene as a record of its own. Without a
    // scene changer only the main scene is stored.
    StoreCurrentLevelData();
    if (SceneChanger* changer = KickStarter::sceneChanger()) {
        for (const auto& subScene : changer->SubScenes()) StoreSubSceneData(subScene.get());
    }
}

// ---- Finding and clearing ----

SingleLevelData* LevelStorage::GetLevelData() {
    // The result points into allLevelData and is null when the scene has no record. It holds only
    // until the list is next changed.
    if (ByName()) return GetLevelData(SceneChanger::CurrentSceneName());
    return GetLevelData(SceneChanger::CurrentSceneIndex());
}

SingleLevelData* LevelStorage::GetLevelData(const std::string& sceneName) {
    for (SingleLevelData& levelData : allLevelData) {
        if (levelData.sceneName == sceneName) return &levelData;
    }
    return nullptr;
}

SingleLevelData* LevelStorage::GetLevelData(int sceneNumber) {
    for (SingleLevelData& levelData : allLevelData) {
        if (levelData.sceneNumber == sceneNumber) return &levelData;
    }
    return nullptr;
}

void LevelStorage::ClearLevelData(int sceneIndex) {
    // Erases at most one record, the first that matches; a number with no record leaves the list
    // unchanged.
    auto it = std::find_if(
        allLevelData.begin(), allLevelData.end(),
        [sceneIndex](const SingleLevelData& d) { return d.sceneNumber == sceneIndex; });
    if (it != allLevelData.end()) allLevelData.erase(it);
}

void LevelStorage::ClearLevelData(const std::string& sceneName) {
    auto it =
        std::find_if(allLevelData.begin(), allLevelData.end(),
                     [&sceneName](const SingleLevelData& d) { return d.sceneName == sceneName; });
    if (it != allLevelData.end()) allLevelData.erase(it);
}

void LevelStorage::ClearCurrentLevelData() {
    // Chooses the key by the same setting as GetLevelData, so the record cleared is the one a
    // lookup would have returned.
    if (ByName()) {
        ClearLevelData(SceneChanger::CurrentSceneName());
    } else {
        ClearLevelData(SceneChanger::CurrentSceneIndex());
    }
}

void LevelStorage::RemoveDataFromCurrentLevelData(int constantID) {
    if (SingleLevelData* levelData = GetLevelData()) levelData->RemoveDataForID(constantID);
}

// ---- Restoring ----

engine::Routine LevelStorage::ReturnCurrentLevelData() {
    SingleLevelData* levelData = GetLevelData();
    // A scene with no record stays as it was loaded.
    if (!levelData) co_return;
    // LoadSceneData takes the record by value, so the coroutine owns a copy and the list may
    // change while it is suspended.
    co_await LoadSceneData(*levelData, nullptr);
}

engine::Routine LevelStorage::ReturnSubSceneData(SubScene* subScene) {
    if (!subScene) co_return;
    engine::Scene* scene = subScene->gameObject()->scene();
    if (!scene) co_return;
    SingleLevelData* levelData =
        ByName() ? GetLevelData(scene->name) : GetLevelData(scene->buildIndex());
    if (!levelData) co_return;
    // The sub-scene may be destroyed while the load is suspended. The Ref then tests false and the
    // event is not raised for a dead object.
    engine::Ref<SubScene> keep(subScene);
    co_await LoadSceneData(*levelData, subScene);
    if (keep && KickStarter::eventManager()) EventManager::Call_OnAddSubScene(keep.get());
}

engine::Routine LevelStorage::LoadSceneData(SingleLevelData levelData, SubScene* subScene) {
    engine::Scene* scene = SceneOf(subScene);
    SceneSettings* sceneSettings = SettingsOf(subScene);
    LocalVariables* localVariables = LocalVariablesOf(subScene);

    if (ActionListManager* lists = KickStarter::actionListManager()) {
        // Called even when the record has no action list data; the manager then receives an empty
        // string.
        lists->LoadData(levelData.activeLists.value_or(std::string()), subScene);
    }
    if (sceneSettings) LoadSceneSettingsData(levelData, *sceneSettings, scene);
    if (localVariables && levelData.localVariablesData) {
        SaveSystem::UnloadVariablesData(*levelData.localVariablesData, true,
                                        &localVariables->localVars, false);
    }
    // Items and remembered objects are recreated before script data is handed out.
    // UnloadScriptData pairs records with components that are in the scene at that moment, so a
    // record for an object not yet made would be dropped.
    UnloadSceneItemSpawnData(levelData, scene);
    UnloadTransformData(levelData.allTransformData, scene);
    if (StateHandler* handler = KickStarter::stateHandler()) handler->IgnoreNavMeshCollisions();
    co_await UnloadScriptData(levelData.allScriptData, scene);
}

void LevelStorage::LoadSceneSettingsData(const SingleLevelData& levelData,
                                         SceneSettings& sceneSettings, engine::Scene* scene) {
    // Each setting changes only if its stored ID finds an object in this scene. An unset or
    // unmatched ID leaves the present value alone.
    if (Cutscene* onLoad = InScene<Cutscene>(levelData.onLoadCutscene, scene)) {
        sceneSettings.cutsceneOnLoad = onLoad;
    }
    if (Cutscene* onStart = InScene<Cutscene>(levelData.onStartCutscene, scene)) {
        sceneSettings.cutsceneOnStart = onStart;
    }
    // Agent navigation keeps its own mesh: a stored one is not swapped in.
    NavigationMesh* navMesh = InScene<NavigationMesh>(levelData.navMesh, scene);
    if (navMesh && sceneSettings.navigationMethod != QV_NavigationMethod::AgentNavigation) {
        // The current mesh goes off before the stored one goes on. They may be the same mesh, so
        // the order matters: the other way round it would end up switched off.
        if (NavigationMesh* current = sceneSettings.navMesh.get()) current->TurnOff();
        navMesh->TurnOn();
        sceneSettings.navMesh = navMesh;
        navMesh->TurnOff();
        navMesh->TurnOn();
    }
    if (PlayerStart* playerStart = InScene<PlayerStart>(levelData.playerStart, scene)) {
        sceneSettings.defaultPlayerStart = playerStart;
    }
    if (SortingMap* sortingMap = InScene<SortingMap>(levelData.sortingMap, scene)) {
        if (SceneSettings* active = KickStarter::sceneSettings()) active->SetSortingMap(sortingMap);
    }
    if (TintMap* tintMap = InScene<TintMap>(levelData.tintMap, scene)) {
        sceneSettings.SetTintMap(tintMap);
    }
}

void LevelStorage::UnloadSceneItemSpawnData(const SingleLevelData& levelData,
                                            engine::Scene* scene) {
    // A list that was never stored says nothing about the items, so none are touched. A stored
    // empty list passes this check and leads to the removal of each item found below.
    if (!levelData.allSceneItemSpawnData) return;
    const std::vector<SceneItemSpawnData>& spawns = *levelData.allSceneItemSpawnData;
    SceneChanger* changer = KickStarter::sceneChanger();
    for (RememberSceneItem* item : ConstantID::GetComponents<RememberSceneItem>(scene)) {
        // An item in the scene with no spawn record was gone when the scene was saved. With items
        // 10 and 20 in the scene and a record only for 20, item 10 is scheduled for deletion and
        // 20 is kept.
        const bool kept = std::any_of(
            spawns.begin(), spawns.end(),
            [item](const SceneItemSpawnData& s) { return s.objectID == item->constantID; });
        if (!kept && changer) changer->ScheduleForDeletion(item->gameObject());
    }
    engine::Host* host = engine::Host::Current();
    InventoryManager* inventory = KickStarter::inventoryManager();
    for (const SceneItemSpawnData& spawn : spawns) {
        RememberSceneItem* item = InScene<RememberSceneItem>(spawn.objectID, scene);
        // A recorded item that the scene lacks is made from the prefab linked to its inventory
        // item. If that item or its prefab is unknown, only this record is skipped and the loop
        // goes on.
        if (!item && host && inventory) {
            InvItem* invItem = inventory->GetItem(spawn.itemID);
            if (!invItem || !invItem->linkedPrefab) continue;
            engine::GameObject* made = host->Instantiate(*invItem->linkedPrefab);
            made->name = invItem->linkedPrefab->name;
            item = made->GetComponent<RememberSceneItem>();
        }
        // Reached by found and newly made items alike. The pointer is still null when nothing
        // could be made or the prefab carries no RememberSceneItem.
        if (item) item->LoadSpawnData(spawn);
    }
}

void LevelStorage::UnloadTransformData(std::vector<TransformData> allTransformData,
                                       engine::Scene* scene) {
    // The list is a by-value parameter, so sorting leaves the stored record alone. Lower load
    // orders are applied first and equal ones keep their saved order: objects A, B and C with
    // orders 1, 0 and 1 are handled as B, A, C.
    std::stable_sort(
        allTransformData.begin(), allTransformData.end(),
        [](const TransformData& a, const TransformData& b) { return a.loadOrder < b.loadOrder; });
    SceneChanger* changer = KickStarter::sceneChanger();
    for (RememberTransform* remember : ConstantID::GetComponents<RememberTransform>(scene)) {
        // Only objects that save their scene presence can be removed here; the others stay even
        // without a record.
        if (!remember->saveScenePresence) continue;
        const TransformData* last = nullptr;
        for (const TransformData& data : allTransformData) {
            // If an ID occurs more than once, the last record after sorting decides. A record
            // marked savePrevented counts as absence, just like a missing one.
            if (data.objectID == remember->constantID) last = &data;
        }
        if ((!last || last->savePrevented) && changer)
            changer->ScheduleForDeletion(remember->gameObject());
    }

    engine::Host* host = engine::Host::Current();
    std::vector<engine::GameObject*> templates;
    // Templates are loaded at the first object that needs one, and at most once per call. The
    // separate flag is needed because the loaded list may be empty, and testing for that would
    // repeat the search for each missing object.
    bool templatesLoaded = false;
    for (const TransformData& data : allTransformData) {
        RememberTransform* remember = InScene<RememberTransform>(data.objectID, scene);
        // A missing object is remade only if its record asks for it with bringBack and is not
        // marked savePrevented. Otherwise remember stays null and the record has no effect.
        if (!remember && data.bringBack && !data.savePrevented && host) {
            if (!templatesLoaded) {
                templates = LoadTemplates();
                templatesLoaded = true;
            }
            // With linkedPrefabID 500 and objectID 42, the template whose ID is 500 is copied and
            // the copy is then given ID 42. With linkedPrefabID 0, the template must itself have
            // ID 42 and the copy's ID is not set.
            const int wanted = data.linkedPrefabID != 0 ? data.linkedPrefabID : data.objectID;
            engine::GameObject* source = nullptr;
            for (engine::GameObject* candidate : templates) {
                RememberTransform* own = candidate->GetComponent<RememberTransform>();
                if (own && own->constantID == wanted) {
                    source = candidate;
                    break;
                }
            }
            if (!source) {
                QVDebug::LogWarning("Could not find Resources prefab with ID " +
                                    std::to_string(data.objectID) +
                                    " - is it placed in a Resources folder?");
                continue;
            }
            engine::GameObject* made = host->Instantiate(*source);
            made->name = source->name;
            remember = made->GetComponent<RememberTransform>();
            if (remember && data.linkedPrefabID != 0) {
                std::vector<ConstantID*> identities;
                // All ConstantID components on the copy's own object get the saved ID, not only
                // the transform one. Script records are matched by objectID later, so a component
                // left with the template's ID would miss its data.
                remember->gameObject()->GetComponents<ConstantID>(identities);
                for (ConstantID* identity : identities) identity->SetManualID(data.objectID);
            }
        }
        // Applies to objects that were already in the scene as well as to those just made.
        if (remember) remember->LoadTransformData(&data);
    }
}

engine::Routine LevelStorage::UnloadScriptData(std::vector<ScriptData> allScriptData,
                                               engine::Scene* scene) {
    // Holds a Ref and its own copy of the text, because a restore may suspend or destroy other
    // objects while later pairings wait.
    struct Pairing {
        engine::Ref<Remember> component;
        std::string data;
    };
    std::vector<Pairing> pairings;
    for (const ScriptData& record : allScriptData) {
        if (!record.data || record.data->empty()) continue;
        // Components can share an ID, and each is paired with each record of that ID: two
        // components and two records with ID 42 give four pairings. LoadDataCo can therefore be
        // handed text that was saved by a sibling component.
        for (Remember* remember : ConstantID::GetComponents<Remember>(record.objectID, scene)) {
            if (remember->constantID != record.objectID || !remember->isActiveAndEnabled())
                continue;
            pairings.push_back({engine::Ref<Remember>(remember), *record.data});
        }
    }
    // Sorting covers the whole scene, so load order counts across objects and not just within one;
    // ties keep the order of the records. Nothing is awaited between building and sorting, so the
    // components are still alive when LoadOrder is called.
    std::stable_sort(pairings.begin(), pairings.end(), [](const Pairing& a, const Pairing& b) {
        return a.component->LoadOrder() < b.component->LoadOrder();
    });
    for (Pairing& pairing : pairings) {
        // An earlier restore may have removed the object.
        if (!pairing.component) continue;
        // Awaited one at a time, so a component with a lower load order has finished before the
        // next one starts.
        co_await pairing.component->LoadDataCo(pairing.data);
    }
    const SettingsManager* settings = KickStarter::settingsManager();
    // Comes after the last restore, so that assets the restored components have taken up are
    // already in use when unused ones are unloaded.
    if (settings && settings->autoCallUnloadUnusedAssets) AssetLoader::UnloadAssets();
}

// ---- Persistent objects and players ----

std::vector<ScriptData> LevelStorage::SaveRecords(const std::vector<Remember*>& components,
                                                  bool requireRetainInPrefab) {
    std::vector<ScriptData> records;
    for (Remember* remember : components) {
        // Unlike SaveSceneData, this skips only covered components; inactive ones in the given
        // list are saved too.
        if (CoveredBySceneItem(remember)) continue;
        if (remember->constantID == 0) {
            // An unset ID is checked first, so a component with both problems gives only the ID
            // warning. Components that are refused do not stop the others from being saved.
            WarnUnset(remember->gameObject());
        } else if (requireRetainInPrefab && !remember->retainInPrefab) {
            QVDebug::LogWarning("Could not save GameObject " + remember->gameObject()->name +
                                    " because 'Retain in prefab?' is not checked!",
                                remember->gameObject());
        } else {
            records.emplace_back(remember->constantID, remember->SaveData());
        }
    }
    return records;
}

engine::Routine LevelStorage::LoadRecords(std::vector<Remember*> components,
                                          std::vector<ScriptData> records) {
    // The raw pointers become Refs before the first await, since restoring one component may
    // destroy another in the list. Dead ones are then skipped by the test in the loop.
    std::vector<engine::Ref<Remember>> live(components.begin(), components.end());
    for (const ScriptData& record : records) {
        if (!record.data || record.data->empty()) continue;
        for (const engine::Ref<Remember>& remember : live) {
            // Records are applied in the order they were saved, without regard to LoadOrder, and
            // each goes to all live components with its ID.
            if (!remember || remember->constantID != record.objectID) continue;
            co_await remember->LoadDataCo(*record.data);
        }
    }
    AssetLoader::UnloadAssets();
}

void LevelStorage::SavePersistentData(MainData& mainData) {
    std::vector<Remember*> components;
    if (StateHandler* handler = KickStarter::stateHandler()) {
        components = handler->ConstantIDManager().GetPersistentButNotPlayerComponents<Remember>();
    }
    // Set even when there is no state handler or no component, so an empty list is stored;
    // LoadPersistentData returns early only when the list was never set.
    mainData.persistentScriptData = SaveRecords(components, true);
}

engine::Routine LevelStorage::LoadPersistentData(MainData mainData) {
    if (!mainData.persistentScriptData) co_return;
    std::vector<Remember*> components;
    if (StateHandler* handler = KickStarter::stateHandler()) {
        // The components are gathered afresh with the same query that saving used, because the
        // objects alive now need not be those that were saved.
        components = handler->ConstantIDManager().GetPersistentButNotPlayerComponents<Remember>();
    }
    co_await LoadRecords(std::move(components), *mainData.persistentScriptData);
}

PlayerData* LevelStorage::SavePlayerData(Player* player, PlayerData* playerData) {
    // The pointer passed in is returned in each case, null included. The record stays the caller's
    // and is filled in place.
    if (!player || !playerData) return playerData;
    std::vector<Remember*> components;
    player->gameObject()->GetComponentsInChildren<Remember>(components, true);
    playerData->playerScriptData = SaveRecords(components, true);
    return playerData;
}

// The player data is taken by value, so it stays valid while this coroutine is suspended.
engine::Routine LevelStorage::LoadPlayerData(Player* player, PlayerData playerData) {
    if (!player) co_return;
    std::vector<Remember*> components;
    player->gameObject()->GetComponentsInChildren<Remember>(components, true);
    // Made before the await, because the raw player pointer may no longer be valid once the
    // records are loaded.
    engine::Ref<Player> keep(player);
    co_await LoadRecords(std::move(components), playerData.playerScriptData);
    // Restored parameters show at once, not after the animator's next frame.
    if (!keep) co_return;
    if (engine::Animator* animator = keep->GetAnimator()) animator->Update(0.0f);
}

}  // namespace QV
