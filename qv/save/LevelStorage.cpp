#include "qv/save/LevelStorage.h"

namespace QV {

void LevelStorage::OnInitPersistentEngine() {}

void LevelStorage::ClearAllLevelData() {}

void LevelStorage::ClearCurrentLevelData() {}

void LevelStorage::StoreAllOpenLevelData() {}

void LevelStorage::StoreCurrentLevelData() {}

void LevelStorage::StoreSubSceneData(SubScene* /*subScene*/) {}

engine::Routine LevelStorage::ReturnSubSceneData(SubScene* /*subScene*/) { return {}; }

PlayerData* LevelStorage::SavePlayerData(Player* /*player*/, PlayerData* playerData) {
    return playerData;
}

engine::Routine LevelStorage::LoadPlayerData(Player* /*player*/, PlayerData* /*playerData*/) {
    return {};
}

}  // namespace QV
