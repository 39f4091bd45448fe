/*
 * Resolves the scene by number or name, then hands it to the SceneChanger to be preloaded or
 * switched to. Run returns zero on each path, so the action itself never waits for the scene.
 */
#include "qv/actions/scene/ActionScene.h"

#include "qv/actions/scene/SceneTarget.h"
#include "qv/characters/Marker.h"
#include "qv/core/KickStarter.h"
#include "qv/scenes/SceneChanger.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

void ActionScene::AssignValues(std::vector<ActionParameter>* parameters) {
    sceneNumber = AssignInteger(parameters, sceneNumberParameterID, sceneNumber);
    sceneName = AssignString(parameters, sceneNameParameterID, sceneName);
    runtimeRelativeMarker = AssignFile<Marker>(parameters, relativeMarkerParameterID,
                                               relativeMarkerID, relativeMarker.get());
}

bool ActionScene::WarnCannotPreload() {
    const SettingsManager* settings = KickStarter::settingsManager();
    // Asynchronous loading is tested first, so it permits preloading even with a loading screen
    // enabled. Missing settings count as not asynchronous and give the second warning.
    if (settings && settings->useAsyncLoading) return false;
    if (settings && settings->useLoadingScreen) {
        LogWarning(
            "Scenes cannot be preloaded when loading scenes are used in the Settings Manager.");
    } else {
        LogWarning(
            "To pre-load scenes, 'Load scenes asynchronously?' must be enabled in the "
            "Settings Manager.");
    }
    return true;
}

float ActionScene::Run() {
    const SceneTarget target = SceneTarget::From(chooseSceneBy, sceneNumber, sceneName);
    SceneChanger* changer = KickStarter::sceneChanger();
    if (!target.valid() || !changer) return 0.0f;

    if (onlyPreload) {
        // A refused preload does not turn into a switch; the list simply goes on.
        if (WarnCannotPreload()) return 0.0f;
        if (target.byName) {
            changer->PreloadScene(target.name);
        } else {
            changer->PreloadScene(target.index);
        }
        return 0.0f;
    }
    // The marker must reach the changer before ChangeScene starts the switch. If it was not
    // resolved, the switch still takes place, without a relative position.
    if (relativePosition && runtimeRelativeMarker) {
        changer->SetRelativePosition(runtimeRelativeMarker.get());
    }
    if (target.byName) {
        changer->ChangeScene(target.name, true, forceReload, assignScreenOverlay);
    } else {
        changer->ChangeScene(target.index, true, forceReload, assignScreenOverlay);
    }
    return 0.0f;
}

}  // namespace QV
