#pragma once
// Turns an object's collider (3D, else 2D) on and off, moving the object between the hotspot
// and deactivated layers as it does.

#include "engine/core/Behaviour.h"
#include "engine/core/MessageArg.h"

namespace QV {

class _Collision : public engine::Behaviour {
public:
    bool controlsObjectLayer = true;

    void TurnOn();
    void TurnOff();

    QV_MESSAGES(_Collision, QV_MESSAGE(_Collision, TurnOn), QV_MESSAGE(_Collision, TurnOff))

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(controlsObjectLayer);
    }

private:
    void Switch(bool on);
};

}  // namespace QV
