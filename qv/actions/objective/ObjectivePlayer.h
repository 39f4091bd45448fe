#pragma once
// Whose state an objective kind reads or sets: player playerID's own when asked and the
// objective is kept per player, else the active player's or the global one.

#include "qv/core/KickStarter.h"
#include "qv/inventory/InventoryManager.h"

namespace QV::ObjectivePlayer {

inline bool UsesPlayer(bool setPlayer, int objectiveID) {
    InventoryManager* manager = KickStarter::inventoryManager();
    return setPlayer && manager && manager->ObjectiveIsPerPlayer(objectiveID);
}

}  // namespace QV::ObjectivePlayer
