/*
 * Looks up which scene came before, then either preloads it or changes to it. The scene changer
 * supplies the default answer and the active player's saved record may replace it; the settings
 * decide whether the name or the index counts. Run returns 0 on all paths, so it never waits, and
 * it expects AssignValues to have bound the marker.
 */
#include "qv/actions/scene/ActionSceneSwitchPrevious.h"

#include "qv/actions/scene/ActionScene.h"
#include "qv/characters/Marker.h"
#include "qv/characters/Player.h"
#include "qv/core/KickStarter.h"
#include "qv/save/SaveSystem.h"
#include "qv/scenes/SceneChanger.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

void ActionSceneSwitchPrevious::AssignValues(std::vector<ActionParameter>* parameters) {
    runtimeRelativeMarker = AssignFile<Marker>(parameters, relativeMarkerParameterID,
                                               relativeMarkerID, relativeMarker.get());
}

float ActionSceneSwitchPrevious::Run() {
    SceneChanger* changer = KickStarter::sceneChanger();
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!changer) return 0.0f;
    // Without settings the scene is addressed by index.
    const bool byName = settings && settings->referenceScenesInSave == ChooseSceneBy::Name;

    std::string name = changer->PreviousSceneName();
    int index = changer->PreviousSceneIndex();
    const Player* player = KickStarter::player();
    SaveSystem* saves = KickStarter::saveSystem();
    // The record replaces both values even if it holds no previous scene; the changer's answer is
    // not tried again after that.
    if (useActivePlayer && player && saves && settings &&
        settings->playerSwitching == PlayerSwitching::Allow) {
        if (const PlayerData* record = saves->GetPlayerData(player->ID())) {
            name = record->previousSceneName;
            index = record->previousScene;
        }
    }
    // Only the form in use is tested: by index, -1 warns and stops while 0 is a valid scene.
    if (byName ? name.empty() : index < 0) {
        LogWarning(
            "Cannot load previous scene as there is no data stored - is this the first scene in "
            "the game?");
        return 0.0f;
    }

    if (!onlyPreload && relativePosition && runtimeRelativeMarker) {
        changer->SetRelativePosition(runtimeRelativeMarker.get());
    }
    if (onlyPreload && !relativePosition) {
        if (ActionScene::WarnCannotPreload()) return 0.0f;
        if (byName) {
            changer->PreloadScene(name);
        } else {
            changer->PreloadScene(index);
        }
        return 0.0f;
    }
    if (byName) {
        changer->ChangeScene(name, true, false, assignScreenOverlay);
    } else {
        changer->ChangeScene(index, true, false, assignScreenOverlay);
    }
    return 0.0f;
}

}  // namespace QV
