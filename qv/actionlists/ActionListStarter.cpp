#include "qv/actionlists/ActionListStarter.h"

#include "engine/core/GameObject.h"
#include "qv/actionlists/ActionList.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/save/SaveSystem.h"
#include "qv/scenes/SubScene.h"
#include "qv/settings/SettingsManager.h"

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

std::vector<ActionListAsset*> ActionListStarter::GetReferencedActionListAssets() const {
    std::vector<ActionListAsset*> assets = SetParametersBase::GetReferencedActionListAssets();
    if (actionListSource == ActionListSource::AssetFile && actionListAsset) {
        assets.push_back(actionListAsset.get());
    }
    return assets;
}

void ActionListStarter::RunActionLists() {
    if (actionListSource == ActionListSource::AssetFile) {
        ActionListAsset* asset = actionListAsset.get();
        if (!asset) return;
        if (setParameters && runMultipleTimes) {
            if (!asset->canRunMultipleInstances) {
                QVDebug::LogWarning("Cannot set run multiple parameter configurations because the "
                                    "ActionList asset '" + asset->name +
                                        "' has 'Can run multiple instances?' unchecked.",
                                    asset);
                return;
            }
            // The first set, then each successive set: one run more than successive sets.
            const int runs = static_cast<int>(successiveGUIData.size()) + 1;
            for (int run = 0; run < runs; ++run) {
                AssignParameterValues(asset, run);
                RunAssetOnce(asset);
            }
            return;
        }
        if (setParameters) AssignParameterValues(asset, 0);
        RunAssetOnce(asset);
        return;
    }
    ActionList* list = actionList.get();
    if (!list) return;
    if (setParameters) AssignParameterValues(list, 0);
    if (list->IsSkippable() && runInstantly) {
        list->Skip();
    } else {
        list->Interact();
    }
}

void ActionListStarter::RunAssetOnce(ActionListAsset* asset) {
    if (asset->IsSkippable() && runInstantly) {
        ActionListAsset::RunAsset(asset, nullptr, 0, true, false);
    } else {
        asset->Interact();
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
