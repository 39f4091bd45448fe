#pragma once
// One mouth shape of a line's lip-sync timeline: a frame of the speech settings' phoneme list
// and the game time at which it starts.

#include "engine/core/Reflect.h"
#include "engine/time/Time.h"

namespace QV {

struct LipSyncShape {
    int frame = 0;
    float timeIndex = 0.0f;

    LipSyncShape() = default;
    // `_timeIndex` counts frames of `fps` per second, played at `speed`, from now.
    LipSyncShape(int _frame, float _timeIndex, float speed, float fps)
        : frame(_frame), timeIndex(_timeIndex / speed / fps + engine::Time::time()) {}

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(frame);
        QV_FIELD(timeIndex);
    }
};

}  // namespace QV
