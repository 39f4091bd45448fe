#pragma once
// Switches usage analytics on at launch: the platform services start (awaited), data
// collection starts, and consent is given.

#include "engine/core/Behaviour.h"
#include "engine/routines/Routine.h"

namespace Game {

class AnalyticsGiveConsent : public engine::Behaviour {
public:
    void Start() override;
    void GiveConsent();

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }

private:
    engine::Routine StartUp();
};

}  // namespace Game
