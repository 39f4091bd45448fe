#pragma once
// The stored state of visited scenes, kept on the persistent engine object. Inert until
// saving lands: no scene state is stored.

#include "engine/core/Behaviour.h"
#include "engine/routines/Routine.h"

namespace QV {

class Player;
class PlayerData;
class SubScene;

class LevelStorage : public engine::Behaviour {
public:
    void OnInitPersistentEngine();
    void ClearAllLevelData();
    void ClearCurrentLevelData();
    void StoreAllOpenLevelData();
    void StoreCurrentLevelData();
    void StoreSubSceneData(SubScene* subScene);
    // Restores a sub-scene's stored state over as many frames as needed.
    engine::Routine ReturnSubSceneData(SubScene* subScene);
    // Collects the records of the remember components under the player.
    PlayerData* SavePlayerData(Player* player, PlayerData* playerData);
    engine::Routine LoadPlayerData(Player* player, PlayerData* playerData);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }
};

}  // namespace QV
