/*
 * Places the active player at a start marker, sets up the opening camera and decides whether a
 * start suits the scene a player came from. Matching applies the player limits first, then
 * compares previous scenes in the form saves use, name or build index, converting the start's own
 * setting through the scene changer when the forms differ. The scene a player came from is read
 * from the scene changer when switching is off, and from that player's record when it is on.
 */
#include "qv/characters/PlayerStart.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "qv/cameras/MainCamera.h"
#include "qv/cameras/_Camera.h"
#include "qv/characters/Player.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/QuelGame.h"
#include "qv/save/PlayerData.h"
#include "qv/save/SaveSystem.h"
#include "qv/scenes/SceneChanger.h"
#include "qv/scenes/SceneSettings.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

void PlayerStart::PlacePlayerAt() {
    MainCamera* camera = KickStarter::mainCamera();
    // Without a main camera nothing is done, not even the placing; without a settings manager only
    // the fade can happen.
    if (!camera) return;
    if (fadeInOnStart) camera->FadeIn(fadeSpeed, true, CameraFadePauseBehaviour::Cancel);
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!settings) return;

    Player* player = KickStarter::player();
    if (player) {
        player->SetLookDirection(ForwardDirection(), true);
        SceneChanger* changer = KickStarter::sceneChanger();
        player->Teleport(changer ? changer->GetStartPosition(Position()) : Position());
        if (SceneSettings::ActInScreenSpace()) {
            // Works from the position the first teleport has just set, so the two calls cannot
            // change places.
            player->Teleport(QuelGame::GetScreenNavMesh(player->transform()->position()));
        }
    }

    if (settings->movementMethod == MovementMethod::FirstPerson) {
        camera->SetFirstPerson();
    } else if (cameraOnStart) {
        SetCameraOnStart();
    } else if (!settings->IsInFirstPerson()) {
        QVDebug::LogWarning("PlayerStart '" + gameObject()->name + "' has no Camera On Start",
                            this);
        SceneSettings* scene = KickStarter::sceneSettings();
        PlayerStart* fallback = scene ? scene->defaultPlayerStart.get() : nullptr;
        // SetCameraOnStart does not look for a fallback itself, so this goes one step at most and
        // ends there if the default start has no camera either.
        if (fallback && fallback != this) fallback->SetCameraOnStart();
    }
    // The player may be null here, since the camera is set up and the event raised without one.
    EventManager::Call_OnOccupyPlayerStart(player, this);
}

void PlayerStart::SetCameraOnStart() {
    MainCamera* camera = KickStarter::mainCamera();
    if (!cameraOnStart || !camera) return;
    cameraOnStart->MoveCameraInstant();
    camera->SetGameCamera(cameraOnStart.get(), 0.0f, MoveMethod::Linear);
    // Remembered even outside gameplay, where attaching alone does not record it.
    camera->UpdateLastGameplayCamera();
}

bool PlayerStart::PassesPlayerLimits(int playerID) const {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!settings || settings->playerSwitching != PlayerSwitching::Allow) return true;
    // With the limit on, an empty list refuses every player.
    if (limitByPlayer &&
        std::find(playerIDs.begin(), playerIDs.end(), playerID) == playerIDs.end()) {
        return false;
    }
    const SaveSystem* save = KickStarter::saveSystem();
    const int current = save ? save->CurrentPlayerID() : 0;
    // With player 2 current, ActivePlayerOnly refuses player 1 and InactivePlayersOnly refuses
    // player 2. Without a save system, player 0 counts as current.
    if (limitByActive == PlayerStartActiveOption::ActivePlayerOnly && playerID != current)
        return false;
    if (limitByActive == PlayerStartActiveOption::InactivePlayersOnly && playerID == current)
        return false;
    return true;
}

bool PlayerStart::MatchesPreviousScene(int playerID) const {
    if (!PassesPlayerLimits(playerID)) return false;
    const SettingsManager* settings = KickStarter::settingsManager();
    const SceneChanger* changer = KickStarter::sceneChanger();
    if (settings && settings->referenceScenesInSave == ChooseSceneBy::Name) {
        const std::string previous = GetPlayerPreviousSceneName(playerID);
        // A start with an empty name matches nothing, even when the player's previous scene name
        // is empty too.
        if (chooseSceneBy == ChooseSceneBy::Name && !previousSceneName.empty()) {
            return previousSceneName == previous;
        }
        if (chooseSceneBy == ChooseSceneBy::Number && previousScene >= 0) {
            return changer && changer->IndexToName(previousScene) == previous;
        }
        return false;
    }
    const int previous = GetPlayerPreviousSceneIndex(playerID);
    if (chooseSceneBy == ChooseSceneBy::Name && !previousSceneName.empty()) {
        return changer && changer->NameToIndex(previousSceneName) == previous;
    }
    // The sign test keeps a start set to -1 from matching a player whose previous scene is
    // unknown, which is also -1.
    if (chooseSceneBy == ChooseSceneBy::Number)
        return previousScene >= 0 && previousScene == previous;
    return false;
}

std::string PlayerStart::GetPlayerPreviousSceneName(int playerID) const {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!settings || settings->playerSwitching == PlayerSwitching::DoNotAllow) {
        const SceneChanger* changer = KickStarter::sceneChanger();
        return changer ? changer->PreviousSceneName() : std::string();
    }
    SaveSystem* save = KickStarter::saveSystem();
    // With no record the name is empty, and in the index version below -1.
    const PlayerData* record = save ? save->GetPlayerData(playerID) : nullptr;
    return record ? record->previousSceneName : std::string();
}

int PlayerStart::GetPlayerPreviousSceneIndex(int playerID) const {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!settings || settings->playerSwitching == PlayerSwitching::DoNotAllow) {
        const SceneChanger* changer = KickStarter::sceneChanger();
        return changer ? changer->PreviousSceneIndex() : -1;
    }
    SaveSystem* save = KickStarter::saveSystem();
    const PlayerData* record = save ? save->GetPlayerData(playerID) : nullptr;
    return record ? record->previousScene : -1;
}

}  // namespace QV
