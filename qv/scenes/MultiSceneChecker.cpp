/*
 * Sorts a newly created scene into main scene or sub-scene and starts the main one. Awake makes
 * that choice and sets runStart only when the manager assets are all assigned. Start or Update, as
 * callStartupProcess says, then calls RunStartProcess, which uses up runStart and asks the save
 * system to initialise the scene. A checker in an extra scene passes itself to a new SubScene and
 * never sets the flag.
 */
#include "qv/scenes/MultiSceneChecker.h"

#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/References.h"
#include "qv/core/Resource.h"
#include "qv/core/StateHandler.h"
#include "qv/save/SaveSystem.h"
#include "qv/scenes/SubScene.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

MultiSceneChecker* MultiSceneChecker::GetSceneInstance(const engine::Scene* scene) {
    for (MultiSceneChecker* checker : engine::FindAll<MultiSceneChecker>()) {
        if (checker->gameObject()->scene() == scene) return checker;
    }
    return nullptr;
}

bool MultiSceneChecker::InActiveScene() const {
    engine::Host* host = engine::Host::Current();
    if (!host) return false;
    const engine::Scene* scene = gameObject()->scene();
    // Objects in the persistent scene count as part of the main scene, although that scene is not
    // the active one.
    return scene && (scene == host->scenes().GetActiveScene() || scene->IsPersistent());
}

void MultiSceneChecker::Awake() {
    engine::Host* host = engine::Host::Current();
    if (!InActiveScene()) {
        // Opened beside the main scene: it lives on as a sub-scene.
        if (!host) return;
        engine::GameObject* holder = host->CreateGameObject("SubScene");
        if (engine::Scene* scene = gameObject()->scene()) {
            // The holder goes into the checker's own scene, so that it belongs to the scene it
            // stands for and not to the main one.
            host->scenes().MoveGameObjectToScene(holder, scene);
        }
        holder->AddComponent<SubScene>()->Initialise(this);
        return;
    }
    // A missing manager leaves runStart unset, so the start process is held back as well as the
    // locator.
    if (TestManagerPresence()) {
        if (KickStarter* kickStarter = GetComponent<KickStarter>()) kickStarter->Initialise();
        runStart = true;
    }
}

bool MultiSceneChecker::TestManagerPresence() {
    References* references = Resource::References();
    if (!references) {
        QVDebug::LogError("No References object found. Please set one using the main Quelvane window");
        return false;
    }
    // All gaps are gathered before reporting, so one message names them together, such as "Scene,
    // Menu".
    std::vector<std::string> missing;
    if (!references->sceneManager) missing.push_back("Scene");
    if (!references->settingsManager) missing.push_back("Settings");
    if (!references->actionsManager) missing.push_back("Actions");
    if (!references->variablesManager) missing.push_back("Variables");
    if (!references->inventoryManager) missing.push_back("Inventory");
    if (!references->speechManager) missing.push_back("Speech");
    if (!references->cursorManager) missing.push_back("Cursor");
    if (!references->menuManager) missing.push_back("Menu");
    if (missing.empty()) return true;
    std::string list;
    for (size_t i = 0; i < missing.size(); ++i) {
        if (i > 0) list += ", ";
        list += missing[i];
    }
    QVDebug::LogError("Unassigned QV Manager(s): " + list +
                      " - all Managers must be assigned in the QV Game Editor window for QV to initialise");
    return false;
}

void MultiSceneChecker::OnEnable() {
    if (!InActiveScene()) return;
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Register(GetComponent<KickStarter>());
}

void MultiSceneChecker::OnDisable() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Unregister(GetComponent<KickStarter>());
}

void MultiSceneChecker::Start() {
    if (callStartupProcess == CallStartupProcess::Start) RunStartProcess();
}

void MultiSceneChecker::Update() {
    if (callStartupProcess == CallStartupProcess::FirstFrameUpdate) RunStartProcess();
}

void MultiSceneChecker::RunStartProcess() {
    if (!runStart) return;
    // Cleared before the checks below, so a start that is turned down is not tried again. Update
    // calls this method every frame in FirstFrameUpdate mode and relies on the flag to run it
    // once.
    runStart = false;
    SettingsManager* settings = KickStarter::settingsManager();
    SaveSystem* save = KickStarter::saveSystem();
    if (!InActiveScene() || !settings || !save) return;
    // The loading scene is only a stop on the way, so the normal start is left to the scene that
    // follows.
    if (settings->IsInLoadingScene()) {
        QVDebug::Log("Bypassing regular QV startup because the current scene is the 'Loading' scene.");
        return;
    }
    save->InitAfterLoad(-1);
}

}  // namespace QV
