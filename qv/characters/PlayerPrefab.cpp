/*
 * Ties one entry of the settings' player list to its live player and to the record kept for it.
 * The ID is the link: the scene lookup compares it with the id of each Player found, and a record
 * is taken from that instance or, failing that, from the stored template. The starting scene is
 * held as an index or a name, and chooseSceneBy says which one counts; each getter converts the
 * other form through the scene changer.
 */
#include "qv/characters/PlayerPrefab.h"

#include "engine/core/Find.h"
#include "qv/characters/Player.h"
#include "qv/core/IDAllocation.h"
#include "qv/core/KickStarter.h"
#include "qv/save/PlayerData.h"
#include "qv/scenes/SceneChanger.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

PlayerPrefab::PlayerPrefab(Player* player) : playerOb(player) {}

// The lowest free ID, not one pass over the IDs in list order: that pass gives 1 for [1, 0],
// an ID already taken.
PlayerPrefab::PlayerPrefab(std::span<const int> idArray)
    : ID(IDAllocation::LowestFreeID(idArray)), isDefault(idArray.empty()) {}

Player* PlayerPrefab::GetSceneInstance() const {
    for (Player* player : engine::FindAll<Player>()) {
        if (player->id == ID) return player;
    }
    return nullptr;
}

int PlayerPrefab::StartingSceneIndex() const {
    // A stored index of 3 still reads as -1 here; without a settings manager even the default
    // entry uses its stored scene.
    if (isDefault && KickStarter::settingsManager()) return -1;
    if (chooseSceneBy == ChooseSceneBy::Number) return startingSceneIndex;
    const SceneChanger* changer = KickStarter::sceneChanger();
    return changer ? changer->NameToIndex(startingSceneName) : -1;
}

void PlayerPrefab::StartingSceneIndex(int value) {
    // The setters switch the form as well, so the other stored value stays but no longer decides.
    chooseSceneBy = ChooseSceneBy::Number;
    startingSceneIndex = value;
}

std::string PlayerPrefab::StartingSceneName() const {
    if (isDefault && KickStarter::settingsManager()) return {};
    if (chooseSceneBy == ChooseSceneBy::Name) return startingSceneName;
    const SceneChanger* changer = KickStarter::sceneChanger();
    return changer ? changer->IndexToName(startingSceneIndex) : std::string();
}

void PlayerPrefab::StartingSceneName(const std::string& value) {
    chooseSceneBy = ChooseSceneBy::Name;
    startingSceneName = value;
}

PlayerData PlayerPrefab::GetPlayerData() const {
    if (Player* instance = GetSceneInstance()) {
        PlayerData data;
        instance->SaveData(data);
        return data;
    }
    return GetDefaultPlayerData();
}

PlayerData PlayerPrefab::GetDefaultPlayerData() const {
    PlayerData data;
    // With no template the record keeps its default values.
    if (Player* player = playerOb.get()) player->SaveData(data);
    return data;
}

void PlayerPrefab::SetInitialPosition(PlayerData& playerData) const {
    const TeleportPlayerStartMethod method = useSceneDefaultPlayerStart
                                                 ? TeleportPlayerStartMethod::SceneDefault
                                                 : TeleportPlayerStartMethod::EnteredHere;
    const SettingsManager* settings = KickStarter::settingsManager();
    // The record gets the scene in the form that saves use to compare scenes.
    if (settings && settings->referenceScenesInSave == ChooseSceneBy::Name) {
        playerData.UpdatePosition(StartingSceneName(), method, startingPlayerStartID);
    } else {
        playerData.UpdatePosition(StartingSceneIndex(), method, startingPlayerStartID);
    }
}

void PlayerPrefab::RemoveFromScene() const {
    if (!IsValid()) return;
    if (Player* instance = GetSceneInstance()) instance->RemoveFromScene(false);
}

}  // namespace QV
