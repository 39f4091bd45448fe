#pragma once
// Marks an obstacle object of the navigation family. It has no creation step of its own: it
// only registers, so it caches nothing and ignores no collisions.

#include "qv/characters/NavMeshBase.h"

namespace QV {

class StaticObstacle : public NavMeshBase {
public:
    template <class V>
    void Reflect(V& v) {
        QV_BASE(NavMeshBase);
    }
};

}  // namespace QV
