/*
 * Turns an object about an axis through the track's position and reads its pose back as a
 * proportion of the allowed angle. UpdateDraggable is the centre: it derives the proportion from
 * the object's present rotation, clamps it, writes the pose back and counts turns on a looping
 * hinge. Drags and automatic moves push a rigidbody or step a plain transform, and the next update
 * reads the outcome. Connect has to come before updates that limit revolutions, since it makes
 * maxRevolutions at least 1.
 */
#include "qv/sceneobjects/DragTrack_Hinge.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/VectorMath.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/time/Time.h"
#include "qv/sceneobjects/Moveable_Drag.h"

namespace QV {

namespace {
// Auto-forces wait this long after the start, so that the physics has settled.
constexpr float kSettleTime = 0.2f;
}  // namespace

// Angle gives 0 to 180 degrees without a side, so an object whose up leans to the track's right is
// taken as past the half turn: 10 degrees that way reads as 350.
float DragTrack_Hinge::GetDecimalAlong(Moveable_Drag* draggable) {
    const engine::Transform* t = transform();
    const engine::Vector3 up = draggable->transform()->up();
    float a = engine::VectorMath::Angle(t->up(), up);
    if (glm::dot(up, t->right()) > 0.0f) a = 360.0f - a;
    // The arc outside the range is split at its middle: with maxAngle 60 it runs from 60 to 360,
    // so 350 counts as the start, while 200 stays and gives 3.33, which UpdateDraggable clamps to
    // 1.
    if (!Loops() && a > maxAngle / 2.0f + 180.0f) a = 0.0f;
    return MaxAngle() != 0.0f ? a / MaxAngle() : 0.0f;
}

void DragTrack_Hinge::SetPositionAlong(float p, Moveable_Drag* draggable) {
    draggable->transform()->position(transform()->position());
    draggable->transform()->rotation(ArcRotation(p, MaxAngle()));
    draggable->trackValue(p);
}

void DragTrack_Hinge::Connect(Moveable_Drag* draggable) {
    // Counts run from 0 to maxRevolutions - 1, so a limit of 0 would leave no valid count.
    if (maxRevolutions <= 0) maxRevolutions = 1;
    LimitCollisions(draggable);
}

void DragTrack_Hinge::SnapToTrack(Moveable_Drag* draggable, bool onStart) {
    draggable->transform()->position(transform()->position());
    if (!onStart) return;
    draggable->transform()->rotation(transform()->rotation());
    draggable->trackValue(0.0f);
}

engine::Vector3 DragTrack_Hinge::GetGizmoPosition(float p) const {
    return ArcPoint(p, MaxAngle(), radius);
}

void DragTrack_Hinge::ApplyDragForce(const engine::Vector3& force, Moveable_Drag* draggable) {
    const engine::Transform* t = transform();
    engine::Vector3 up = draggable->transform()->up();
    engine::Vector3 right = draggable->transform()->right();
    engine::Vector3 p = draggable->GetGrabPosition();
    if (alignDragToFront) {
        up = t->up();
        right = t->right();
        p = draggable->dragVector();
    }
    const engine::Vector3 offset = p - (t->position() + t->forward() * glm::dot(p, t->forward()));
    float a = glm::dot(force, up);
    const float n = glm::dot(engine::VectorMath::Normalized(force), up);
    // The same pull turns the hinge the other way when the grab is on the opposite side of the
    // axis.
    if (glm::dot(offset, right) < 0.0f) a = -a;
    if (!DirectionAllows(draggable, a)) return;
    if (draggable->UsesRigidbody()) {
        // A grab on the axis itself has no lever: no torque.
        const float lever = glm::length(offset);
        if (lever <= 0.0f) return;
        // Normalizing keeps only the sign of a; the torque's size comes from the whole force and
        // the lever, so a force of 10 at lever 0.5 gives 10 * 0.43 / 0.5 = 8.6.
        const engine::Vector3 axis =
            engine::VectorMath::Normalized(a * draggable->transform()->forward());
        draggable->_rigidbody->AddTorque(axis * glm::length(force) * 0.43f / lever);
        return;
    }
    // Drops a pull more than about 72.5 degrees off the up line, and a mass that the next step
    // could not divide by.
    if (std::abs(n) < 0.3f || draggable->simulatedMass <= 0.0f) return;
    ApplyAutoForce(draggable->trackValue() + a,
                   engine::Time::deltaTime() * 0.01f / draggable->simulatedMass, draggable, false);
}

engine::Vector3 DragTrack_Hinge::GetForceToPosition(Moveable_Drag* draggable, float target) {
    return ArcDifference(target, draggable) * draggable->transform()->forward() * 1000.0f;
}

void DragTrack_Hinge::ApplyAutoForce(float position, float speed, Moveable_Drag* draggable,
                                     bool ignoreMaxSpeed) {
    if (engine::Time::time() <= kSettleTime) return;
    if (draggable->UsesRigidbody()) {
        ApplyRigidbodyAutoForce(GetForceToPosition(draggable, position), speed, draggable,
                                ignoreMaxSpeed, true);
        return;
    }
    ApplyTransformAutoForce(position, speed, draggable, false);
}

float DragTrack_Hinge::GetScreenPointProportionAlong(const engine::Vector2& point,
                                                     const engine::Vector3& grabRelativePosition,
                                                     Moveable_Drag* draggable) {
    const engine::Transform* t = transform();
    bool flip = false;
    if (draggable) {
        const engine::Transform* d = draggable->transform();
        flip = glm::dot(draggable->GetGrabPosition() - d->position(), d->right()) < 0.0f;
    }
    const engine::Vector3 off = t->forward() * glm::dot(grabRelativePosition, t->forward());
    return ArcScreenProportion(point, off, flip, Loops(), draggable);
}

float DragTrack_Hinge::GetMoveSoundIntensity(float delta) const {
    return std::abs(delta) * engine::Time::deltaTime() * 2500.0f * MaxAngle();
}

void DragTrack_Hinge::HoldAt(Moveable_Drag* draggable, float value) {
    draggable->trackValue(value);
    SetPositionAlong(value, draggable);
    if (draggable->UsesRigidbody()) draggable->_rigidbody->angularVelocity(engine::Vector3(0.0f));
}

void DragTrack_Hinge::UpdateDraggable(Moveable_Drag* draggable) {
    const float old = draggable->trackValue();
    draggable->transform()->position(transform()->position());
    float value = GetDecimalAlong(draggable);
    // Zero is included because GetDecimalAlong returns exactly 0 for an object behind the start;
    // without the stop, the spin would keep driving it against the limit.
    if (value <= 0.0f || value > 1.0f) {
        value = engine::Mathf::Clamp01(value);
        if (draggable->UsesRigidbody())
            draggable->_rigidbody->angularVelocity(engine::Vector3(0.0f));
    }
    draggable->trackValue(value);
    SetPositionAlong(value, draggable);
    if (Loops() && limitRevolutions) {
        // A jump between the two ends shows the direction: 0.05 to 0.95 is a pass backwards
        // through the start, 0.95 to 0.05 one forwards.
        if (old < 0.1f && value > 0.9f) {
            draggable->revolutions(draggable->revolutions() - 1);
        } else if (old > 0.9f && value < 0.1f) {
            draggable->revolutions(draggable->revolutions() + 1);
        }
        // With maxRevolutions 3 the count stays within 0 to 2: turning back from 0 holds the
        // object at the start, going on past the third turn holds it at 1.
        if (draggable->revolutions() < 0) {
            draggable->revolutions(0);
            HoldAt(draggable, 0.0f);
        } else if (draggable->revolutions() > maxRevolutions - 1) {
            draggable->revolutions(maxRevolutions - 1);
            HoldAt(draggable, 1.0f);
        }
    }
    // These checks come last so that they see the value after clamping and holding.
    DoRegionAudioCheck(draggable);
    if (!onlySnapOnPlayerRelease) DoSnapCheck(draggable);
    DoConnectionCheck(draggable);
}

}  // namespace QV
