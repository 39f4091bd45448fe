/*
 * Run is called repeatedly and works as a small state machine. The first call goes to Begin, which
 * asks the SceneChanger to add or remove the scene, subscribes to the matching engine event and
 * sets isRunning. Later calls poll awaitingCallback, which the event handler clears, and then drop
 * the listener. If the request cannot be made or the scene is not added, Begin returns zero and no
 * wait starts.
 */
#include "qv/actions/scene/ActionSceneAdd.h"

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/scene/SceneManager.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/Cutscene.h"
#include "qv/actions/scene/SceneTarget.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/scenes/SceneChanger.h"
#include "qv/scenes/SceneSettings.h"
#include "qv/scenes/SubScene.h"

namespace QV {

namespace {

// A notice that never comes must not hold the list for ever.
constexpr int kMaxWaitCalls = 50;

}  // namespace

void ActionSceneAdd::AssignValues(std::vector<ActionParameter>* parameters) {
    sceneNumber = AssignInteger(parameters, sceneNumberParameterID, sceneNumber);
    sceneName = AssignString(parameters, sceneNameParameterID, sceneName);
}

// Accepts null, since callers pass the result of a lookup directly. The scene's actionListSource
// decides which cutscene is used; the other one is not tried as a fallback.
void ActionSceneAdd::PlayStartCutscene(SubScene* subScene) {
    SceneSettings* settings = subScene ? subScene->SceneSettings() : nullptr;
    if (!settings) return;
    if (settings->actionListSource == ActionListSource::AssetFile) {
        if (settings->actionListAssetOnStart) settings->actionListAssetOnStart->Interact();
    } else if (settings->cutsceneOnStart) {
        settings->cutsceneOnStart->Interact();
    }
}

void ActionSceneAdd::StopListening() {
    // Begin subscribes to one event at most, but dropping both spares a check of which it was.
    loaded_.Disconnect();
    unloaded_.Disconnect();
}

float ActionSceneAdd::Run() {
    if (!isRunning) return Begin();
    ++numIterations;
    // Begin sets the count to 0 and each later call raises it first, so 49 calls can ask for
    // another pause and the 50th ends the wait.
    if (awaitingCallback && numIterations < kMaxWaitCalls) return defaultPauseTime;
    // Cleared so that the next Run starts afresh with Begin.
    isRunning = false;
    StopListening();
    return 0.0f;
}

float ActionSceneAdd::Begin() {
    numIterations = 0;
    awaitingCallback = false;
    SceneSettings* current = KickStarter::sceneSettings();
    // Only logged; the scene is still added or removed.
    if (current && current->OverridesCameraPerspective()) {
        QVDebug::LogError(
            "The current scene overrides the default camera perspective - this feature should "
            "not be used in conjunction with multiple-open scenes.");
    }
    const SceneTarget target = SceneTarget::From(chooseSceneBy, sceneNumber, sceneName);
    SceneChanger* changer = KickStarter::sceneChanger();
    if (!target.valid() || !changer) return 0.0f;
    // Kept in a field because the load notice arrives after this function's target is gone, and
    // its warning needs the text.
    targetText_ = target.Text();

    if (sceneAddRemove == SceneAddRemove::Remove) {
        if (target.byName) {
            changer->RemoveScene(target.name);
        } else {
            changer->RemoveScene(target.index);
        }
    } else {
        const bool added =
            target.byName ? changer->AddSubScene(target.name) : changer->AddSubScene(target.index);
        // A scene that was not added brings no load notice to wait for, so the action ends here.
        // The cutscene is replayed only if both flags are set: runCutsceneIfAlreadyOpen has no
        // effect alone.
        if (!added) {
            if (runCutsceneIfAlreadyOpen && runCutsceneOnStart) {
                PlayStartCutscene(target.byName ? changer->GetSubScene(target.name)
                                                : changer->GetSubScene(target.index));
            }
            return 0.0f;
        }
    }

    // Listen only while waiting: an action that ends at once holds no listener.
    if (engine::Host* host = engine::Host::Current()) {
        if (sceneAddRemove == SceneAddRemove::Add) {
            loaded_ = host->scenes().sceneLoaded.Subscribe(
                [this](engine::Scene* scene, engine::LoadSceneMode) { OnSceneLoaded(scene); });
        } else {
            unloaded_ = host->scenes().sceneUnloaded.Subscribe(
                [this](engine::Scene*) { awaitingCallback = false; });
        }
    }
    isRunning = true;
    // Without a host there is no listener to clear this, and the wait ends by the call count.
    awaitingCallback = true;
    return defaultPauseTime;
}

void ActionSceneAdd::OnSceneLoaded(engine::Scene* scene) {
    // Cleared before the search, so the next Run ends the action whether or not a SubScene is
    // found.
    awaitingCallback = false;
    SceneChanger* changer = KickStarter::sceneChanger();
    if (changer) {
        for (const engine::Ref<SubScene>& subScene : changer->SubScenes()) {
            // Matches on the scene that holds the SubScene object, so the cutscene comes from the
            // scene just loaded and not from another open one.
            if (!subScene || subScene->gameObject()->scene() != scene) continue;
            if (runCutsceneOnStart) PlayStartCutscene(subScene.get());
            return;
        }
    }
    LogWarning("Could not find SubScene class for scene " + targetText_ +
               " - is it added to the build's scene list?\nIf this is a non-QV scene, add a "
               "SubScene component to it and check 'Self Initialise'.");
}

}  // namespace QV
