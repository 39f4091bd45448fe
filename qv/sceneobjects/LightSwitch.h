#pragma once
// Switches a light on and off: the one it names, else the object's own.

#include "engine/core/Behaviour.h"
#include "engine/core/MessageArg.h"
#include "engine/core/Ref.h"

namespace engine {
class Light;
}  // namespace engine

namespace QV {

class LightSwitch : public engine::Behaviour {
public:
    bool enableOnStart = false;
    engine::Ref<engine::Light> _light;

    void Awake() override;

    void TurnOn() { Switch(true); }
    void TurnOff() { Switch(false); }
    void Switch(bool turnOn);

    QV_MESSAGES(LightSwitch, QV_MESSAGE(LightSwitch, TurnOn), QV_MESSAGE(LightSwitch, TurnOff))

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(enableOnStart);
        QV_FIELD(_light);
    }
};

}  // namespace QV
