#pragma once
// A sliding sound while the player drags the camera: it plays looping above a minimum drag
// speed, its pitch following the speed, and fades out quickly once the drag slows or stops.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "qv/speech/Sound.h"

namespace Game {

class CameraDragSound : public engine::Behaviour {
public:
    float minThreshold = 0.1f;
    float slidePitchFactor = 1.0f;
    engine::Ref<QV::Sound> moveSound;

    void Update() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(minThreshold);
        QV_FIELD(slidePitchFactor);
        QV_FIELD(moveSound);
    }

private:
    static float DragSpeed();
};

}  // namespace Game
