#pragma once
// Plays, stops or pauses a particle system (the one it names, else the object's own), and
// bursts it to its maximum count on Interact.

#include "engine/core/Behaviour.h"
#include "engine/core/MessageArg.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace QV {

class ParticleSwitch : public engine::Behaviour {
public:
    bool enableOnStart = false;
    engine::Ref<engine::ParticleSystem> _particleSystem;

    void Awake() override;

    void TurnOn() { Switch(true); }
    void TurnOff() { Switch(false); }
    void Switch(bool turnOn);
    void Pause();
    void Interact();
    // The named system, else the object's own; warns when there is none.
    engine::ParticleSystem* ParticleSystem();

    QV_MESSAGES(ParticleSwitch, QV_MESSAGE(ParticleSwitch, TurnOn),
                QV_MESSAGE(ParticleSwitch, TurnOff), QV_MESSAGE(ParticleSwitch, Pause),
                QV_MESSAGE(ParticleSwitch, Interact))

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(enableOnStart);
        QV_FIELD(_particleSystem);
    }
};

}  // namespace QV
