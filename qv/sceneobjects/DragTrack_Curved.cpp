/*
 * Turns a position on a circular arc into a proportion and back, and moves a draggable along that
 * arc. ArcRotation turns the object with the arc, so its up axis is the tangent, and forces,
 * velocity and direction are all measured along it. With a rigidbody the object is driven by
 * forces and GetDecimalAlong reads the result each frame; without one the value is stepped and
 * SetPositionAlong places the object. Connect has to run before end colliders are placed, because
 * they start from the startPosition it stores.
 */
#include "qv/sceneobjects/DragTrack_Curved.h"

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

float DragTrack_Curved::GetDecimalAlong(Moveable_Drag* draggable) {
    const engine::Transform* t = transform();
    const engine::Vector3 offset = draggable->transform()->position() - t->position();
    // The angle is measured from the side opposite the start, signed by the up axis, and then
    // taken from 180 to give 0 at the start and rise along the arc. With maxAngle 60, an object 30
    // degrees along has angle 150, so a is 30 and the result 0.5.
    float angle = engine::VectorMath::Angle(-t->right(), offset);
    if (glm::dot(offset, t->up()) < 0.0f) angle = -angle;
    const float a = 180.0f - angle;
    // Past the middle of the gap the start is the nearer end. With maxAngle 60 the limit is 210,
    // so an object 10 degrees before the start, where a is 350, gives 0. Below the limit the
    // result may exceed 1, and SnapToTrack clamps it.
    if (!Loops() && a > maxAngle / 2.0f + 180.0f) return 0.0f;
    return MaxAngle() != 0.0f ? a / MaxAngle() : 0.0f;
}

void DragTrack_Curved::SetPositionAlong(float p, Moveable_Drag* draggable) {
    draggable->transform()->position(GetGizmoPosition(p));
    draggable->transform()->rotation(ArcRotation(p, MaxAngle()));
    draggable->trackValue(p);
    UpdateColliders(draggable);
}

void DragTrack_Curved::Connect(Moveable_Drag* draggable) {
    // Must come before AssignColliders, which swings both ends into place from this point.
    startPosition = transform()->position() + transform()->right() * radius;
    AssignColliders(draggable);
}

void DragTrack_Curved::SnapToTrack(Moveable_Drag* draggable, bool onStart) {
    if (draggable->UsesRigidbody()) {
        engine::Rigidbody* body = draggable->_rigidbody.get();
        const engine::Vector3 up = draggable->transform()->up();
        // Keeps only the speed along the object's up axis, so that it does not carry sideways
        // motion onto the arc.
        body->velocity(up * glm::dot(body->velocity(), up));
    }
    const float p = engine::Mathf::Clamp01(GetDecimalAlong(draggable));
    // Rotation goes first: the position below uses the object's right axis, which points out from
    // the centre only once it has been turned.
    draggable->transform()->rotation(ArcRotation(p, MaxAngle()));
    draggable->transform()->position(transform()->position() +
                                     draggable->transform()->right() * radius);
    if (onStart) SetPositionAlong(p, draggable);
}

void DragTrack_Curved::UpdateDraggable(Moveable_Drag* draggable) {
    DragTrack::UpdateDraggable(draggable);
    UpdateColliders(draggable);
}

engine::Vector3 DragTrack_Curved::GetGizmoPosition(float p) const {
    return ArcPoint(p, MaxAngle(), radius);
}

float DragTrack_Curved::GetForceDotProduct(const engine::Vector3& force, Moveable_Drag* draggable) {
    // Positive pushes towards the end of the arc and negative towards the start, as long as the
    // object is turned with the arc.
    return glm::dot(force, draggable->transform()->up());
}

