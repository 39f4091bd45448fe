#pragma once
// The documents collected in play, kept on the persistent engine object. Inert until
// documents land: none is ever collected.

#include "engine/core/Behaviour.h"
#include "qv/save/PlayerData.h"

namespace QV {


class RuntimeDocuments : public engine::Behaviour {
public:
    void OnInitPersistentEngine();
    void ClearCollection();
    // Restores the collected documents from a player's record.
    void AssignPlayerDocuments(const PlayerData& playerData);

    // Writes the collected documents into a player's record and returns it.
    PlayerData SavePlayerDocuments(PlayerData playerData) { return playerData; }

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }
};

}  // namespace QV
