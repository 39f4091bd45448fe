/*
 * Moves the game from scene to scene, holds one preloaded scene, and tracks the sub-scenes open
 * beside the main one. ChangeScene checks the request, scraps a preload of another scene, does the
 * exit work and starts one of three routines: by way of a loading scene, directly, or in the
 * background. These share isLoading, which turns away a second switch until the target arrives or
 * its load fails to start. Sub-scenes are registered, looked up, stored and reopened by build
 * index or by name, as the settings choose.
 */
#include "qv/scenes/SceneChanger.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Transform.h"
#include "engine/gui/GUILayout.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Waits.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "qv/actionlists/ActionList.h"
#include "qv/actionlists/ActionListManager.h"
#include "qv/cameras/MainCamera.h"
#include "qv/characters/Marker.h"
#include "qv/characters/Player.h"
#include "qv/control/PlayerInput.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/QuelGame.h"
#include "qv/core/StateHandler.h"
#include "qv/inventory/RuntimeInventory.h"
#include "qv/menus/LoadingMenuDisabler.h"
#include "qv/menus/PlayerMenus.h"
#include "qv/save/LevelStorage.h"
#include "qv/save/MainData.h"
#include "qv/save/PlayerData.h"
#include "qv/save/SaveSystem.h"
#include "qv/scenes/MultiSceneChecker.h"
#include "qv/scenes/SceneSettings.h"
#include "qv/scenes/SubScene.h"
#include "qv/settings/SettingsManager.h"
#include "qv/speech/Dialog.h"
#include "qv/speech/Sound.h"

namespace QV {

namespace {

engine::SceneManager* Scenes() {
    engine::Host* host = engine::Host::Current();
    return host ? &host->scenes() : nullptr;
}

bool ByName() {
    const SettingsManager* settings = KickStarter::settingsManager();
    // Without settings the answer is false, so scenes are then told apart by build index.
    return settings && settings->referenceScenesInSave == ChooseSceneBy::Name;
}

bool Matches(const SceneInfo& info, const engine::Scene* scene) {
    if (!scene) return false;
    return ByName() ? info.filename == scene->name : info.buildIndex == scene->buildIndex();
}

// A background load holds just below 0.9 until it may activate; the host's arithmetic can
// land a hair under 0.9f, so the hold is recognised with a small margin.
bool IsHeld(const engine::AsyncOperation& operation) {
    // A finished load counts as held too, so a loop waiting on this also ends for a load that went
    // straight through.
    return operation.isDone() || operation.progress() >= 0.9f - 0.0001f;
}

}  // namespace

// ---- Identity and lookup ----

engine::Scene* SceneChanger::CurrentScene() {
    engine::SceneManager* scenes = Scenes();
    return scenes ? scenes->GetActiveScene() : nullptr;
}

int SceneChanger::CurrentSceneIndex() {
    const engine::Scene* scene = CurrentScene();
    // The -1 for no active scene cannot equal a requested index, because ChangeScene refuses
    // negative ones first.
    return scene ? scene->buildIndex() : -1;
}

std::string SceneChanger::CurrentSceneName() {
    const engine::Scene* scene = CurrentScene();
    return scene ? scene->name : std::string();
}

void SceneChanger::PopulateBuildSceneData() {
    buildScenes.clear();
    engine::SceneManager* scenes = Scenes();
    const int count = scenes ? scenes->sceneCountInBuildSettings() : 0;
    for (int i = 0; i < count; ++i) {
        std::string name = scenes->GetSceneNameByBuildIndex(i);
        // Keep the bare name: no folder, no extension.
        if (const size_t slash = name.find_last_of("/\\"); slash != std::string::npos)
            name.erase(0, slash + 1);
        // The folder has gone by now, so a dot in a folder name cannot cut the scene name short:
        // "Old.art/Dock.scene" is already "Dock.scene" and becomes "Dock".
        if (const size_t dot = name.rfind('.'); dot != std::string::npos) name.erase(dot);
        // The entry keeps its own build index. Skipping a nameless scene leaves a gap and does not
        // renumber the later ones, so lookups must compare buildIndex and not the position in the
        // list.
        if (!name.empty()) buildScenes.emplace_back(i, name);
    }
    // With no scenes in the build list, one nameless entry lets a lookup of index 0 still succeed.
    if (count == 0) buildScenes.emplace_back(0, "");
}

// The list has to be filled here before anything is looked up, because GetSceneInfo and
// NameToIndex search buildScenes and never ask the engine.
void SceneChanger::OnInitPersistentEngine() {
    preloadSceneIndex = -1;
    previousGlobalSceneIndex = -1;
    preloadSceneName.clear();
    previousGlobalSceneName.clear();
    PopulateBuildSceneData();
}

// The pointer leads into buildScenes and goes stale when PopulateBuildSceneData rebuilds the list.
// Code that needs the scene over several frames must copy it, as the routines do by taking a
// SceneInfo by value.
const SceneInfo* SceneChanger::GetSceneInfo(int sceneIndex) const {
    for (const SceneInfo& info : buildScenes) {
        if (info.buildIndex == sceneIndex) return &info;
    }
    QVDebug::LogWarning("The scene with build index " + std::to_string(sceneIndex) +
                        " was not found in the Build settings.");
    return nullptr;
}

// Gives the caller its own copy. A name outside the build list yields null and a warning when the
// build list is required, and otherwise an entry with index -1 that is known by name alone.
std::unique_ptr<SceneInfo> SceneChanger::GetSceneInfo(const std::string& sceneName,
                                                      bool requireInBuildSettings) const {
    for (const SceneInfo& info : buildScenes) {
        if (info.filename == sceneName) return std::make_unique<SceneInfo>(info);
    }
    if (requireInBuildSettings) {
        QVDebug::LogWarning("The scene named '" + sceneName +
                            "' was not found in the Build settings.");
        return nullptr;
    }
    return std::make_unique<SceneInfo>(-1, sceneName, false);
}

int SceneChanger::NameToIndex(const std::string& sceneName) const {
    const std::string name = QuelGame::ConvertTokens(sceneName);
    for (const SceneInfo& info : buildScenes) {
        if (info.filename == name) return info.buildIndex;
    }
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!(settings && settings->loadScenesFromAssetKeys && ByName())) {
        QVDebug::LogWarning("The scene named '" + name + "' was not found in the Build settings.");
    }
    // An unknown name gives the same value as the first build scene. The warning is the only sign
    // of it, and it is held back when scenes are loaded by name from asset keys.
    return 0;
}

