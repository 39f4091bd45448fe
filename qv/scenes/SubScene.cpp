/*
 * Turns a scene opened beside the main one into a dormant companion, and later wakes it as the
 * main scene. A sub-scene is registered with the scene changer by Awake, when a designer placed
 * it, or by Initialise, when a MultiSceneChecker hands over its scene; MakeMain and OnDestroy take
 * it off again. Initialise keeps references to the locator and camera it switches off, because
 * MakeMain has to switch those same objects back on.
 */
#include "qv/scenes/SubScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "qv/cameras/MainCamera.h"
#include "qv/characters/Player.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/scenes/MultiSceneChecker.h"
#include "qv/scenes/SceneChanger.h"
#include "qv/scenes/SceneSettings.h"
#include "qv/settings/SettingsManager.h"
#include "qv/variables/LocalVariables.h"

namespace QV {

namespace {

// The first component of a kind in one scene, switched off ones included.
template <class T>
T* FirstInScene(engine::Scene* scene) {
    if (!scene) return nullptr;
    // Roots are tried in order and the search stops at the first hit, so further components of the
    // kind are not seen.
    for (const auto& root : scene->roots()) {
        if (T* found = root->GetComponentInChildren<T>(true)) return found;
    }
    return nullptr;
}

bool IsLoadingScene(const engine::Scene* scene) {
    const SettingsManager* settings = KickStarter::settingsManager();
    // With the loading screen turned off no scene counts as the loading scene, whatever name or
    // index is still stored.
    if (!settings || !settings->useLoadingScreen || !scene) return false;
    return settings->loadingSceneIs == ChooseSceneBy::Name ? scene->name == settings->loadingSceneName
                                                           : scene->buildIndex() == settings->loadingScene;
}

}  // namespace

QV::LocalVariables* SubScene::LocalVariables() const { return localVariables.get(); }
QV::SceneSettings* SubScene::SceneSettings() const { return sceneSettings.get(); }

void SubScene::Awake() {
    if (!selfInitialise) return;
    SceneChanger* changer = KickStarter::sceneChanger();
    if (!changer) return;
    const engine::Scene* scene = gameObject()->scene();
    if (!scene) return;
    sceneIndex = scene->buildIndex();
    sceneName = scene->name;
    // The index and name are already recorded at this point; a loading scene is only kept out of
    // the changer's register.
    if (IsLoadingScene(scene)) return;
    changer->RegisterSubScene(this);
}

void SubScene::OnDestroy() {
    if (SceneChanger* changer = KickStarter::sceneChanger()) changer->UnregisterSubScene(this);
}

void SubScene::Initialise(MultiSceneChecker* multiSceneChecker) {
    if (!multiSceneChecker) return;
    engine::GameObject* engineObject = multiSceneChecker->gameObject();
    engine::Scene* scene = engineObject->scene();
    kickStarter = multiSceneChecker->GetComponent<QV::KickStarter>();
    if (scene) {
        sceneIndex = scene->buildIndex();
        sceneName = scene->name;
    }
    // Without a scene the index keeps its earlier value, so a fresh component is named "SubScene
    // -1".
    gameObject()->name = "SubScene " + std::to_string(sceneIndex);
    localVariables = multiSceneChecker->GetComponent<QV::LocalVariables>();
    sceneSettings = multiSceneChecker->GetComponent<QV::SceneSettings>();
    engine::Host* host = engine::Host::Current();
    // Only a root object can be moved between scenes, hence the test for a parent. Once moved,
    // this object belongs to the added scene and is unloaded with it.
    if (host && scene && !gameObject()->parent()) host->scenes().MoveGameObjectToScene(gameObject(), scene);
    engineObject->SetActive(false);

    // The engine object is already off here, so the search has to include inactive objects or it
    // could miss a camera beneath it.
    if (MainCamera* camera = FirstInScene<MainCamera>(scene)) {
        mainCamera = camera;
        camera->gameObject()->SetActive(false);
    }
    if (Player* player = FirstInScene<Player>(scene)) player->gameObject()->SetActive(false);

    // The clash is only reported; the scene is still registered below.
    if (QV::SceneSettings* settings = sceneSettings.get(); settings && settings->OverridesCameraPerspective()) {
        QVDebug::LogError("The added scene (" + sceneName + ", " + std::to_string(sceneIndex) +
                              ") overrides the default camera perspective - this feature should not be used "
                              "in conjunction with multiple-open scenes.",
                          this);
    }
    SceneChanger* changer = KickStarter::sceneChanger();
    if (!changer) {
        QVDebug::LogWarning("Cannot register " + sceneName +
                                " as a sub-scene - no SceneChanger component was found. Is the main scene "
                                "an QV scene?",
                            this);
        return;
    }
    changer->RegisterSubScene(this);
}

void SubScene::MakeMain() {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (MainCamera* camera = mainCamera.get()) {
        camera->gameObject()->SetActive(true);
        // The overlay is asked for only once the camera's object is active again, and lasts four
        // frames.
        if (settings && settings->blackOutWhenInitialising) camera->ForceOverlayForFrames(4);
    }
    if (QV::KickStarter* locator = kickStarter.get()) {
        locator->gameObject()->SetActive(true);
        KickStarter::SetGameEngine(locator->gameObject());
        if (MainCamera* camera = mainCamera.get()) KickStarter::mainCamera(camera);
    }
    if (SceneChanger* changer = KickStarter::sceneChanger()) changer->UnregisterSubScene(this);
    // Destruction comes last because the steps above still use this component's references.
    if (engine::Host* host = engine::Host::Current()) host->Destroy(gameObject());
}

}  // namespace QV
