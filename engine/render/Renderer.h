#pragma once
// The base of everything drawn in the world: its switch and where it sorts among the others.
// Data only here; the drawing backends read it.

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {

class Renderer : public Behaviour {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Behaviour);
        QV_FIELD(sortingLayerName);
        QV_FIELD(sortingOrder);
    }
};

}  // namespace engine