std::string SceneChanger::IndexToName(int sceneIndex) const {
    const SceneInfo* info = GetSceneInfo(sceneIndex);
    return info ? info->filename : std::string();
}

// ---- Switching ----

void SceneChanger::ScrapPreload() {
    // The routine is stopped before the fields are cleared, since it would fill them again if it
    // ran on.
    if (preloadCoroutine != 0) {
        StopRoutine(preloadCoroutine);
        preloadCoroutine = 0;
    }
    // Abandoned, never activated: releasing the hold would open the wrong scene.
    if (preloadAsync) preloadAsync->Cancel();
    preloadAsync.reset();
    preloadSceneIndex = -1;
    preloadSceneName.clear();
}

// True means only that a load was started: the routines do their work over later frames and can
// still fail there. False means that no load was started.
bool SceneChanger::ChangeScene(int nextSceneIndex, bool saveRoomData, bool forceReload,
                               bool doOverlay) {
    if (nextSceneIndex < 0) return false;
    if (isLoading) {
        QVDebug::LogWarning(
            "Cannot switch scene while another scene-loading operation is underway.");
        return false;
    }
    if (!forceReload && nextSceneIndex == CurrentSceneIndex()) return false;
    // An index of -1 can mean that nothing is preloaded or that a scene outside the build list is.
    // The name tells these two apart in the second branch.
    if (preloadSceneIndex >= 0 && preloadSceneIndex != nextSceneIndex) {
        QVDebug::LogWarning("Opening scene " + std::to_string(nextSceneIndex) +
                            ", but have preloaded scene " + std::to_string(preloadSceneIndex) +
                            ".  Preloaded data will be scrapped.");
        ScrapPreload();
    } else if (preloadSceneIndex < 0 && !preloadSceneName.empty()) {
        // Preloaded by name: scrapped unless it is this very scene.
        const std::string nextName = IndexToName(nextSceneIndex);
        if (preloadSceneName != nextName) {
            QVDebug::LogWarning("Opening scene '" + nextName + "', but have preloaded scene '" +
                                preloadSceneName + "'.  Preloaded data will be scrapped.");
            ScrapPreload();
        }
    }
    // Listeners hear of the change before the exit work ends the dialogue and empties the
    // sub-scene list, so they still find the scene as it was.
    EventManager::Call_OnBeforeChangeScene(IndexToName(nextSceneIndex));
    const SettingsManager* settings = KickStarter::settingsManager();
    const bool useAsync = settings && settings->useAsyncLoading;
    const bool useLoadingScreen = settings && settings->useLoadingScreen;
    PrepareSceneForExit(!useAsync, saveRoomData, doOverlay);
    const SceneInfo* target = GetSceneInfo(nextSceneIndex);
    if (!target) return false;
    return LoadLevel(*target, useLoadingScreen, useAsync, forceReload, doOverlay);
}

bool SceneChanger::ChangeScene(const std::string& nextSceneName, bool saveRoomData,
                               bool forceReload, bool doOverlay) {
    if (nextSceneName.empty()) return false;
    if (isLoading) {
        QVDebug::LogWarning(
            "Cannot switch scene while another scene-loading operation is underway.");
        return false;
    }
    if (!forceReload && nextSceneName == CurrentSceneName()) return false;
    // A preload counts as this scene only when the names agree. One that has an index but no name
    // cannot be compared and is scrapped.
    const bool preloadedOther = (!preloadSceneName.empty() && preloadSceneName != nextSceneName) ||
                                (preloadSceneName.empty() && preloadSceneIndex >= 0);
    if (preloadedOther) {
        QVDebug::LogWarning(
            "Opening scene '" + nextSceneName + "', but have preloaded scene '" +
            (preloadSceneName.empty() ? std::to_string(preloadSceneIndex) : preloadSceneName) +
            "'.  Preloaded data will be scrapped.");
        ScrapPreload();
    }
    EventManager::Call_OnBeforeChangeScene(nextSceneName);
    const SettingsManager* settings = KickStarter::settingsManager();
    const bool useAsync = settings && settings->useAsyncLoading;
    const bool useLoadingScreen = settings && settings->useLoadingScreen;
    PrepareSceneForExit(!useAsync, saveRoomData, doOverlay);
    std::unique_ptr<SceneInfo> target = GetSceneInfo(nextSceneName, false);
    if (!target) return false;
    return LoadLevel(*target, useLoadingScreen, useAsync, forceReload, doOverlay);
}

