#pragma once
// The base of navigation meshes, segments and obstacles. Inert until navigation lands:
// no collision is ever ignored.

#include <vector>

#include "engine/core/Behaviour.h"

namespace QV {

class NavMeshBase : public engine::Behaviour {
public:
    // Registered with the frame driver while enabled.
    void OnEnable() override;
    void OnDisable() override;

    // Ignores collisions with the given 3D colliders, or with every one in the scene for none.
    virtual void IgnoreNavMeshCollisions(const std::vector<engine::Collider*>* allColliders = nullptr);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }
};

}  // namespace QV
