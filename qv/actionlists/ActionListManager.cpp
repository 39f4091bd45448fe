#include "qv/actionlists/Cutscene.h"
#include "qv/scenes/SceneSettings.h"
#include "qv/actionlists/ActionListManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Scene.h"
#include "qv/actionlists/ActionList.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/ActionListAssetManager.h"
#include "qv/actionlists/RuntimeActionList.h"
#include "qv/cameras/MainCamera.h"
#include "qv/characters/Player.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/StateHandler.h"
#include "qv/save/SaveSystem.h"
#include "qv/scenes/SceneChanger.h"
#include "qv/settings/SettingsManager.h"
#include "qv/speech/Sound.h"
#include "qv/variables/GlobalVariables.h"
#include "qv/variables/LocalVariables.h"

namespace QV {

namespace {

bool HoldsAction(const ActionList* list, const Action* action) {
    return action && list && list->IndexOf(action) >= 0;
}

}  // namespace

ActionListManager::ActionListManager() = default;
ActionListManager::~ActionListManager() = default;

void ActionListManager::OnEnable() {
    endListConnection_ = EventManager::OnEndActionList.Subscribe(
        [this](ActionList*, ActionListAsset*, bool) { OnEndActionList(); });
    enterStateConnection_ =
        EventManager::OnEnterGameState.Subscribe([this](GameState s) { OnEnterGameState(s); });
    turnOffConnection_ = EventManager::OnManuallyTurnQVOff.Subscribe([this]() { KillAllLists(); });
}

void ActionListManager::OnDisable() {
    endListConnection_ = engine::ScopedConnection();
    enterStateConnection_ = engine::ScopedConnection();
    turnOffConnection_ = engine::ScopedConnection();
}

// ---- Records ----

void ActionListManager::AddToList(ActionList* list, bool addToSkipQueue, int startIndex) {
    std::erase_if(activeLists, [list](const ActiveList& r) { return r.IsFor(list); });
    const bool queued = CanAddToSkipQueue(list, addToSkipQueue);
    activeLists.emplace_back(list, queued, startIndex);
}

bool ActionListManager::CanAddToSkipQueue(ActionList* list, bool wanted) {
    if (!list || !list->IsSkippable()) return false;
    if (HasSkipQueue()) return wanted;
    // The first skippable list opens the queue, and the player it started with is noted so
    // that a skip can bring that player back.
    if (Player* player = KickStarter::player()) {
        playerIDOnStartQueue = player->ID();
        noPlayerOnStartQueue = false;
    } else {
        noPlayerOnStartQueue = true;
    }
    return true;
}

bool ActionListManager::HasSkipQueue() const {
    for (const ActiveList& r : activeLists) {
        if (r.IsRunning() && r.inSkipQueue) return true;
    }
    if (ActionListAssetManager* assets = KickStarter::actionListAssetManager()) {
        for (const ActiveList& r : assets->activeLists) {
            if (r.IsRunning() && r.inSkipQueue) return true;
        }
    }
    return false;
}

bool ActionListManager::IsListRunning(const ActionList* list) const {
    if (dynamic_cast<const RuntimeActionList*>(list)) {
        ActionListAssetManager* assets = KickStarter::actionListAssetManager();
        return assets && assets->IsListRunning(list);
    }
    return list && HasRunningRecord(activeLists, list, list->RecordHint());
}

bool ActionListManager::IsListRegistered(const ActionList* list) const {
    if (dynamic_cast<const RuntimeActionList*>(list)) {
        ActionListAssetManager* assets = KickStarter::actionListAssetManager();
        return assets && assets->IsListRegistered(list);
    }
    for (const ActiveList& r : activeLists) {
        if (r.IsFor(list)) return true;
    }
    return false;
}

void ActionListManager::EndList(ActionList* list) {
    for (ActiveList& r : activeLists) {
        if (!r.IsFor(list)) continue;
        r.Reset(false);
        if (r.GetConversationOnEnd()) {
            ResetSkipVars(false);
            r.RunConversation();
        }
        return;
    }
}

// ---- Queries ----

bool ActionListManager::IsGameplayBlocked(Action* actionToIgnore, bool showSaveDebug) const {
    for (const ActiveList& r : activeLists) {
        if (!r.IsRunning() || r.actionList->actionListType != ActionListType::PauseGameplay) continue;
        if (HoldsAction(r.actionList.get(), actionToIgnore)) continue;
        if (showSaveDebug) {
            QVDebug::LogWarning("Cannot save at this time - the ActionList '" +
                                r.actionList->gameObject()->name + "' is blocking gameplay.");
        }
        return true;
    }
    if (ActionListAssetManager* assets = KickStarter::actionListAssetManager()) {
        for (const ActiveList& r : assets->activeLists) {
            if (!r.IsRunning() || r.actionList->actionListType != ActionListType::PauseGameplay)
                continue;
            if (HoldsAction(r.actionList.get(), actionToIgnore)) continue;
            if (showSaveDebug) {
                const std::string name =
                    r.actionListAsset ? r.actionListAsset->name : r.actionList->gameObject()->name;
                QVDebug::LogWarning("Cannot save at this time - the ActionListAsset '" + name +
                                    "' is blocking gameplay.");
            }
            return true;
        }
    }
    return false;
}

bool ActionListManager::IsGameplayBlockedAndUnfrozen() const {
    for (const ActiveList& r : activeLists) {
        if (r.IsRunning() && r.CanUnfreezePauseMenus()) return true;
    }
    if (ActionListAssetManager* assets = KickStarter::actionListAssetManager()) {
        for (const ActiveList& r : assets->activeLists) {
            if (r.IsRunning() && r.CanUnfreezePauseMenus()) return true;
        }
    }
    return false;
}

bool ActionListManager::IsInSkippableCutscene() const {
    if (!IsGameplayBlocked()) return false;
    if (HasSkipQueue()) return true;
    for (const ActiveList& r : activeLists) {
        if (r.IsRunning() && r.actionList->IsSkippable()) return true;
    }
    if (ActionListAssetManager* assets = KickStarter::actionListAssetManager()) {
        for (const ActiveList& r : assets->activeLists) {
            if (r.IsRunning() && r.actionListAsset && r.actionListAsset->IsSkippable()) return true;
        }
    }
    return false;
}

bool ActionListManager::AreAnyListsSkipping() const {
    for (const ActiveList& r : activeLists) {
        if (r.actionList && r.actionList->IsSkipping()) return true;
    }
    if (ActionListAssetManager* assets = KickStarter::actionListAssetManager()) {
        for (const ActiveList& r : assets->activeLists) {
            if (r.actionList && r.actionList->IsSkipping()) return true;
        }
    }
    return false;
}

bool ActionListManager::CanResetSkipVars(const ActionList* list) const {
    if (const auto* runtime = dynamic_cast<const RuntimeActionList*>(list)) {
        if (ActionListAssetManager* assets = KickStarter::actionListAssetManager()) {
            for (const ActiveList& r : assets->activeLists) {
                if (r.IsFor(list) || r.IsFor(runtime->assetSource.get())) return r.CanResetSkipVars();
            }
        }
        return true;
    }
    for (const ActiveList& r : activeLists) {
        if (r.IsFor(list)) return r.CanResetSkipVars();
    }
    return true;
}

void ActionListManager::ResetSkipVars(bool ignoreBlockCheck) {
    if (!ignoreBlockCheck && IsGameplayBlocked()) return;
    ignoreNextConversationSkip = false;
    for (ActiveList& r : activeLists) r.inSkipQueue = false;
    if (ActionListAssetManager* assets = KickStarter::actionListAssetManager()) {
        for (ActiveList& r : assets->activeLists) r.inSkipQueue = false;
    }
    skippableCutsceneSpawnedObjects.clear();
    GlobalVariables::BackupAll();
    if (LocalVariables* locals = KickStarter::localVariables()) locals->BackupAllValues();
}

void ActionListManager::AssignResumeIndices(const ActionList* list, const std::vector<int>& indices) {
    for (ActiveList& r : activeLists) {
        if (r.IsFor(list)) r.SetResumeIndices(indices);
    }
}

void ActionListManager::Resume(ActionList* list, bool rerunPausedActions) {
    if (IsListRunning(list)) return;
    for (ActiveList& r : activeLists) {
        if (r.IsFor(list)) {
            r.Resume(nullptr, rerunPausedActions);
            return;
        }
    }
    if (list) list->Interact();
}

// ---- Ending ----

void ActionListManager::KillAllLists() {
    // Resetting may end lists whose handlers touch the records: work on stable indices.
    for (std::size_t i = 0; i < activeLists.size(); ++i) activeLists[i].Reset(true);
    if (ActionListAssetManager* assets = KickStarter::actionListAssetManager()) {
        for (std::size_t i = 0; i < assets->activeLists.size(); ++i) assets->activeLists[i].Reset(true);
    }
}

void ActionListManager::KillAll() {
    if (ActionListManager* manager = KickStarter::actionListManager()) manager->KillAllLists();
}

template <class Pred>
void ActionListManager::KillScene(Pred inScene) {
    for (std::size_t i = 0; i < activeLists.size(); ++i) {
        ActionList* list = activeLists[i].actionList.get();
        if (list && inScene(list->gameObject()->scene())) activeLists[i].Reset(true);
    }
}

void ActionListManager::KillAllFromScene(int sceneIndex) {
    KillScene([sceneIndex](engine::Scene* s) { return s && s->buildIndex() == sceneIndex; });
}

void ActionListManager::KillAllFromScene(const std::string& sceneName) {
    KillScene([&sceneName](engine::Scene* s) { return s && s->name == sceneName; });
}

void ActionListManager::RegisterCutsceneSpawnedObject(engine::GameObject* object) {
    if (!object || !IsInSkippableCutscene()) return;
    for (const auto& known : skippableCutsceneSpawnedObjects) {
        if (known.get() == object) return;
    }
    skippableCutsceneSpawnedObjects.emplace_back(object);
}

void ActionListManager::PurgeLists() {
    bool autosaveDue = false;
    for (std::size_t i = 0; i < activeLists.size();) {
        if (activeLists[i].IsNecessary()) {
            ++i;
            continue;
        }
        if (ActionList* list = activeLists[i].actionList.get(); list && list->autosaveAfter) {
            autosaveDue = !saveAfterCutscene;
        }
        activeLists.erase(activeLists.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (ActionListAssetManager* assets = KickStarter::actionListAssetManager()) assets->PurgeLists();
    if (!autosaveDue) return;
    if (IsGameplayBlocked()) {
        saveAfterCutscene = true;
    } else if (SaveSystem* save = KickStarter::saveSystem()) {
        save->SaveAutoSave();
    }
}

// ---- Events ----

void ActionListManager::OnEndActionList() {
    if (!IsGameplayBlocked()) ResetSkipVars(false);
    PurgeLists();
    if (StateHandler* state = KickStarter::stateHandler()) RunVarChange(state->gameState());
}

void ActionListManager::OnEnterGameState(GameState state) {
    if (state == GameState::Normal && saveAfterCutscene) {
        saveAfterCutscene = false;
        if (SaveSystem* save = KickStarter::saveSystem()) save->SaveAutoSave();
    }
    RunVarChange(state);
}

void ActionListManager::RunVarChange(GameState state) {
    if (!playCutsceneOnVarChange) return;
    if (state != GameState::Normal && state != GameState::DialogOptions) return;
    playCutsceneOnVarChange = false;
    SceneSettings* scene = KickStarter::sceneSettings();
    if (!scene) return;
    if (scene->actionListSource == ActionListSource::InScene) {
        if (Cutscene* list = scene->cutsceneOnVarChange.get()) list->Interact();
    } else if (scene->actionListSource == ActionListSource::AssetFile) {
        if (ActionListAsset* asset = scene->actionListAssetOnVarChange.get()) asset->Interact();
    }
}

// ---- The cutscene skip ----

void ActionListManager::EndCutscene() {
    if (endCutsceneCo != 0) StopRoutine(endCutsceneCo);
    endCutsceneCo = StartRoutine(EndCutsceneCo());
}

engine::Routine ActionListManager::EndCutsceneCo() {
    if (!IsInSkippableCutscene()) co_return;
    SettingsManager* settings = KickStarter::settingsManager();
    const bool blackOut = settings && settings->blackOutWhenSkipping;
    if (blackOut) {
        if (MainCamera* camera = KickStarter::mainCamera()) camera->ForceOverlayForFrames(400);
    }
    EventManager::Call_OnSkipCutscene();
    // Effects of the skipped scenes stop; music and loops play on.
    if (StateHandler* handler = KickStarter::stateHandler()) {
        for (Sound* sound : handler->Sounds()) {
            const engine::AudioSource* source = sound->audioSource();
            if (source && sound->soundType != SoundType::Music && !source->loop) sound->Stop();
        }
    }

    if (SceneChanger* changer = KickStarter::sceneChanger()) {
        for (const auto& spawned : skippableCutsceneSpawnedObjects) {
            if (spawned) changer->ScheduleForDeletion(spawned.get());
        }
    }
    skippableCutsceneSpawnedObjects.clear();

    // Skippable lists that were not queued are killed; the queued ones and those that cannot
    // be skipped are asked to skip (a record outside the queue does nothing).
    std::vector<engine::Ref<ActionList>> toSkip;
    std::vector<engine::Ref<ActionListAsset>> toSkipAssets;
    auto split = [&](std::vector<ActiveList>& records, bool assets) {
        for (std::size_t i = 0; i < records.size(); ++i) {
            ActiveList& r = records[i];
            const bool skippable = r.actionList && r.actionList->IsSkippable();
            if (r.inSkipQueue || !skippable) {
                if (assets) {
                    toSkipAssets.emplace_back(r.actionListAsset.get());
                } else {
                    toSkip.emplace_back(r.actionList.get());
                }
            } else {
                r.Reset(true);
            }
        }
    };
    split(activeLists, false);
    ActionListAssetManager* assets = KickStarter::actionListAssetManager();
    if (assets) split(assets->activeLists, true);

    for (const auto& list : toSkip) {
        for (ActiveList& r : activeLists) {
            if (r.IsFor(list.get())) {
                r.Skip();
                break;
            }
        }
        while (AreAnyListsSkipping()) co_await engine::WaitForNextFrame{};
    }
    for (const auto& asset : toSkipAssets) {
        if (!assets) break;
        for (ActiveList& r : assets->activeLists) {
            if (r.IsFor(asset.get()) && r.inSkipQueue) {
                r.Skip();
                break;
            }
        }
        while (AreAnyListsSkipping()) co_await engine::WaitForNextFrame{};
    }

    if (blackOut) {
        if (MainCamera* camera = KickStarter::mainCamera()) camera->ForceOverlayForFrames(0);
    }
    endCutsceneCo = 0;
}

// ---- Saves ----

std::string ActionListManager::GetSaveData(SubScene* subScene) {
    PurgeLists();
    std::string text;
    for (std::size_t i = 0; i < activeLists.size(); ++i) {
        if (i > 0) text += "|";
        text += activeLists[i].GetSaveData(subScene);
    }
    return text;
}

void ActionListManager::LoadData(const std::string& text, SubScene* subScene) {
    playCutsceneOnVarChange = false;
    saveAfterCutscene = false;
    if (!subScene) activeLists.clear();
    if (text.empty()) return;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find('|', start);
        ActiveList record;
        record.LoadData(text.substr(start, at - start), subScene);
        if (at == std::string::npos) return;
        start = at + 1;
    }
}

std::string ActionListManager::DrawStatus() const {
    std::string text = "ActionLists running:";
    for (const ActiveList& r : activeLists) {
        const std::string line = r.ShowGUI();
        if (!line.empty()) text += "\n" + line;
    }
    return text;
}

}  // namespace QV