bool SceneChanger::LoadLevel(const SceneInfo& target, bool useLoadingScreen, bool useAsyncLoading,
                             bool forceReload, bool doOverlay) {
    // Recorded before any routine starts, while the scene being left is still the active one.
    previousGlobalSceneIndex = CurrentSceneIndex();
    previousGlobalSceneName = CurrentSceneName();
    // The loading scene takes precedence over the other two paths, and forceReload is not passed
    // to it. Without it, a forced reload takes the direct path even when background loading is on,
    // because only that path hands the flag to Open.
    if (useLoadingScreen) return LoadLoadingScreen(target, useAsyncLoading, doOverlay);
    if (!useAsyncLoading || forceReload) return LoadLevelCo(target, forceReload, doOverlay);
    return LoadLevelAsync(target, doOverlay);
}

bool SceneChanger::LoadLoadingScreen(const SceneInfo& target, bool loadAsynchronously,
                                     bool doOverlay) {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!settings) return false;
    if (preloadSceneIndex >= 0 || !preloadSceneName.empty()) {
        QVDebug::LogWarning(
            "Cannot use preloaded scene " +
            (preloadSceneIndex >= 0 ? std::to_string(preloadSceneIndex) : preloadSceneName) +
            " because the loading scene overrides it - discarding preloaded data.");
    }
    ScrapPreload();

    std::unique_ptr<SceneInfo> loadingScene;
    // The loading scene has its own choice between number and name, separate from the setting that
    // ByName reads.
    if (settings->loadingSceneIs == ChooseSceneBy::Number) {
        if (const SceneInfo* info = GetSceneInfo(settings->loadingScene)) {
            loadingScene = std::make_unique<SceneInfo>(*info);
        }
    } else {
        // Unlike a target scene, the loading scene must be in the build list. A miss returns
        // before isLoading is set, so later switches are not blocked.
        loadingScene = GetSceneInfo(settings->loadingSceneName, true);
    }
    if (!loadingScene) return false;
    // The loading-screen routine does not raise this flag itself, so it has to be raised here.
    isLoading = true;
    loadingProgress = 0.0f;
    // OnActiveSceneChanged compares the arriving scene with this one. It must be set before the
    // routine opens the loading scene, or arriving there would count as the end of the switch.
    loadingSceneInUse = std::make_unique<SceneInfo>(*loadingScene);
    StartRoutine(LoadLoadingScreenRoutine(target, *loadingScene, loadAsynchronously, doOverlay));
    return true;
}

bool SceneChanger::LoadLevelCo(const SceneInfo& target, bool forceReload, bool doOverlay) {
    StartRoutine(LoadLevelCoRoutine(target, forceReload, doOverlay));
    return true;
}

bool SceneChanger::LoadLevelAsync(const SceneInfo& target, bool doOverlay) {
    if (target.buildIndex < 0 && target.filename.empty()) return false;
    // An index of -1 never matches, so a preloaded scene outside the build list is recognised by
    // its name.
    const bool isPreloaded =
        preloadAsync && ((preloadSceneIndex >= 0 && preloadSceneIndex == target.buildIndex) ||
                         (!preloadSceneName.empty() && preloadSceneName == target.filename));
    StartRoutine(LoadLevelAsyncRoutine(target, isPreloaded, doOverlay));
    return true;
}

engine::Routine SceneChanger::DelayHandOff(SceneInfo target) {
    // The flag goes up before the event is raised. If it is cleared during the call itself, the
    // loop below is skipped and no frame is lost.
    isAwaitingExternalCallback = true;
    // The callback may come after this component is gone.
    engine::Ref<SceneChanger> self(this);
    // The pointer is to this routine's own copy of the target and is good only while the routine
    // lives. A listener that wants the details later must copy them.
    EventManager::Call_OnDelayChangeScene(&target, [self]() {
        if (SceneChanger* changer = self.get()) changer->ExternalCallback();
    });
    while (isAwaitingExternalCallback) {
        co_await engine::WaitForNextFrame{};
    }
}

engine::Routine SceneChanger::ActivationHandOff(std::string targetName) {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!settings || !settings->manualSceneActivation) co_return;
    // Cleared before the event so that a leftover true cannot release this scene at once, and
    // again after the loop so that it cannot release the next one.
    completeSceneActivation = false;
    EventManager::Call_OnAwaitSceneActivation(targetName);
    while (!completeSceneActivation) {
        co_await engine::WaitForNextFrame{};
    }
    completeSceneActivation = false;
}

engine::Routine SceneChanger::WaitRealtime(float delay) {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (delay <= 0.0f) co_return;
    // Real time is used, so a slowed or stopped game clock does not stretch the wait. A delay of
    // 0.5 begun at 12.0 ends on the first frame at or after 12.5.
    const float until = engine::Time::realtimeSinceStartup() + delay;
    // The setting is read again on each pass, so changing loadingDelay to 0 ends a wait that is
    // already running.
    while (engine::Time::realtimeSinceStartup() < until && settings &&
           settings->loadingDelay > 0.0f) {
        co_await engine::WaitForNextFrame{};
    }
}

void SceneChanger::TakeOverlayScreenshot() {
    // The last frame stays on screen over the switch.
    if (MainCamera* mainCamera = KickStarter::mainCamera()) mainCamera->TakeOverlayScreenshot();
}

engine::Routine SceneChanger::LoadLevelCoRoutine(SceneInfo target, bool forceReload,
                                                 bool doOverlay) {
    isLoading = true;
    co_await engine::WaitForEndOfFrame{};
    co_await DelayHandOff(target);
    // Taken after the hand-off, so the picture shows the scene as it looks just before the switch
    // and not as it was when the switch was asked for.
    if (doOverlay) TakeOverlayScreenshot();
    // On success the flag stays up until the new scene's arrival clears it. After a failed open no
    // scene arrives, and a flag left up would turn away every later ChangeScene.
    if (!target.Open(forceReload)) isLoading = false;
}

