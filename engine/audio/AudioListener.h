#pragma once
// The ear of a scene: the mix is heard through an enabled listener on an active object and
// is silent while there is none (switching the main camera's listener off mutes the game).
// The global switches apply to every listener: pausing stops every source from advancing
// until unpaused, and the volume scales the whole mix.

#include "engine/core/Behaviour.h"

namespace engine {

class AudioListener : public Behaviour {
public:
    static bool pause();
    static void pause(bool value);
    static float volume();
    static void volume(float value);
    // Whether some listener hears the mix: one that is enabled on an active object.
    static bool listening();

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Behaviour);
    }
};

}  // namespace engine
