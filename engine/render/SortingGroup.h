#pragma once
// Sorts every renderer below its object as one: they take its sorting layer and order.

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {

class SortingGroup : public Behaviour {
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