engine::Routine SceneChanger::LoadLevelAsyncRoutine(SceneInfo target, bool isPreloaded,
                                                    bool doOverlay) {
    isLoading = true;
    loadingProgress = 0.0f;
    co_await DelayHandOff(target);

    if (isPreloaded && preloadAsync) {
        // This share keeps the operation alive through the loop even if OnInitialiseScene drops
        // preloadAsync meanwhile. It also shows afterwards whether the preload fields still belong
        // to this load or to a newer one.
        std::shared_ptr<engine::AsyncOperation> operation = preloadAsync;
        operation->allowSceneActivation = true;
        while (!operation->isDone()) {
            loadingProgress = operation->progress();
            co_await engine::WaitForNextFrame{};
        }
        loadingProgress = 1.0f;
        // Consumed: nothing is preloaded any more.
        if (preloadAsync == operation) {
            preloadAsync.reset();
            preloadSceneIndex = -1;
            preloadSceneName.clear();
        }
        co_return;
    }

    std::shared_ptr<engine::AsyncOperation> operation =
        target.OpenAsync(engine::LoadSceneMode::Single);
    if (!operation) {
        isLoading = false;
        co_return;
    }
    co_await HoldForActivationCo(operation, target.filename, doOverlay);
    co_await engine::WaitForEndOfFrame{};
    operation->allowSceneActivation = true;
}

// Holds a background load at its loaded point while reporting its progress, then hands the
// activation over; the caller lets the scene activate.
engine::Routine SceneChanger::HoldForActivationCo(std::shared_ptr<engine::AsyncOperation> operation,
                                                  std::string targetName, bool doOverlay) {
    // The hold is set before the first wait. A quick load could otherwise activate before the
    // overlay picture is taken and the listeners have agreed.
    operation->allowSceneActivation = false;
    while (!IsHeld(*operation)) {
        loadingProgress = operation->progress();
        co_await engine::WaitForNextFrame{};
    }
    // A held load reports only about 0.9, so the full value is written here for a progress display
    // to reach its end.
    loadingProgress = 1.0f;
    if (doOverlay) {
        co_await engine::WaitForEndOfFrame{};
        TakeOverlayScreenshot();
    }
    co_await ActivationHandOff(std::move(targetName));
}

engine::Routine SceneChanger::LoadLoadingScreenRoutine(SceneInfo target, SceneInfo loadingScene,
                                                       bool loadAsynchronously, bool doOverlay) {
    loadingScene.Open(false);
    co_await engine::WaitForNextFrame{};

    if (Player* player = KickStarter::player()) {
        // Out of sight while the loading scene shows.
        engine::Transform* t = player->transform();
        t->position(t->position() + engine::Vector3(0.0f, -10000.0f, 0.0f));
    }
    // The leaving scene's menus hide while the loading scene shows.
    if (!engine::FindFirst<LoadingMenuDisabler>(false)) {
        // One is added only when the search finds none, so a loading scene may bring its own.
        if (engine::Host* host = engine::Host::Current()) {
            host->CreateGameObject("LoadingMenuDisabler")->AddComponent<LoadingMenuDisabler>();
        }
    }

    co_await DelayHandOff(target);

    if (!loadAsynchronously) {
        if (!target.Open(false)) {
            // Both marks are taken back. With isLoading left up no further switch could start, and
            // a stale loadingSceneInUse could make a later arrival look like the halfway stop.
            isLoading = false;
            loadingSceneInUse.reset();
        }
        co_return;
    }

    const SettingsManager* settings = KickStarter::settingsManager();
    // The same delay is used twice, before the load begins and again once it is held ready, so a
    // setting of 1.5 adds about 3 seconds in all.
    const float delay = settings ? settings->loadingDelay : 0.0f;
    co_await WaitRealtime(delay);

    std::shared_ptr<engine::AsyncOperation> operation =
        target.OpenAsync(engine::LoadSceneMode::Single);
    if (!operation) {
        isLoading = false;
        loadingSceneInUse.reset();
        co_return;
    }
    co_await HoldForActivationCo(operation, target.filename, doOverlay);
    co_await WaitRealtime(delay);
    operation->allowSceneActivation = true;
}

void SceneChanger::ResetCurrentScene() {
    if (RuntimeInventory* inventory = KickStarter::runtimeInventory()) {
        inventory->SetNull();
        inventory->RemoveRecipes();
    }
    const SettingsManager* settings = KickStarter::settingsManager();
    if (settings && settings->blackOutWhenInitialising) {
        if (MainCamera* mainCamera = KickStarter::mainCamera())
            mainCamera->ForceOverlayForFrames(6);
    }
    if (Player* player = KickStarter::player()) {
        if (engine::Host* host = engine::Host::Current())
            host->DestroyImmediate(player->gameObject());
    }
    if (LevelStorage* storage = KickStarter::levelStorage()) storage->ClearCurrentLevelData();
    // forceReload is needed because ChangeScene refuses the scene that is already open.
    // saveRoomData is off because the exit work would otherwise store the level data again just
    // after it was cleared.
    if (ByName()) {
        ChangeScene(CurrentSceneName(), false, true, false);
    } else {
        ChangeScene(CurrentSceneIndex(), false, true, false);
    }
}

// ---- Preloading ----

void SceneChanger::PreloadScene(int nextSceneIndex) {
    if (nextSceneIndex < 0) return;
    const SettingsManager* settings = KickStarter::settingsManager();
    if (settings && settings->loadScenesFromAssetKeys && ByName()) {
        QVDebug::LogWarning(
            "Scene preloading is not possible while scenes are loaded as keyed assets.");
        return;
    }
    if (nextSceneIndex == preloadSceneIndex) {
        QVDebug::Log("Skipping preload of scene '" + std::to_string(nextSceneIndex) +
                     "' - already preloaded.");
        return;
    }
    // An index that is not in the build list stops here, with the warning that GetSceneInfo logs.
    if (const SceneInfo* target = GetSceneInfo(nextSceneIndex)) PreloadLevelAsync(*target);
}

