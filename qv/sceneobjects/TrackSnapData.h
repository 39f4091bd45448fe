#pragma once
// A snap region of a drag track. Only its ID until drag tracks land.

#include "engine/core/Reflect.h"

namespace QV {

class TrackSnapData {
public:
    int id = 0;

    int ID() const { return id; }

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(id);
    }
};

}  // namespace QV
