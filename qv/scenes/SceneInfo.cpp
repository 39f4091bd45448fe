/*
 * Loads, adds and unloads one scene through the engine's scene manager, and tells whether it is
 * the active one. The settings are read again on each call, so the same object can go by index in
 * one call and by name in the next. Without a host, Scenes gives null and nothing is loaded or
 * unloaded. Add leaves the choice between the immediate and the asynchronous path to the settings.
 */
#include "qv/scenes/SceneInfo.h"

#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "qv/core/KickStarter.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

namespace {

// Missing settings count as addressing by index.
bool ByName() {
    const SettingsManager* settings = KickStarter::settingsManager();
    return settings && settings->referenceScenesInSave == ChooseSceneBy::Name;
}

engine::SceneManager* Scenes() {
    engine::Host* host = engine::Host::Current();
    return host ? &host->scenes() : nullptr;
}

}  // namespace

bool SceneInfo::IsCurrentActive() const {
    engine::SceneManager* scenes = Scenes();
    const engine::Scene* active = scenes ? scenes->GetActiveScene() : nullptr;
    if (!active) return false;
    return ByName() ? filename == active->name : buildIndex == active->buildIndex();
}

bool SceneInfo::Open(bool forceReload) {
    return Open(forceReload, engine::LoadSceneMode::Single);
}

bool SceneInfo::Open(bool forceReload, engine::LoadSceneMode mode) {
    const SettingsManager* settings = KickStarter::settingsManager();
    const bool reloadAlways = settings && settings->reloadSceneWhenLoading;
    // The mode plays no part in this test, so adding the active scene a second time is refused
    // too.
    if (!reloadAlways && !forceReload && IsCurrentActive()) return false;
    engine::SceneManager* scenes = Scenes();
    const bool opened = scenes && (OpensByName() ? scenes->LoadScene(filename, mode)
                                                 : scenes->LoadScene(buildIndex, mode));
    if (!opened) {
        engine::Log::Warning("Error when opening scene " +
                             (OpensByName() ? "'" + filename + "'" : std::to_string(buildIndex)) +
                             ": the scene is not in the build list");
    }
    return opened;
}

// A scene known only by its name (not in the build list, so with no index) is asked for by
// that name, which the refusal then names.
bool SceneInfo::OpensByName() const {
    // With index -1 and filename "Attic" the name is used even if the settings choose the index;
    // with index 3 it is not.
    return ByName() || (buildIndex < 0 && !filename.empty());
}

// Unlike Open, this does not test for the active scene and logs nothing on failure; without a host
// the result is null.
std::shared_ptr<engine::AsyncOperation> SceneInfo::OpenAsync(engine::LoadSceneMode mode) {
    engine::SceneManager* scenes = Scenes();
    if (!scenes) return nullptr;
    return OpensByName() ? scenes->LoadSceneAsync(filename, mode)
                         : scenes->LoadSceneAsync(buildIndex, mode);
}

void SceneInfo::Add() {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (settings && settings->useAsyncLoading) {
        OpenAsync(engine::LoadSceneMode::Additive);
    } else {
        Open(false, engine::LoadSceneMode::Additive);
    }
}

void SceneInfo::Close(bool evenIfCurrent) {
    if (!evenIfCurrent && IsCurrentActive()) return;
    engine::SceneManager* scenes = Scenes();
    if (!scenes) return;
    engine::Scene* scene =
        ByName() ? scenes->GetSceneByName(filename) : scenes->GetSceneByBuildIndex(buildIndex);
    // A scene that is not found is passed over without a warning.
    if (scene) scenes->UnloadScene(scene);
}

}  // namespace QV
