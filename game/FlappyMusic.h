#pragma once
// The pipe game's music: a crash raises onCrash, where the designer fades the music.

#include "engine/core/Behaviour.h"
#include "engine/core/MessageEvent.h"
#include "engine/core/Ref.h"

namespace Game {

class FlappyMusic : public engine::Behaviour {
public:
    // The live one; a destroyed instance is replaced by the next one made.
    static engine::Ref<FlappyMusic> instance;

    engine::MessageEvent onCrash;

    void Awake() override {
        if (!instance) instance = this;
    }
    void fadeMusic() { onCrash.Invoke(); }

    QV_MESSAGES(FlappyMusic, QV_MESSAGE(FlappyMusic, fadeMusic))

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(onCrash);
    }
};

}  // namespace Game