void SceneChanger::PreloadScene(const std::string& nextSceneName) {
    if (nextSceneName.empty()) return;
    if (nextSceneName == preloadSceneName) {
        QVDebug::Log("Skipping preload of scene '" + nextSceneName + "' - already preloaded.");
        return;
    }
    if (std::unique_ptr<SceneInfo> target = GetSceneInfo(nextSceneName, false))
        PreloadLevelAsync(*target);
}

void SceneChanger::PreloadLevelAsync(const SceneInfo& target) {
    // One preload at a time: an earlier one, running or held, is abandoned.
    ScrapPreload();
    preloadCoroutine = StartRoutine(PreloadRoutine(target));
}

engine::Routine SceneChanger::PreloadRoutine(SceneInfo target) {
    // Waits for a switch under way to finish, so two loads do not compete and loadingProgress
    // reports on one of them at a time.
    while (isLoading) {
        co_await engine::WaitForNextFrame{};
    }
    loadingProgress = 0.0f;
    // Set before the load is ready, so that ChangeScene and PreloadScene can already recognise the
    // scene while it is still loading.
    preloadSceneIndex = target.buildIndex;
    preloadSceneName = target.filename;
    preloadAsync = target.OpenAsync(engine::LoadSceneMode::Single);
    if (!preloadAsync) {
        preloadSceneIndex = -1;
        preloadSceneName.clear();
        preloadCoroutine = 0;
        co_return;
    }
    preloadAsync->allowSceneActivation = false;
    // The pointer is tested on every pass because LoadLevelAsyncRoutine can use up the preload and
    // reset it between two frames.
    while (preloadAsync && !IsHeld(*preloadAsync)) {
        loadingProgress = preloadAsync->progress();
        co_await engine::WaitForNextFrame{};
    }
    loadingProgress = 1.0f;
    EventManager::Call_OnCompleteScenePreload(target.filename);
    // Zero tells OnInitialiseScene that no preload is still at work, and keeps ScrapPreload from
    // stopping a routine that has ended.
    preloadCoroutine = 0;
}

// ---- Progress and hand-offs ----

float SceneChanger::GetLoadingProgress() const {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (settings && settings->useAsyncLoading) return loadingProgress;
    QVDebug::LogWarning(
        "Cannot get the loading progress because asynchronous loading is not enabled in the "
        "Settings Manager.");
    return 0.0f;
}

void SceneChanger::SetTransitionTexture(std::unique_ptr<engine::Texture2D> texture) {
    // The plain reference must be taken before the move below empties the pointer. The holder is
    // the owner, and replacing its texture destroys the earlier one.
    textureOnTransition = texture.get();
    transitionTextureHolder_ = std::move(texture);
}

// Each texture is given out once, and a second call returns null until another is set. The holder
// still owns it, so the caller must not delete it and can use it only until the next
// SetTransitionTexture.
engine::Texture2D* SceneChanger::GetAndResetTransitionTexture() {
    engine::Texture2D* texture = textureOnTransition.get();
    textureOnTransition = nullptr;
    return texture;
}

// ---- Player placement ----

void SceneChanger::SetRelativePosition(Marker* marker) {
    Player* player = KickStarter::player();
    if (!player || !marker) {
        // An offset left from an earlier call is wiped, so GetStartPosition then adds nothing.
        relativePosition = engine::Vector3(0.0f);
        return;
    }
    // With the player at (4, 0, 7) and the marker at (3, 0, 5) the offset is (1, 0, 2). A start
    // point of (10, 0, 10) in the next scene then becomes (11, 0, 12).
    relativePosition = player->transform()->position() - marker->Position();
    if (SceneSettings::IsNative2D()) {
        // The axis that leads out of the plane of play is dropped, so a difference in depth, or in
        // height for a top-down scene, is not carried over.
        relativePosition.z = 0.0f;
    } else if (SceneSettings::IsTopDown()) {
        relativePosition.y = 0.0f;
    }
}

engine::Vector3 SceneChanger::GetStartPosition(const engine::Vector3& playerStartPosition) {
    const engine::Vector3 position = playerStartPosition + relativePosition;
    // The offset is used up here: a second call returns the start position unchanged unless
    // SetRelativePosition has run again.
    relativePosition = engine::Vector3(0.0f);
    return position;
}

// ---- Deferred deletion ----

void SceneChanger::ScheduleForDeletion(engine::GameObject* object) {
    if (!object) return;
    // Every running list on the object and below it is killed, so that its end work runs
    // before the object goes.
    std::vector<ActionList*> lists;
    object->GetComponentsInChildren<ActionList>(lists, true);
    ActionListManager* manager = KickStarter::actionListManager();
    for (ActionList* list : lists) {
        // Idle lists are left alone. Without a manager none is killed, but the object is still
        // deleted.
        if (!manager || !manager->IsListRunning(list)) continue;
        QVDebug::LogWarning("The ActionList '" + list->gameObject()->name +
                                "' is being removed from the scene while running!  Killing it now "
                                "to prevent hanging.",
                            list->gameObject());
        list->Kill();
    }
    // Something else may destroy the object before the frame ends, so the routine gets a Ref and
    // tests it again after its wait.
    StartRoutine(ScheduleForDeletionCoroutine(engine::Ref<engine::GameObject>(object)));
}

