#pragma once
// Holding a button reveals the hotspots the player can reach: each one (other than the one
// under the cursor) flashes and stays lit until the button is released. Only the engine's own
// button counts, not input the framework simulates. Leaving gameplay puts every flash out.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Game {

class HoldToFlash : public engine::Behaviour {
public:
    std::string inputName = "FlashHold";
    bool isInGameplay = false;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void Update() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(inputName);
        QV_FIELD(isInGameplay);
    }

private:
    void FlashAll();
    static void CancelAll();
    void ReadGameState();

    engine::EventConnection exitGameState_;
};

}  // namespace Game
