/*
 * Gives character actions one shared way to find their target, and to reach the stored data of a
 * player who is not in control. Both functions are static and keep no state.
 */
#include "qv/actions/character/CharacterTarget.h"

#include "qv/actionlists/Action.h"
#include "qv/characters/Char.h"
#include "qv/characters/Player.h"
#include "qv/core/KickStarter.h"
#include "qv/save/SaveSystem.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

Char* CharacterTarget::Resolve(std::vector<ActionParameter>* parameters, bool isPlayer,
                               int playerID, int playerParameterID, int charParameterID,
                               int charConstantID, Char* field) {
    if (isPlayer) return Action::AssignPlayer(playerID, parameters, playerParameterID);
    return Action::AssignFile<Char>(parameters, charParameterID, charConstantID, field);
}

PlayerData* CharacterTarget::InactivePlayerRecord(int playerID) {
    const SettingsManager* settings = KickStarter::settingsManager();
    SaveSystem* saves = KickStarter::saveSystem();
    // With player 2 in control, ID 2 gives null while ID 0 goes on to the lookup. A missing
    // settings manager or save system also gives null.
    if (playerID < 0 || !settings || !saves ||
        settings->playerSwitching != PlayerSwitching::Allow ||
        saves->CurrentPlayerID() == playerID) {
        return nullptr;
    }
    return saves->GetPlayerData(playerID);
}

}  // namespace QV