engine::Routine SceneChanger::ScheduleForDeletionCoroutine(engine::Ref<engine::GameObject> object) {
    // Waiting for the end of the frame lets code that is still using the object, such as the
    // caller, finish first.
    co_await engine::WaitForEndOfFrame{};
    if (object) {
        if (engine::Host* host = engine::Host::Current()) host->DestroyImmediate(object.get());
    }
}

// ---- Leaving a scene ----

void SceneChanger::PrepareSceneForExit(bool isInstant, bool saveRoomData, bool doOverlay) {
    // Only a direct load is an instant exit. In a background load the old scene stays on show, so
    // the camera is not faded and the player is not halted here.
    if (isInstant) {
        if (!doOverlay) {
            if (MainCamera* mainCamera = KickStarter::mainCamera()) {
                mainCamera->FadeOut(0.0f, true, CameraFadePauseBehaviour::Cancel, nullptr);
            }
        }
        if (Player* player = KickStarter::player()) {
            player->EndPath();
            player->Halt();
        }
    }
    if (Dialog* dialog = KickStarter::dialog()) {
        dialog->KillDialog(true, true, SpeechMenuLimit::All, SpeechMenuType::All, "");
    }
    if (StateHandler* handler = KickStarter::stateHandler()) {
        // A sound may take its object with it, so the list is walked by reference.
        std::vector<engine::Ref<Sound>> sounds;
        for (Sound* sound : handler->Sounds()) sounds.emplace_back(sound);
        for (auto& sound : sounds) {
            if (sound) sound->TryDestroy();
        }
    }
    if (PlayerMenus* menus = KickStarter::playerMenus()) menus->ClearParents();
    // Saving comes before the list of sub-scenes is cleared, because SavePlayerData builds its
    // record of open sub-scenes from that list.
    if (saveRoomData) {
        if (LevelStorage* storage = KickStarter::levelStorage()) storage->StoreAllOpenLevelData();
        if (SaveSystem* save = KickStarter::saveSystem()) {
            save->SaveNonPlayerData(true);
            save->SaveCurrentPlayerData();
        }
    }
    subScenes.clear();
    if (const PlayerInput* input = KickStarter::playerInput()) {
        // Kept for OnInitialiseScene, which puts the simulated cursor back at this spot in the
        // next scene.
        simulatedCursorPositionOnExit = input->GetMousePosition();
    }
}

// ---- Life cycle ----

void SceneChanger::OnEnable() {
    // The handlers hold a bare pointer to this component. Their connections are kept so that
    // OnDisable can cut them before the component goes.
    afterChangeScene_ = EventManager::OnAfterChangeScene.Subscribe(
        [this](LoadingGame loadingGame) { OnAfterChangeScene(loadingGame); });
    if (engine::SceneManager* scenes = Scenes()) {
        activeSceneChanged_ = scenes->activeSceneChanged.Subscribe(
            [this](engine::Scene* oldScene, engine::Scene* newScene) {
                OnActiveSceneChanged(oldScene, newScene);
            });
    }
}

void SceneChanger::OnDisable() {
    afterChangeScene_.Disconnect();
    activeSceneChanged_.Disconnect();
}

// Settles three things when another scene becomes active: whether the switch is over, whether an
// open sub-scene is now the main scene, and whether the old scene is still loaded and must become
// a sub-scene itself.
void SceneChanger::OnActiveSceneChanged(engine::Scene* oldScene, engine::Scene* newScene) {
    // Arriving in the loading scene is only half way: the switch is still under way.
    if (loadingSceneInUse && Matches(*loadingSceneInUse, newScene)) {
        loadingProgress = 0.0f;
    } else {
        isLoading = false;
        loadingSceneInUse.reset();
        loadingProgress = 0.0f;
    }
    // A sub-scene the engine made active becomes the main scene.
    for (const engine::Ref<SubScene>& entry : std::vector<engine::Ref<SubScene>>(subScenes)) {
        // The loop walks a copy of the list, so MakeMain may change subScenes without upsetting
        // it.
        if (SubScene* subScene = entry.get();
            subScene && subScene->gameObject()->scene() == newScene) {
            subScene->MakeMain();
            break;
        }
    }

    engine::SceneManager* scenes = Scenes();
    if (!oldScene || !scenes) return;
    const auto& loaded = scenes->LoadedScenes();
    // A scene that is no longer loaded was replaced and not left open, so there is nothing to
    // keep.
    if (std::find(loaded.begin(), loaded.end(), oldScene) == loaded.end()) return;
    // Sub-scenes are found again by name or by index, so a scene that has neither is not turned
    // into one.
    if (oldScene->name.empty() && oldScene->buildIndex() < 0) return;
    if (!ByName() && !GetSceneInfo(oldScene->buildIndex())) return;
    if (MultiSceneChecker* checker = MultiSceneChecker::GetSceneInstance(oldScene)) {
        // The old scene lives on beside the new one, as a sub-scene.
        engine::Host* host = engine::Host::Current();
        engine::GameObject* holder = host->CreateGameObject("SubScene");
        // The holder moves into the old scene so that it belongs to the scene it stands for.
        scenes->MoveGameObjectToScene(holder, oldScene);
        holder->AddComponent<SubScene>()->Initialise(checker);
    }
}

void SceneChanger::OnAfterChangeScene(LoadingGame) {
    // If the loading scene is the current one, the target is still to come and the flag stays up.
    if (!(loadingSceneInUse && Matches(*loadingSceneInUse, CurrentScene()))) isLoading = false;
    loadingProgress = 0.0f;
    if (StateHandler* handler = KickStarter::stateHandler()) handler->IgnoreNavMeshCollisions();
}

