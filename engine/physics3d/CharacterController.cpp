/*
 * Moves an upright capsule: the 3D physics world sweeps the motion, the transform takes the
 * result, and the world is then told. The touch flags and velocity are kept for the getters.
 */
#include "engine/physics3d/CharacterController.h"

#include "engine/core/Transform.h"
#include "engine/physics3d/Physics3DWorld.h"
#include "engine/time/Time.h"

namespace engine {

CapsuleGeometry CharacterController::WorldCapsule() const {
    return CapsuleGeometry::Of(*transform(), center, radius, height, 1);
}

std::optional<float> CharacterController::Intersect(const Ray& worldRay) const {
    if (!transform()) return std::nullopt;
    return WorldCapsule().Intersect(worldRay);
}

Bounds CharacterController::bounds() const {
    return WorldCapsule().bounds();
}

CollisionFlags CharacterController::Move(const Vector3& motion) {
    // A disabled controller keeps the flags and velocity of its last move.
    if (!isActiveAndEnabled()) return CollisionFlags::None;
    const Vector3 before = transform()->position();
    Vector3 moved = motion;
    int flags = 0;
    if (Physics3DWorld* world = Physics3DWorld::Get(true)) {
        // Without a world the whole motion is applied unswept.
        moved = world->SweepController(*this, motion, flags);
    }
    transform()->position(before + moved);
    // The call passes no position, so it follows the transform write.
    if (Physics3DWorld* world = Physics3DWorld::Get(false)) world->PlaceController(*this);
    collisionFlags_ = static_cast<CollisionFlags>(flags);
    const float dt = Time::deltaTime();
    velocity_ = dt > 0.0f ? moved / dt : Vector3(0.0f);
    return collisionFlags_;
}

}  // namespace engine
