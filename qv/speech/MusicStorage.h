#pragma once
// One authored music or ambience track of the settings, addressed by its ID.

#include <string>

#include "engine/core/Reflect.h"

namespace QV {

struct MusicStorage {
    int ID = 0;
    std::string label;
    float relativeVolume = 1.0f;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(ID);
        QV_FIELD(label);
        QV_FIELD(relativeVolume);
    }
};

}  // namespace QV
