#pragma once
// An authored video: only its length is modelled, since nothing here decodes frames.

#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

namespace engine {

class VideoClip : public Object {
public:
    // Seconds.
    double length = 0.0;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(length);
    }
};

}  // namespace engine
