#pragma once
// Base of the 3D colliders. Ray casts test the colliders themselves; bodies and contacts come
// with the physics world.

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Ray.h"

namespace engine {

class Collider : public Behaviour {
public:
    bool isTrigger = false;

    // Distance along the ray to the first surface point, 0 when the ray starts inside.
    virtual std::optional<float> Intersect(const Ray& worldRay) const = 0;

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Behaviour);
        QV_FIELD(isTrigger);
    }
};

}  // namespace engine
