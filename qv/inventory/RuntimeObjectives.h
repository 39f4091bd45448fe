#pragma once
// The objective states in play, kept on the persistent engine object. Inert until objectives
// land: there are none to save or restore.

#include "engine/core/Behaviour.h"
#include "qv/save/PlayerData.h"

namespace QV {

class MainData;

class RuntimeObjectives : public engine::Behaviour {
public:
    void OnInitPersistentEngine();
    // Forgets the objective states that belong to the current player.
    void ClearUniqueToPlayer();
    void AssignPlayerObjectives(const PlayerData& playerData);
    // Writes the objectives shared by all players into the main save record and returns it.
    MainData SaveGlobalObjectives(MainData mainData);
    void AssignGlobalObjectives(const MainData& mainData);

    // Writes the player's objectives into its record and returns it.
    PlayerData SavePlayerObjectives(PlayerData playerData) { return playerData; }

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }
};

}  // namespace QV