void DragTrack_Curved::ApplyDragForce(const engine::Vector3& force, Moveable_Drag* draggable) {
    const engine::Vector3 up = draggable->transform()->up();
    const float a = glm::dot(force, up);
    if (!DirectionAllows(draggable, a)) return;
    if (draggable->UsesRigidbody()) {
        draggable->_rigidbody->AddForce(a * up);
        return;
    }
    // Without a body, a force more than about 72 degrees off the tangent is dropped, because the
    // cosine is then below 0.3.
    if (std::abs(glm::dot(engine::VectorMath::Normalized(force), up)) < 0.3f) return;
    if (draggable->simulatedMass <= 0.0f) return;
    ApplyAutoForce(draggable->trackValue() + a,
                   engine::Time::deltaTime() * 0.01f / draggable->simulatedMass, draggable, false);
}

engine::Vector3 DragTrack_Curved::GetForceToPosition(Moveable_Drag* draggable, float target) {
    // The sign of the difference sets the direction along the tangent. On a loop, going from 0.1
    // to 0.9 gives -0.2 and so a vector of length 200 pointing backwards.
    return ArcDifference(target, draggable) * draggable->transform()->up() * 1000.0f;
}

void DragTrack_Curved::ApplyAutoForce(float position, float speed, Moveable_Drag* draggable,
                                      bool ignoreMaxSpeed) {
    if (draggable->UsesRigidbody()) {
        ApplyRigidbodyAutoForce(GetForceToPosition(draggable, position), speed, draggable,
                                ignoreMaxSpeed, false);
        return;
    }
    ApplyTransformAutoForce(position, speed, draggable, false);
}

float DragTrack_Curved::GetScreenPointProportionAlong(const engine::Vector2& point,
                                                      const engine::Vector3& /*grab*/,
                                                      Moveable_Drag* draggable) {
    return ArcScreenProportion(point, engine::Vector3(0.0f), false, Loops(), draggable);
}

float DragTrack_Curved::GetMoveSoundIntensity(float delta) const {
    // Scaling by the arc's angle makes equal turns equally loud: 0.1 of 60 degrees and 0.05 of 120
    // degrees are both 6 degrees.
    return std::abs(delta) * engine::Time::deltaTime() * 2500.0f * MaxAngle();
}

void DragTrack_Curved::AssignColliders(Moveable_Drag* draggable) {
    if (!UsesEndColliders() || !draggable->UsesRigidbody()) return;
    // If either end is missing, both are placed afresh; a complete pair keeps its position.
    if (!draggable->maxCollider() || !draggable->minCollider()) {
        if (!MakeEndColliders(draggable)) return;
        const engine::Transform* t = transform();
        // e is the angle that colliderRadius takes up as seen from the centre, and each end is
        // moved outwards by it to leave room for the object. With radius 2 and colliderRadius 0.2
        // it is about 5.7 degrees, so a 60 degree arc gets ends at about 65.7 and -5.7. The clamp
        // keeps asin within its domain when the object is larger than the radius.
        const float ratio = radius != 0.0f ? draggable->colliderRadius / radius : 0.0f;
        const float e =
            std::asin(std::clamp(ratio, -1.0f, 1.0f)) * 180.0f / std::numbers::pi_v<float>;
        auto place = [&](engine::Collider* end, const engine::Vector3& up, float degrees) {
            engine::Transform* et = end->transform();
            et->position(startPosition);
            et->rotation(engine::QuaternionMath::LookRotation(t->forward(), up));
            const engine::Quaternion turn =
                engine::QuaternionMath::AngleAxis(degrees, t->forward());
            et->position(RotatePointAroundPivot(et->position(), t->position(), turn));
            et->rotation(turn * et->rotation());
        };
        place(draggable->maxCollider(), -t->up(), maxAngle + e);
        place(draggable->minCollider(), t->up(), -e);
    }
    DragTrack::AssignColliders(draggable);
}

void DragTrack_Curved::UpdateColliders(Moveable_Drag* draggable) const {
    engine::Collider* upper = draggable->maxCollider();
    engine::Collider* lower = draggable->minCollider();
    if (!upper || !lower || !draggable->UsesRigidbody()) return;
    // Exactly 0.5 counts as the lower half, so one end is enabled at a time. SetPositionAlong and
    // UpdateDraggable both call this after the value changes.
    const bool high = draggable->trackValue() > 0.5f;
    lower->enabled(!high);
    upper->enabled(high);
}

}  // namespace QV
