#pragma once
// Sample script: reports what the main camera does (each switch with its transition, shakes,
// fades and crossfades), so the demo's camera work shows in the log.

#include "engine/core/Behaviour.h"
#include "engine/core/EventConnection.h"

namespace qvplay {

class DemoCameraLogger : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }

private:
    engine::ScopedConnection switch_;
    engine::ScopedConnection shake_;
    // The fade timer only rises when a fade starts; a crossfade is seen as it begins.
    float lastFadeTimer_ = 0.0f;
    bool wasCrossfading_ = false;
};

}  // namespace qvplay
