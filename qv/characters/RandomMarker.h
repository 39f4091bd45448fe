#pragma once
// A marker whose position is a new random point inside its collider's shape every time it is
// read: a 3D box or sphere, or a 2D box or circle.

#include "qv/characters/Marker.h"

namespace QV {

class RandomMarker : public Marker {
public:
    engine::Vector3 Position() const override;
    using Marker::Position;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Marker);
    }
};

}  // namespace QV
