#pragma once
// One entry of the settings' player list: the stored template of a player, the ID its
// instances take and where a new game puts it.

#include <span>
#include <string>

#include "engine/core/Ref.h"
#include "qv/core/SettingsTypes.h"

namespace QV {

class Player;
class PlayerData;

struct PlayerPrefab {
    engine::Ref<Player> playerOb;
    int ID = 0;
    bool isDefault = false;
    int startingSceneIndex = 0;
    ChooseSceneBy chooseSceneBy = ChooseSceneBy::Number;
    std::string startingSceneName;
    bool useSceneDefaultPlayerStart = true;
    int startingPlayerStartID = 0;

    PlayerPrefab() = default;
    // The single player's entry: ID 0, the scene's default player start.
    explicit PlayerPrefab(Player* player);
    // A new list entry: the lowest ID not in use; the default entry when the list is empty.
    explicit PlayerPrefab(std::span<const int> idArray);

    bool IsValid() const { return static_cast<bool>(playerOb); }
    // The player in the open scenes whose id is this entry's ID, or null.
    Player* GetSceneInstance() const;

    // Where a new game starts this player: -1 and "" for the default entry.
    int StartingSceneIndex() const;
    void StartingSceneIndex(int value);
    std::string StartingSceneName() const;
    void StartingSceneName(const std::string& value);

    // A record of the instance in the scenes, else of the template.
    PlayerData GetPlayerData() const;
    PlayerData GetDefaultPlayerData() const;
    // Puts the record in the starting scene, at the starting player start.
    void SetInitialPosition(PlayerData& playerData) const;
    void RemoveFromScene() const;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(playerOb);
        QV_FIELD(ID);
        QV_FIELD(isDefault);
        QV_FIELD(startingSceneIndex);
        QV_FIELD(chooseSceneBy);
        QV_FIELD(startingSceneName);
        QV_FIELD(useSceneDefaultPlayerStart);
        QV_FIELD(startingPlayerStartID);
    }
};

}  // namespace QV
