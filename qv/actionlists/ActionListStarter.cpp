#include "qv/actionlists/ActionListStarter.h"

#include "engine/core/GameObject.h"
#include "qv/actionlists/ActionList.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/SettingsManager.h"
#include "qv/save/SaveSystem.h"
#include "qv/scenes/SubScene.h"

namespace QV {

void ActionListStarter::OnEnable() {
    startScene_ = EventManager::OnStartScene.Subscribe([this]() { OnStartScene(); });
    afterChange_ = EventManager::OnAfterChangeScene.Subscribe(
        [this](LoadingGame loadingGame) { OnAfterChangeScene(loadingGame); });
    addSubScene_ =
        EventManager::OnAddSubScene.Subscribe([this](SubScene* subScene) { OnAddSubScene(subScene); });
}

void ActionListStarter::OnDisable() {
    startScene_ = engine::ScopedConnection();
    afterChange_ = engine::ScopedConnection();
    addSubScene_ = engine::ScopedConnection();
}

void ActionListStarter::RunActionList() { RunActionLists(); }

// The stored parameter value sets belong to the parameter-setter family, which is not built
// yet: with setParameters the asset or list runs with the values it has.
void ActionListStarter::RunActionLists() {
    if (actionListSource == ActionListSource::AssetFile) {
        ActionListAsset* asset = actionListAsset.get();
        if (!asset) return;
        if (setParameters && runMultipleTimes && !asset->canRunMultipleInstances) {
            QVDebug::LogWarning("Cannot set run multiple parameter configurations because the "
                                "ActionList asset '" + asset->name +
                                    "' has 'Can run multiple instances?' unchecked.",
                                asset);
            return;
        }
        if (asset->IsSkippable() && runInstantly) {
            ActionListAsset::RunAsset(asset, nullptr, 0, true, false);
        } else {
            asset->Interact();
        }
        return;
    }
    ActionList* list = actionList.get();
    if (!list) return;
    if (list->IsSkippable() && runInstantly) {
        list->Skip();
    } else {
        list->Interact();
    }
}

void ActionListStarter::OnStartScene() {
    if (runOnStart) RunActionLists();
}

void ActionListStarter::OnAfterChangeScene(LoadingGame loadingGame) {
    if (loadingGame == LoadingGame::No || !runOnLoad) return;
    SettingsManager* settings = KickStarter::settingsManager();
    const bool switching = settings && settings->playerSwitching == PlayerSwitching::Allow;
    if (switching && sceneLoadCondition == SceneLoadCondition::DueToSwitchingPlayer) {
        if (loadingGame == LoadingGame::JustSwitchingPlayer) RunActionLists();
    } else if (switching && sceneLoadCondition == SceneLoadCondition::DueToLoadingSave) {
        if (loadingGame != LoadingGame::JustSwitchingPlayer) RunActionLists();
    } else {
        RunActionLists();
    }
}

void ActionListStarter::OnAddSubScene(SubScene* subScene) {
    if (!subScene || subScene->gameObject()->scene() != gameObject()->scene()) return;
    SaveSystem* save = KickStarter::saveSystem();
    const LoadingGame loading = save ? save->loadingGame : LoadingGame::No;
    if (loading == LoadingGame::No) {
        OnStartScene();
    } else {
        OnAfterChangeScene(loading);
    }
}

}  // namespace QV
