#pragma once
// Base of the 3D colliders. Ray casts test the colliders' own geometry; the host's 3D physics
// world (Bullet) turns enabled colliders into bodies' shapes and static obstacles.

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Ray.h"
#include "engine/physics3d/PhysicMaterial.h"
#include "engine/physics3d/RaycastHit.h"

namespace engine {

class Rigidbody;

class Collider : public Behaviour {
public:
    bool isTrigger = false;
    // None: the world's default surface.
    Ref<PhysicMaterial> sharedMaterial;

    // Distance along the ray to the first surface point, 0 when the ray starts inside.
    virtual std::optional<float> Intersect(const Ray& worldRay) const = 0;
    // The hit of a ray with a unit direction within maxDistance; shapes with more to tell
    // about the point (mesh colliders) fill it in.
    virtual std::optional<RaycastHit> Raycast(const Ray& worldRay, float maxDistance) const;
    // The world box around the shape.
    virtual Bounds bounds() const = 0;
    // The point itself when it lies inside the shape, else the nearest point of its surface
    // (shapes without their own answer use their bounds).
    virtual Vector3 ClosestPoint(const Vector3& point) const;
    // The layer of its object.
    int layer() const;
    // The rigid body on this object or a parent that the collider moves with, or null.
    Rigidbody* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Behaviour);
        QV_FIELD(isTrigger);
        QV_FIELD(sharedMaterial);
    }
};

}  // namespace engine
