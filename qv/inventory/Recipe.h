#pragma once
// A crafting recipe of the inventory manager. Only its identity is here so far.

#include <string>

#include "engine/core/Reflect.h"

namespace QV {

struct Recipe {
    int id = 0;
    std::string label;
    // The item the recipe makes.
    int resultID = -1;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(id);
        QV_FIELD(label);
        QV_FIELD(resultID);
    }
};

}  // namespace QV
