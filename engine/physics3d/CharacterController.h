#pragma once
// A capsule that moves only when told to (Move) and slides along what it meets, found by
// sweeps through the host's 3D physics world. Other bodies collide with it as with a moving
// obstacle. Its capsule stands along the object's Y axis.

#include "engine/physics3d/CapsuleGeometry.h"
#include "engine/physics3d/Collider.h"

namespace engine {

// Bit flags: where the last Move touched something.
enum class CollisionFlags { None = 0, Sides = 1, Above = 2, Below = 4 };
QV_ENUM_TABLE(CollisionFlags, {CollisionFlags::None, "None"}, {CollisionFlags::Sides, "Sides"},
              {CollisionFlags::Above, "Above"}, {CollisionFlags::Below, "Below"})
QV_ENUM_FLAGS(CollisionFlags)

class CharacterController : public Collider {
public:
    Vector3 center{0, 0, 0};
    float radius = 0.5f;
    float height = 2.0f;
    float slopeLimit = 45.0f;
    float stepOffset = 0.3f;
    float skinWidth = 0.08f;
    float minMoveDistance = 0.001f;

    // Moves by `motion` (world units), stopping at and sliding along obstacles.
    CollisionFlags Move(const Vector3& motion);
    bool isGrounded() const { return (static_cast<int>(collisionFlags_) & 4) != 0; }
    CollisionFlags collisionFlags() const { return collisionFlags_; }
    // The last Move's displacement over the frame time.
    Vector3 velocity() const { return velocity_; }

    std::optional<float> Intersect(const Ray& worldRay) const override;
    Bounds bounds() const override;
    CapsuleGeometry WorldCapsule() const;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Collider);
        QV_FIELD(center);
        QV_FIELD(radius);
        QV_FIELD(height);
        QV_FIELD(slopeLimit);
        QV_FIELD(stepOffset);
        QV_FIELD(skinWidth);
        QV_FIELD(minMoveDistance);
    }

private:
    CollisionFlags collisionFlags_ = CollisionFlags::None;
    Vector3 velocity_{0.0f};
};

}  // namespace engine
