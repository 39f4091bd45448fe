#pragma once
// Sample script: logs the music's changes and, while it crossfades, how loud the fading copy
// and the incoming track are, as their sources' volumes say.

#include "engine/core/Behaviour.h"
#include "engine/core/EventConnection.h"

namespace qvplay {

class DemoSoundLogger : public engine::Behaviour {
public:
    // Frames between two lines about a crossfade in progress.
    int logEveryFrames = 30;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(logEveryFrames);
    }

private:
    engine::ScopedConnection play_, stop_;
    bool crossfading_ = false;
    int frames_ = 0;
};

}  // namespace qvplay
