#pragma once
// Saving and loading, and the scene start process, kept on the persistent engine object.
// Inert until saving lands: no save exists and the start process does not run.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/routines/Routine.h"
#include "qv/save/LoadingGame.h"
#include "qv/save/PlayerData.h"

namespace QV {

class InvCollection;
class Player;

class SaveSystem : public engine::Behaviour {
public:
    // What the current scene change has to do with loading a save.
    LoadingGame loadingGame = LoadingGame::No;
    // A save screenshot is being taken.
    bool isTakingSaveScreenshot = false;

    // The active player's ID.
    int CurrentPlayerID() const { return currentPlayerID_; }
    void CurrentPlayerID(int value) { currentPlayerID_ = value; }
    // Stores the settings' default player ID as the current player.
    void SetInitialPlayerID();
    // Replaces the collected save data with an empty record.
    void ClearAllData();
    // Starts the scene start process; -1: no saved game is being loaded.
    void InitAfterLoad(int saveID = -1);

    // The stored record of a player, made when missing; none while no record can be made
    // (with player switching, for an ID the settings have no player for).
    PlayerData* GetPlayerData(int playerID);
    engine::Routine AssignPlayerData(Player* player);
    std::shared_ptr<InvCollection> GetItemsFromPlayer(int playerID);
    // Stores an inventory in a player's record.
    void AssignItemsToPlayer(const std::shared_ptr<InvCollection>& invCollection, int playerID);
    // Stores an objectives save text in a player's record.
    void AssignObjectivesToPlayer(const std::string& dataString, int _playerID);
    engine::Routine SpawnAllPlayers();
    engine::Routine SpawnFollowingPlayers();
    void SaveCurrentPlayerData();
    void SaveNonPlayerData(bool stopFollowCommands);
    void SaveAutoSave();
    // Writes the values of the variables text into the run-time globals.
    void AssignVariables(const std::string& text, bool fromOptions = false);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(loadingGame);
        QV_FIELD(isTakingSaveScreenshot);
    }

private:
    engine::Routine InitAfterLoadCo(int saveID);

    int currentPlayerID_ = 0;
    // One record per player, kept where it was made so that the records handed out stay valid.
    std::vector<std::unique_ptr<PlayerData>> playerData_;
};

}  // namespace QV
