#pragma once
// A property definition (item properties, scene attributes). Only its identity is here so far.

#include <string>

#include "engine/core/Reflect.h"

namespace QV {

struct InvVar {
    std::string label;
    int id = 0;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(label);
        QV_FIELD(id);
    }
};

}  // namespace QV
