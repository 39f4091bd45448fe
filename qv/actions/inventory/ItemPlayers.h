#pragma once
// Which player's inventory an inventory kind reaches: other players keep their own only when
// player switching is allowed and inventories are not shared.

#include "qv/core/KickStarter.h"
#include "qv/save/SaveSystem.h"
#include "qv/settings/SettingsManager.h"

namespace QV::ItemPlayers {

inline bool SeparateInventories() {
    const SettingsManager* settings = KickStarter::settingsManager();
    return settings && settings->playerSwitching == PlayerSwitching::Allow &&
           !settings->shareInventory;
}

inline int CurrentPlayerID() {
    const SaveSystem* save = KickStarter::saveSystem();
    return save ? save->CurrentPlayerID() : -1;
}

// A player other than the active one, whose inventory is stored apart.
inline bool IsOtherPlayer(int playerID) {
    return SeparateInventories() && playerID >= 0 && playerID != CurrentPlayerID();
}

}  // namespace QV::ItemPlayers
