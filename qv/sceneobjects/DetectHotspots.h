#pragma once
// The player's nearby-hotspot detector. Inert until it lands: it detects nothing.

#include "engine/core/Behaviour.h"

namespace QV {

class DetectHotspots : public engine::Behaviour {
public:
    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }
};

}  // namespace QV
