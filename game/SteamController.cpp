/*
 * Keeps no record of past reports, so repeating an ID logs again.
 */
#include "game/SteamController.h"

#include "engine/core/Log.h"

namespace Game {

void SteamController::SendAchievement(const std::string& achievementID) {
    engine::Log::Info("Achievement unlocked! " + achievementID);
}

}  // namespace Game
