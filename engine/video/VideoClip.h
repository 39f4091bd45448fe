#pragma once
// A video asset: only its length and frame rate are modelled (no pictures are decoded).

#include "engine/core/ScriptableObject.h"

namespace engine {

class VideoClip : public ScriptableObject {
public:
    double length = 0.0;
    double frameRate = 30.0;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(ScriptableObject);
        QV_FIELD(length);
        QV_FIELD(frameRate);
    }
};

}  // namespace engine
