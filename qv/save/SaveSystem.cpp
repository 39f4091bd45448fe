#include "qv/save/SaveSystem.h"

namespace QV {

void SaveSystem::SetInitialPlayerID() {}

void SaveSystem::ClearAllData() {}

void SaveSystem::InitAfterLoad(int /*saveID*/) {}

PlayerData* SaveSystem::GetPlayerData(int /*playerID*/) { return nullptr; }

engine::Routine SaveSystem::AssignPlayerData(Player* /*player*/) { return {}; }

std::shared_ptr<InvCollection> SaveSystem::GetItemsFromPlayer(int /*playerID*/) { return nullptr; }

engine::Routine SaveSystem::SpawnAllPlayers() { return {}; }

engine::Routine SaveSystem::SpawnFollowingPlayers() { return {}; }

void SaveSystem::SaveCurrentPlayerData() {}

void SaveSystem::SaveNonPlayerData(bool /*stopFollowCommands*/) {}

void SaveSystem::SaveAutoSave() {}

void SaveSystem::AssignVariables(const std::string& /*text*/, bool /*fromOptions*/) {}

}  // namespace QV
