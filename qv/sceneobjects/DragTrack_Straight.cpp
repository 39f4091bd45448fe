/*
 * Maps a proportion along a line to a position and, if wanted, to a roll or screw angle, and reads
 * the proportion back from the object's distance to the track's origin. SnapToTrack puts an object
 * on the line; UpdateDraggable then refreshes the track value before the rotation and the base
 * update use it. A drag is reduced to its signed strength along the track, which either pushes the
 * rigidbody or sets a target for ApplyAutoForce. Forces and targets are measured from the stored
 * track value, so it has to be current when they are computed.
 */
#include "qv/sceneobjects/DragTrack_Straight.h"

#include <cmath>
#include <numbers>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/QuaternionMath.h"
#include "engine/math/VectorMath.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/time/Time.h"
#include "qv/sceneobjects/Moveable_Drag.h"

namespace QV {

float DragTrack_Straight::GetDecimalAlong(Moveable_Drag* draggable) {
    // The distance has no sign and is not clamped, so the object is expected on the up side of the
    // origin; 2.5 units on a track of 2 gives 1.25.
    if (maxDistance == 0.0f) return 0.0f;
    return glm::length(draggable->transform()->position() - transform()->position()) / maxDistance;
}

void DragTrack_Straight::SetPositionAlong(float p, Moveable_Drag* draggable) {
    draggable->transform()->position(transform()->position() + transform()->up() * p * maxDistance);
    if (rotationType != DragRotationType::None) SetRotation(draggable, p);
    draggable->trackValue(p);
}

// A roll without a radius would turn without end: the object then keeps the track's turn.
void DragTrack_Straight::SetRotation(Moveable_Drag* draggable, float p) {
    const float radius = draggable->colliderRadius;
    // The angle follows from p alone and does not build up over frames, so it cannot drift. With
    // maxDistance 2, p 1 and radius 0.5 it is 2 / 0.5 * 0.5 = 2 radians, about 114.6 degrees.
    const float angle = radius != 0.0f
                            ? maxDistance * p / radius * 0.5f * (180.0f / std::numbers::pi_v<float>)
                            : 0.0f;
    const engine::Transform* t = transform();
    engine::Quaternion rotation = t->rotation();
    if (rotationType == DragRotationType::Roll) {
        // Multiplying on the left turns about the track's axis in world space, on top of the
        // track's own rotation.
        rotation = engine::QuaternionMath::AngleAxis(angle, t->forward()) * t->rotation();
    } else if (rotationType == DragRotationType::Screw) {
        rotation = engine::QuaternionMath::AngleAxis(angle * screwThread, t->up()) * t->rotation();
    }
    if (draggable->UsesRigidbody()) {
        draggable->_rigidbody->rotation(rotation);
    } else {
        draggable->transform()->rotation(rotation);
    }
}

void DragTrack_Straight::SnapToTrack(Moveable_Drag* draggable, bool onStart) {
    const engine::Vector3 offset = draggable->transform()->position() - transform()->position();
    // Only the part of the offset along the track counts, and it is held within the ends: 3 units
    // up a track of 2 gives 1.5, clamped to 1, and a place behind the origin gives 0.
    const float p = maxDistance != 0.0f
                        ? engine::Mathf::Clamp01(glm::dot(offset, transform()->up()) / maxDistance)
                        : 0.0f;
    if (onStart) {
        if (rotationType != DragRotationType::None) SetRotation(draggable, p);
        if (engine::Rigidbody* body = draggable->_rigidbody.get()) {
            body->velocity(engine::Vector3(0.0f));
            body->angularVelocity(engine::Vector3(0.0f));
        }
    }
    SetPositionAlong(p, draggable);
    if (draggable->UsesRigidbody()) {
        engine::Rigidbody* body = draggable->_rigidbody.get();
        // In the track's own space y is the way along it, so clearing x and z removes sideways
        // motion that would carry the body off the line, while its sliding speed is kept.
        engine::Vector3 local = transform()->InverseTransformDirection(body->velocity());
        local.x = 0.0f;
        local.z = 0.0f;
        body->velocity(transform()->TransformDirection(local));
    }
}

void DragTrack_Straight::UpdateDraggable(Moveable_Drag* draggable) {
    // The value is stored first because the rotation is computed from it.
    draggable->trackValue(GetDecimalAlong(draggable));
    if (rotationType != DragRotationType::None) SetRotation(draggable, draggable->trackValue());
    DragTrack::UpdateDraggable(draggable);
}

float DragTrack_Straight::GetForceDotProduct(const engine::Vector3& force,
                                             Moveable_Drag* draggable) {
    if (force == engine::Vector3(0.0f)) return 0.0f;
    if (rotationType == DragRotationType::Screw && dragMustScrew) {
        // The drag vector is refreshed before it is read, as the result depends on the present
        // grab.
        draggable->UpdateScrewVector();
        return glm::dot(force, draggable->dragVector());
    }
    return glm::dot(force, transform()->up());
}

void DragTrack_Straight::ApplyDragForce(const engine::Vector3& force, Moveable_Drag* draggable) {
    // Signed strength along the track; the sign alone decides whether the track's direction
    // setting lets the drag through.
    const float dot = GetForceDotProduct(force, draggable);
    if (!DirectionAllows(draggable, dot)) return;
    if (draggable->UsesRigidbody()) {
        engine::Vector3 push = dot * transform()->up();
        if (rotationType == DragRotationType::Screw && dragMustScrew) {
            // A screw turns by the drag's whole strength, less for a grab far from its axis
            // and for a fine thread.
            const float lever = std::sqrt(draggable->grabDistance / 0.4f) * std::sqrt(screwThread);
            // Only the sign of push survives the normalizing. With grabDistance 1.6 and
            // screwThread 1 the lever is 2, so half the force is applied; a lever of 0 gives no
            // push instead of a division by zero.
            push = lever > 0.0f ? engine::VectorMath::Normalized(push) * glm::length(force) / lever
                                : engine::Vector3(0.0f);
        }
        draggable->_rigidbody->AddForce(push);
        return;
    }
    // With a unit force the result measures direction alone, so a weak but well aimed drag still
    // passes, while one mostly across the track is ignored.
    const float aligned = GetForceDotProduct(engine::VectorMath::Normalized(force), draggable);
    if (std::abs(aligned) < 0.3f) return;
    const float mass = draggable->simulatedMass;
    if (mass <= 0.0f) return;
    ApplyAutoForce(draggable->trackValue() + dot, engine::Time::deltaTime() * 0.01f / mass,
                   draggable, false);
}

// The target is clamped to the track before the present value is taken from it.
engine::Vector3 DragTrack_Straight::GetForceToPosition(Moveable_Drag* draggable, float target) {
    // With the value at 0.75 a target of 1.4 counts as 1, giving a force of 250 along up; a target
    // behind the object gives a force back down the track.
    return (engine::Mathf::Clamp01(target) - draggable->trackValue()) * transform()->up() * 1000.0f;
}

void DragTrack_Straight::ApplyAutoForce(float position, float speed, Moveable_Drag* draggable,
                                        bool ignoreMaxSpeed) {
    if (draggable->UsesRigidbody()) {
        ApplyRigidbodyAutoForce(GetForceToPosition(draggable, position), speed, draggable,
                                ignoreMaxSpeed, false);
        return;
    }
    ApplyTransformAutoForce(position, speed, draggable, !Loops());
}

float DragTrack_Straight::GetScreenPointProportionAlong(const engine::Vector2& point,
                                                        const engine::Vector3& /*grab*/,
                                                        Moveable_Drag* /*draggable*/) {
    const engine::Vector2 s = ScreenOf(transform()->position());
    const engine::Vector2 e = ScreenOf(GetGizmoPosition(1.0f));
    // Measured from the end back to the start. With the start at (0, 0), the end at (100, 0) and
    // the point at (30, 50), the projection is 70 and the result 1 - 0.7 = 0.3. Points beyond the
    // ends give values below 0 or above 1.
    const engine::Vector2 track = s - e;
    const engine::Vector2 toPoint = point - e;
    const float trackLength = glm::length(track);
    const float pointLength = glm::length(toPoint);
    if (trackLength == 0.0f) return 0.0f;
    // A point on the track's end has no direction; its length of 0 then makes the result 1.
    const float cosine = trackLength * pointLength < 1e-15f
                             ? 1.0f
                             : glm::dot(track, toPoint) / (trackLength * pointLength);
    return 1.0f - pointLength * cosine / trackLength;
}

float DragTrack_Straight::GetMoveSoundIntensity(float delta) const {
    return std::abs(delta) * engine::Time::deltaTime() * 250000.0f * maxDistance;
}

bool DragTrack_Straight::IconIsStationary() const {
    return dragMovementCalculation == DragMovementCalculation::CursorPosition ||
           rotationType == DragRotationType::Roll ||
           (rotationType == DragRotationType::Screw && !dragMustScrew);
}

engine::Vector3 DragTrack_Straight::GetGizmoPosition(float p) const {
    return transform()->position() + transform()->up() * p * maxDistance;
}

void DragTrack_Straight::AssignColliders(Moveable_Drag* draggable) {
    // Without end colliders or a rigidbody the base assignment is skipped as well.
    if (!UsesEndColliders() || !draggable->UsesRigidbody()) return;
    // Colliders already present keep their places; if either is missing, both are placed anew.
    if (!draggable->maxCollider() || !draggable->minCollider()) {
        if (!MakeEndColliders(draggable)) return;
        const engine::Transform* t = transform();
        const float radius = draggable->colliderRadius;
        engine::Transform* upper = draggable->maxCollider()->transform();
        // Each collider sits one radius beyond its end, where the surface of an object centred on
        // that end would be: for maxDistance 2 and radius 0.25, at 2.25 and -0.25. They face each
        // other along the track.
        upper->position(t->position() + t->up() * (maxDistance + radius));
        upper->rotation(engine::QuaternionMath::LookRotation(-t->up(), t->forward()));
        engine::Transform* lower = draggable->minCollider()->transform();
        lower->position(t->position() - t->up() * radius);
        lower->rotation(engine::QuaternionMath::LookRotation(t->up(), t->forward()));
    }
    DragTrack::AssignColliders(draggable);
}

}  // namespace QV
