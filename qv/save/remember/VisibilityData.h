#pragma once
// The save record of a remembered visibility. Only the fields a tint-map follower writes and
// reads are here so far; the remembered-visibility component completes it.

#include "engine/core/Reflect.h"

namespace QV {

class VisibilityData {
public:
    bool useDefaultTintMap = true;
    // The Constant ID of the followed tint map's object; 0 for none.
    int tintMapID = 0;
    float tintIntensity = 1.0f;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(useDefaultTintMap);
        QV_FIELD(tintMapID);
        QV_FIELD(tintIntensity);
    }
};

}  // namespace QV
