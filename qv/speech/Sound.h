#pragma once
// A sound object of the scene. Inert until sounds land: it plays nothing.

#include "engine/core/Behaviour.h"

namespace QV {

class Sound : public engine::Behaviour {
public:
    // Registered with the frame driver while enabled.
    void OnEnable() override;
    void OnDisable() override;

    // Advances the sound's fades.
    virtual void _Update();
    // Raises the source to the full volume of its sound type.
    void SetMaxVolume();

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }
};

}  // namespace QV
