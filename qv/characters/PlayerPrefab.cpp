#include "qv/characters/PlayerPrefab.h"

#include "engine/core/Find.h"
#include "qv/characters/Player.h"
#include "qv/core/IDAllocation.h"

namespace QV {

PlayerPrefab::PlayerPrefab(Player* player) : playerOb(player) {}

PlayerPrefab::PlayerPrefab(std::span<const int> idArray)
    : ID(IDAllocation::LowestFreeID(idArray)), isDefault(idArray.empty()) {}

Player* PlayerPrefab::GetSceneInstance() const {
    for (Player* player : engine::FindAll<Player>()) {
        if (player->id == ID) return player;
    }
    return nullptr;
}

}  // namespace QV
