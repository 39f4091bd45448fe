#pragma once
// A piece of walkable geometry for scenes that use agent navigation.

#include "qv/characters/NavMeshBase.h"

namespace QV {

class NavMeshSegment : public NavMeshBase {
public:
    void Awake() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(NavMeshBase);
    }
};

}  // namespace QV
