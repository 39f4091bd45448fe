#pragma once
// Sample script: reports what a sprite character shows: each animator state it plays, the
// sorting band and scale it takes from the sorting map, the tint it takes from the tint map,
// its expression changes and its footsteps.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/EventConnection.h"
#include "engine/core/Ref.h"

namespace QV {
class Char;
}

namespace qvplay {

class DemoAnimLogger : public engine::Behaviour {
public:
    engine::Ref<QV::Char> character;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(character);
    }

private:
    void Report(const std::string& what);

    engine::ScopedConnection expression_;
    engine::ScopedConnection footstep_;
    int lastState_ = 0;
    // Followers start in no band (order 0) until their first late frame.
    int lastBand_ = 0;
    int lastTint_ = -1;
};

}  // namespace qvplay