void SceneChanger::OnInitialiseScene() {
    loadingProgress = 0.0f;
    if (const SettingsManager* settings = KickStarter::settingsManager();
        settings && settings->inputMethod == InputMethod::KeyboardOrController &&
        simulatedCursorPositionOnExit.x >= 0.0f) {
        if (PlayerInput* input = KickStarter::playerInput()) {
            input->SetSimulatedCursorPosition(simulatedCursorPositionOnExit);
        }
    }
    // A routine number other than 0 means a preload is still waiting or loading, perhaps one asked
    // for during the switch, so it is left alone. A finished one that was never used is dropped
    // here with its index and name.
    if (preloadCoroutine == 0) {
        if (preloadAsync && !preloadAsync->isDone()) preloadAsync->Cancel();
        preloadAsync.reset();
        preloadSceneIndex = -1;
        preloadSceneName.clear();
    }
}

// ---- Sub-scenes ----

bool SceneChanger::AddSubScene(int sceneIndex) {
    // The main scene and scenes already registered are refused, so neither is opened a second
    // time.
    if (sceneIndex == CurrentSceneIndex() || GetSubScene(sceneIndex)) return false;
    const SceneInfo* info = GetSceneInfo(sceneIndex);
    return info && AddSubScene(*info);
}

// Only scenes of the build list open: names may come from a save file.
bool SceneChanger::AddSubScene(const std::string& sceneName) {
    if (sceneName.empty() || sceneName == CurrentSceneName() || GetSubScene(sceneName))
        return false;
    std::unique_ptr<SceneInfo> info = GetSceneInfo(sceneName, true);
    return info && AddSubScene(*info);
}

bool SceneChanger::AddSubScene(const SceneInfo& info) {
    // A load already asked for registers only when it lands: a second request would open the
    // scene twice.
    engine::SceneManager* scenes = Scenes();
    if (scenes && scenes->IsLoadPending(info.buildIndex)) return false;
    SceneInfo copy(info);
    copy.Add();
    // True means the load was asked for. The scene joins the list later, through RegisterSubScene.
    return true;
}

void SceneChanger::RegisterSubScene(SubScene* subScene) {
    if (!subScene) return;
    const bool byName = ByName();
    for (const engine::Ref<SubScene>& entry : subScenes) {
        const SubScene* other = entry.get();
        if (!other) continue;
        // A sub-scene that is already listed, or that shares its name or index with a listed one,
        // is ignored. Each scene therefore has one entry and its stored data is not brought back
        // twice.
        if (other == subScene) return;
        if (byName ? other->sceneName == subScene->sceneName
                   : other->sceneIndex == subScene->sceneIndex)
            return;
    }
    subScenes.emplace_back(subScene);
    if (SaveSystem* save = KickStarter::saveSystem()) save->SaveNonPlayerData(false);
    if (LevelStorage* storage = KickStarter::levelStorage())
        StartRoutine(storage->ReturnSubSceneData(subScene));
}

void SceneChanger::UnregisterSubScene(SubScene* subScene) {
    if (!subScene) return;
    std::erase_if(subScenes, [subScene](const engine::Ref<SubScene>& entry) {
        // Entries whose sub-scene no longer exists are swept out along with the one asked for.
        return !entry || entry.get() == subScene;
    });
}

SubScene* SceneChanger::GetSubScene(int sceneIndex) const {
    // Every scene outside the build list is given -1 by GetSceneInfo, so a negative index cannot
    // point to one scene.
    if (sceneIndex < 0) return nullptr;
    for (const engine::Ref<SubScene>& entry : subScenes) {
        if (entry && entry->sceneIndex == sceneIndex) return entry.get();
    }
    return nullptr;
}

SubScene* SceneChanger::GetSubScene(const std::string& sceneName) const {
    if (sceneName.empty()) return nullptr;
    for (const engine::Ref<SubScene>& entry : subScenes) {
        if (entry && entry->sceneName == sceneName) return entry.get();
    }
    return nullptr;
}

bool SceneChanger::RemoveScene(int sceneIndex) {
    const SceneInfo* info = GetSceneInfo(sceneIndex);
    // An index missing from the build list still gets an entry, with an empty name, so the removal
    // can go on by index.
    return RemoveScene(info ? *info : SceneInfo(sceneIndex, IndexToName(sceneIndex)),
                       std::to_string(sceneIndex));
}

bool SceneChanger::RemoveScene(const std::string& sceneName) {
    std::unique_ptr<SceneInfo> info = GetSceneInfo(sceneName, false);
    // The result can be used without a null test because the build list is not required here.
    return RemoveScene(*info, sceneName);
}

bool SceneChanger::RemoveScene(const SceneInfo& info, const std::string& shownName) {
    const bool byName = ByName();
    if (ActionListManager* lists = KickStarter::actionListManager()) {
        if (byName) {
            lists->KillAllFromScene(info.filename);
        } else {
            lists->KillAllFromScene(info.buildIndex);
        }
    }
    const bool isActive =
        byName ? info.filename == CurrentSceneName() : info.buildIndex == CurrentSceneIndex();
    if (isActive) {
        // Without a sub-scene there would be no other scene to take over as the active one.
        if (!SubScenesAreOpen()) {
            QVDebug::LogWarning("Cannot remove scene " + shownName +
                                ", as it is the only one open!");
            return false;
        }
        // Stored now, while the scene's objects still exist, because CloseScene unloads them at
        // the end of the frame. OnActiveSceneChanged then makes the sub-scene that takes over the
        // main one.
        if (LevelStorage* storage = KickStarter::levelStorage()) storage->StoreCurrentLevelData();
        StartRoutine(CloseScene(info));
        return true;
    }
    SubScene* subScene = byName ? GetSubScene(info.filename) : GetSubScene(info.buildIndex);
    if (!subScene) return false;
    if (LevelStorage* storage = KickStarter::levelStorage()) storage->StoreSubSceneData(subScene);
    StartRoutine(CloseScene(info));
    // The entry goes at once, although the scene closes only at the end of the frame. The routine
    // works from its own copy of the info and does not need it.
    UnregisterSubScene(subScene);
    return true;
}

