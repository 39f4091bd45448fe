#include "qv/characters/Player.h"

#include "engine/core/Host.h"
#include "engine/core/Transform.h"
#include "qv/core/KickStarter.h"
#include "qv/save/LevelStorage.h"

namespace QV {

void Player::FirstPersonCamera(engine::Transform* value) {
    firstPersonCameraTransform = value;
}

// Removing the player object from its scene; the player system completes this.
void Player::RemoveFromScene(bool immediately) {
    engine::Host* host = engine::Host::Current();
    if (!host) return;
    if (immediately) {
        host->DestroyImmediate(gameObject());
    } else {
        host->Destroy(gameObject());
    }
}

PlayerData Player::SaveData(PlayerData playerData) {
    playerData.playerID = id;
    if (LevelStorage* storage = KickStarter::levelStorage()) storage->SavePlayerData(this, &playerData);
    return playerData;
}

engine::Routine Player::LoadData(PlayerData playerData) {
    if (LevelStorage* storage = KickStarter::levelStorage()) {
        co_await storage->LoadPlayerData(this, playerData);
    }
}

}  // namespace QV
