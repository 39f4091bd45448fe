#pragma once
// The documents collected in play, kept on the persistent engine object. Inert until
// documents land: none is ever collected.

#include "engine/core/Behaviour.h"

namespace QV {

class PlayerData;

class RuntimeDocuments : public engine::Behaviour {
public:
    void OnInitPersistentEngine();
    void ClearCollection();
    // Restores the collected documents from a player's record.
    void AssignPlayerDocuments(const PlayerData& playerData);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }
};

}  // namespace QV
