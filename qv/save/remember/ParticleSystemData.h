/*
 * Carries two playback flags and a time through Reflect after the fields of RememberData; the
 * defaults describe a system neither paused nor playing, at time zero.
 */
#pragma once
// The saved state of a particle system's playback.

#include "engine/core/Reflect.h"
#include "qv/save/records/RememberData.h"

namespace QV {

class ParticleSystemData : public RememberData {
public:
    static constexpr std::string_view kNrbfTypeName = "QV.ParticleSystemData";

    bool isPaused = false;
    bool isPlaying = false;
    float currentTime = 0.0f;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(RememberData);
        QV_FIELD(isPaused);
        QV_FIELD(isPlaying);
        QV_FIELD(currentTime);
    }
};

}  // namespace QV