engine::Routine SceneChanger::CloseScene(SceneInfo scene) {
    co_await engine::WaitForEndOfFrame{};
    // Even the active one: the engine then activates another open scene.
    scene.Close(true);
}

PlayerData SceneChanger::SavePlayerData(PlayerData playerData) {
    std::string indices;
    std::string names;
    for (const engine::Ref<SubScene>& entry : subScenes) {
        if (!entry) continue;
        // An index is never empty text, so from the second entry on both strings get a bar and
        // stay in step even when a name is empty. Scenes 3 "Dock" and 5 "Attic" give "3|5" and
        // "Dock|Attic".
        if (!indices.empty() || !names.empty()) {
            indices += "|";
            names += "|";
        }
        indices += std::to_string(entry->sceneIndex);
        names += entry->sceneName;
    }
    playerData.openSubScenes = indices;
    playerData.openSubSceneNames = names;
    return playerData;
}

namespace {

// The last ":" piece of each "|" part of a list.
std::vector<std::string> LastPieces(const std::string& text) {
    std::vector<std::string> pieces;
    size_t start = 0;
    // The test includes the end of the text, so a closing bar yields one last empty piece:
    // "a:3|5|" gives "3", "5" and "". The callers skip empty pieces.
    while (start <= text.size()) {
        // When no bar is left, the search result is the largest possible number, and adding 1 to
        // it would wrap to 0 and start the loop over. Limiting it to the text's length ends the
        // loop after the last part.
        const size_t end = std::min(text.find('|', start), text.size());
        const std::string part = text.substr(start, end - start);
        const size_t colon = part.rfind(':');
        pieces.push_back(colon == std::string::npos ? part : part.substr(colon + 1));
        start = end + 1;
    }
    return pieces;
}

}  // namespace

void SceneChanger::LoadPlayerData(const PlayerData& playerData, bool loadSubScenes) {
    const bool byName = ByName();
    // Closing a scene unregisters its sub-scene: work on a copy of the list.
    const std::vector<engine::Ref<SubScene>> open = subScenes;
    for (const engine::Ref<SubScene>& entry : open) {
        if (!entry) continue;
        SceneInfo(entry->sceneIndex, entry->sceneName).Close(false);
    }
    // AddSubScene refuses a scene that is still listed, so entries left here would keep the same
    // scenes from being reopened from the save.
    subScenes.clear();
    if (!loadSubScenes) return;
    if (byName) {
        if (playerData.openSubSceneNames.empty()) return;
        for (const std::string& name : LastPieces(playerData.openSubSceneNames)) {
            // Names go through the build list check in AddSubScene, so an unknown one logs a
            // warning and the rest still open.
            if (!name.empty()) AddSubScene(name);
        }
        return;
    }
    if (playerData.openSubScenes.empty()) return;
    for (const std::string& piece : LastPieces(playerData.openSubScenes)) {
        int index = 0;
        const char* first = piece.data();
        const char* last = piece.data() + piece.size();
        const auto [end, error] = std::from_chars(first, last, index);
        // The whole piece has to be a number that fits. "5x" reads as 5 but stops before the end
        // and is skipped, and a number too large for an int reports an error.
        if (error == std::errc() && end == last && !piece.empty()) AddSubScene(index);
    }
}

void SceneChanger::DrawStatus() {
    if (!SubScenesAreOpen()) return;
    const SceneSettings* settings = KickStarter::sceneSettings();
    // The main scene is read from the object that holds the scene settings and not from the
    // engine's active scene.
    const engine::Scene* active = settings ? settings->gameObject()->scene() : nullptr;
    engine::GUILayout::Label("Active scene: " + (active ? active->name : std::string()));
    std::string names;
    for (const engine::Ref<SubScene>& entry : subScenes) {
        if (!entry) continue;
        if (!names.empty()) names += ", ";
        names += entry->sceneName;
    }
    engine::GUILayout::Label("Sub-scenes: " + names);
}

// ---- Save data ----

void SceneChanger::SaveMainData(MainData& mainData) {
    mainData.previousSceneIndex = previousGlobalSceneIndex;
    mainData.previousSceneName = previousGlobalSceneName;
}

void SceneChanger::LoadMainData(const MainData& mainData) {
    previousGlobalSceneIndex = mainData.previousSceneIndex;
    // Save data that has no previous name is read as an empty one.
    previousGlobalSceneName = mainData.previousSceneName.value_or(std::string());
}

int SceneChanger::GetPreviousSceneIndex(bool forPlayer) const {
    // The shared value follows every switch made here, while the player's value comes from the
    // current player's saved record. Without a save system or a record the answer is -1.
    if (!forPlayer) return previousGlobalSceneIndex;
    SaveSystem* save = KickStarter::saveSystem();
    const PlayerData* record = save ? save->GetPlayerData(save->CurrentPlayerID()) : nullptr;
    return record ? record->previousScene : -1;
}

std::string SceneChanger::GetPreviousSceneName(bool forPlayer) const {
    // Follows the same two sources as GetPreviousSceneIndex, with an empty name in place of -1.
    if (!forPlayer) return previousGlobalSceneName;
    SaveSystem* save = KickStarter::saveSystem();
    const PlayerData* record = save ? save->GetPlayerData(save->CurrentPlayerID()) : nullptr;
    return record ? record->previousSceneName : std::string();
}

}  // namespace QV
