/*
 * Carries a rigid body at a set distance from the camera. Grab fixes that distance, UpdateMovement
 * lets the throw, rotation and zoom input change the hold, and LateUpdate turns the pointer into a
 * world target. ApplyDragForce then applies torque and moves the body a bounded step toward that
 * target. LateUpdate also keeps a smoothed deltaMovement, which LetGo turns into a fling unless a
 * throw is being charged. The camera distance, the throw charge and the locked screen offset are
 * the state these steps share.
 */
#include "qv/sceneobjects/Moveable_PickUp.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/math/VectorMath.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/Interaction.h"
#include "qv/control/PlayerInput.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/speech/Sound.h"

namespace QV {

namespace {

constexpr float kTiny = 0.00001f;

// Dividing a zero vector by its length would give NaN, so anything no longer than kTiny yields
// zero, and callers then apply no force or offset.
engine::Vector3 DirectionOr0(const engine::Vector3& v) {
    return glm::length(v) > kTiny ? v / glm::length(v) : engine::Vector3(0.0f);
}

// Prefers the position kept by player input, and falls back to the raw device position when there
// is no such component.
engine::Vector2 Pointer() {
    const PlayerInput* input = KickStarter::playerInput();
    return input ? input->mousePosition : engine::Input::mousePosition();
}

bool IsHeldDown(const engine::InputName& name) {
    return engine::Input::GetButton(name).value;
}

// A function-local static is built on the first call and reused, so the per-frame polling does not
// build the name anew each time.
const engine::InputName& ThrowButton() {
    static const engine::InputName name("ThrowMoveable");
    return name;
}
const engine::InputName& RotateButton() {
    static const engine::InputName name("RotateMoveable");
    return name;
}
const engine::InputName& RotateToggleButton() {
    static const engine::InputName name("RotateMoveableToggle");
    return name;
}

}  // namespace

void Moveable_PickUp::Awake() {
    DragBase::Awake();
    engine::Rigidbody* body = _rigidbody.get();
    if (!body) {
        QVDebug::LogWarning("A Rigidbody component is required for " + gameObject()->name, this);
        return;
    }
    if (allowRotation) body->maxAngularVelocity = maxAngularVelocity;
}

void Moveable_PickUp::Start() {
    LimitCollisions();
    DragBase::Start();
}

float Moveable_PickUp::NearClip() {
    const engine::Camera* camera = KickStarter::CameraMain();
    return camera ? camera->nearClipPlane : 0.0f;
}

// ---- Holding ----

void Moveable_PickUp::Grab(const engine::Vector3& grabPosition) {
    // State left from an earlier hold is cleared before the early return below, so an old charge
    // or screen offset cannot leak into this one.
    lockedScreenOffset = engine::Vector2(0.0f);
    inRotationMode = false;
    isChargingThrow = false;
    currentTorque = engine::Vector3(0.0f);
    throwCharge = 0.0f;
    engine::Rigidbody* body = _rigidbody.get();
    const engine::Transform* camera = KickStarter::CameraMainTransform();
    if (!body || !camera) return;
    float d = glm::length(body->position() - camera->position());
    // The minimum is applied last and wins if the two limits cross. With the defaults, a body 3
    // units away is brought to 1.0, and one at 0.1 is pushed out to 0.2.
    if (d > maxDistance) d = maxDistance;
    if (d < minDistance) d = minDistance;
    const engine::Vector3 dir = DirectionOr0(grabPosition - camera->position());
    deltaMovement = engine::Vector3(0.0f);
    body->velocity(engine::Vector3(0.0f));
    body->angularVelocity(engine::Vector3(0.0f));
    body->useGravity = false;
    // As dir is a unit vector or zero, this is d, or 0 when the grab point coincides with the
    // camera.
    originalDistanceToCamera = glm::length(dir * d);
    if (autoSetConstraints) body->constraints = engine::RigidbodyConstraints::FreezeRotation;
    BaseGrab(camera->position() + dir * d);
    if (grabPoint) grabPoint->position(grabPosition);
    RunInteraction(true);
}

void Moveable_PickUp::LetGo(bool ignoreInteractions) {
    // Must come before the constraints are lifted: leaving rotation mode sets FreezeRotation,
    // which would otherwise stay on the dropped body.
    if (inRotationMode) SetRotationMode(false);
    if (engine::Rigidbody* body = _rigidbody.get()) {
        if (autoSetConstraints) body->constraints = engine::RigidbodyConstraints::None;
        body->drag = originalDrag;
        body->angularDrag = originalAngularDrag;
        // A charging throw gets no fling, because ReleaseThrow adds its own force after this call.
        if (!isChargingThrow && !ignoreInteractions) {
            engine::Vector3 fling = deltaMovement;
            if (glm::length(fling) > 3.0f) fling = DirectionOr0(fling) * 3.0f;
            const float step = engine::Time::fixedDeltaTime();
            // Mass and step cancel out over one physics step, so the body gains half the fling as
            // speed: at the cap of 3 that is 1.5 units per second.
            if (step > 0.0f) body->AddForce(fling * body->mass * 0.5f / step);
        }
        body->useGravity = true;
    }
    BaseLetGo();
    RunInteraction(false);
}

// Despite its name, moveParameterID belongs to the grab list; dropParameterID goes with the drop
// list.
void Moveable_PickUp::RunInteraction(bool onGrab) {
    RunDragList(actionListSource, onGrab ? interactionOnGrab.get() : interactionOnDrop.get(),
                onGrab ? actionListAssetOnGrab.get() : actionListAssetOnDrop.get(),
                onGrab ? moveParameterID : dropParameterID, onGrab);
}

// The position replaces the pointer target in MoveToPosition until ClearMoveOverride is called.
// LateUpdate goes on computing the pointer target meanwhile.
void Moveable_PickUp::OverrideMoveToPosition(const engine::Vector3& position) {
    moveToPositionOverride = position;
    overrideMoveToPosition = true;
}

// ---- Every frame ----

void Moveable_PickUp::UpdateMovement() {
    if (isHeld) UpdateHeld();
    engine::Rigidbody* body = _rigidbody.get();
    if (!body || !moveSound || !moveSoundClip || inRotationMode) return;
    // The sound is tied to contact: it plays while the body touches something, according to its
    // speed, and stops once it is clear.
    if (numCollisions >= 1) {
        PlayMoveSound(glm::length(body->velocity()));
    } else if (moveSound->IsPlaying()) {
        moveSound->Stop();
    }
}

// Leaving rotation mode ends the frame's held work: no zoom on that frame.
void Moveable_PickUp::UpdateHeld() {
    if (allowThrow) {
        if (IsHeldDown(ThrowButton())) {
            ChargeThrow();
        } else if (isChargingThrow) {
            ReleaseThrow();
        }
    }
    // ReleaseThrow lets the object go, so the hold is tested again before rotation or zoom is
    // handled.
    if (!isHeld) return;
    if (allowRotation) {
        if (IsHeldDown(RotateButton())) {
            // Runs on each frame the button is down. The mode is entered once, but the body's
            // velocity is zeroed every time, which keeps it from drifting while it turns.
            SetRotationMode(true);
        } else if (engine::Input::GetButtonUp(RotateButton()).value) {
            SetRotationMode(false);
            return;
        }
        if (engine::Input::GetButtonDown(RotateToggleButton()).value) {
            SetRotationMode(!inRotationMode);
            if (!inRotationMode) return;
        }
    }
    if (allowZooming) UpdateZoom();
}

void Moveable_PickUp::LateUpdate() {
    if (!isHeld || !_rigidbody) return;
    worldMousePosition = GetWorldMousePosition();
    const engine::Vector3 target = (worldMousePosition - _rigidbody->position()) * 100.0f;
    // Moves a share of 6 times the frame time toward 100 times the remaining offset. At 60 frames
    // per second, an offset of 0.05 gives a target of 5, and the first frame adds 0.5. The clamp
    // stops a long frame from overshooting.
    deltaMovement +=
        (target - deltaMovement) * engine::Mathf::Clamp01(engine::Time::deltaTime() * 6.0f);
}

// The first call only starts the clock; later ones grow the charge linearly up to 1. With a
// chargeTime of 0.5, 0.25 seconds give 0.5. A chargeTime of zero or less means full charge on the
// second call, without a division by zero.
void Moveable_PickUp::ChargeThrow() {
    if (!isChargingThrow) {
        isChargingThrow = true;
        chargeStartTime = engine::Time::time();
        throwCharge = 0.0f;
        return;
    }
    if (throwCharge < 1.0f) {
        throwCharge =
            chargeTime > 0.0f ? (engine::Time::time() - chargeStartTime) / chargeTime : 1.0f;
        throwCharge = std::min(throwCharge, 1.0f);
    }
}

void Moveable_PickUp::ReleaseThrow() {
    // Has to run while isChargingThrow is still true, since that flag keeps LetGo from adding the
    // fling to the throw.
    LetGo(false);
    engine::Rigidbody* body = _rigidbody.get();
    const engine::Transform* camera = KickStarter::CameraMainTransform();
    if (body) {
        body->useGravity = true;
        body->drag = originalDrag;
        body->angularDrag = originalAngularDrag;
        if (camera) {
            // The throw goes along the line from camera to object and scales with the charge: 400
            // at half charge is a force of 200.
            body->AddForce(DirectionOr0(transform()->position() - camera->position()) * throwForce *
                           throwCharge);
        }
    }
    EventManager::Call_OnPickUpThrow(this);
}

void Moveable_PickUp::SetRotationMode(bool on) {
    engine::Rigidbody* body = _rigidbody.get();
    if (body) body->velocity(engine::Vector3(0.0f));
    if (on != inRotationMode) {
        if (on) {
            startRotationMousePosition = Pointer();
            // Cursor locking belongs to player input; an unlocked cursor is assumed.
            cursorUnlockedWhenRotate = true;
            if (body && autoSetConstraints) body->constraints = engine::RigidbodyConstraints::None;
        } else {
            if (body && autoSetConstraints)
                body->constraints = engine::RigidbodyConstraints::FreezeRotation;
            // Cancels the pointer travel made while turning, so the object does not jump
            // afterwards. Starting at x = 300 and ending at 420 adds -120, and the pointer plus
            // offset is 300 again. Offsets of repeated turns add up.
            lockedScreenOffset = cursorUnlockedWhenRotate
                                     ? lockedScreenOffset + (startRotationMousePosition - Pointer())
                                     : engine::Vector2(0.0f);
        }
    }
    inRotationMode = on;
}

void Moveable_PickUp::UpdateZoom() {
    const float a = ZoomInput();
    const bool atNear = a < 0.0f && originalDistanceToCamera <= minZoom;
    const bool atFar = a > 0.0f && originalDistanceToCamera >= maxZoom;
    if (!atNear && !atFar)
        originalDistanceToCamera += engine::Time::deltaTime() * a * zoomSpeed / 10.0f;
    // Applies without zoom input too: an object grabbed nearer than minZoom is moved out to it on
    // the first update.
    if (originalDistanceToCamera > maxZoom) originalDistanceToCamera = maxZoom;
    if (originalDistanceToCamera < minZoom) originalDistanceToCamera = minZoom;
}

// In rotation mode the last screen point is reused, so pointer motion turns the object and does
// not carry it. Depth shrinks with the charge: at distance 0.5, a full charge with a pullback of
// 0.6 gives -0.1, which is raised to the near clip. Without a camera the target is the object's
// own position.
engine::Vector3 Moveable_PickUp::GetWorldMousePosition() {
    engine::Vector2 screen(screenMousePosition.x, screenMousePosition.y);
    if (!inRotationMode) screen = Pointer() + lockedScreenOffset;
    // A full charge held near draws the target back past the camera: it stays in front.
    const float z =
        std::max(GetAlignedDistance(screen) - throwCharge * pullbackDistance, NearClip());
    screenMousePosition = engine::Vector3(screen.x, screen.y, z);
    const engine::Camera* camera = KickStarter::CameraMain();
    if (!camera) return transform()->position();
    return camera->ScreenToWorldPoint(screenMousePosition) + engine::Vector3(0, 1, 0) * initialLift;
}

// The hold distance is measured straight from the camera, but ScreenToWorldPoint takes depth along
// the view axis. The cosine converts one to the other: distance 1 at 30 degrees off centre is a
// depth of 0.866. The object thus keeps its distance as it nears the screen's edge.
float Moveable_PickUp::GetAlignedDistance(const engine::Vector2& screenPosition) const {
    const engine::Camera* camera = KickStarter::CameraMain();
    const engine::Transform* t = KickStarter::CameraMainTransform();
    if (!camera || !t) return originalDistanceToCamera;
    const engine::Vector3 direction =
        camera->ScreenToWorldPoint(engine::Vector3(screenPosition.x, screenPosition.y, 1.0f)) -
        t->position();
    const float lengths = glm::length(direction) * glm::length(t->forward());
    const float angle =
        lengths < 1e-15f ? 0.0f : engine::VectorMath::Angle(t->forward(), direction);
    return originalDistanceToCamera * std::cos(glm::radians(angle));
}

void Moveable_PickUp::ApplyDragForce(const engine::Vector3& force,
                                     const engine::Vector3& /*screenPosition*/, float distance) {
    distanceToCamera = distance;
    engine::Rigidbody* body = _rigidbody.get();
    if (!body) return;
    if (inRotationMode) {
        const engine::Transform* camera = KickStarter::CameraMainTransform();
        engine::Vector3 f =
            force * speedFactor * body->drag * distanceToCamera * engine::Time::deltaTime();
        if (glm::length(f) > maxSpeed) f = glm::normalize(f) * maxSpeed;
        // A grab at the centre, or no rotation factor, has no lever: no torque.
        const float lever = std::sqrt(glm::length(GetGrabPosition() - transform()->position())) *
                            2.4f * rotationFactor;
        // The cross product with the view direction gives an axis at right angles to both the drag
        // and the view, so the object rolls the way the pointer moves.
        currentTorque = camera && lever > 0.0f ? glm::cross(f, camera->forward()) / lever
                                               : engine::Vector3(0.0f);
    } else {
        // Outside rotation mode the torque fades out: a time step of 0.01 halves it, and one of
        // 0.02 or more removes it at once.
        currentTorque -= currentTorque * engine::Mathf::Clamp01(engine::Time::deltaTime() * 50.0f);
    }
    body->AddTorque(currentTorque);
    UpdateFixedJoint();
}

void Moveable_PickUp::UpdateFixedJoint() {
    engine::Rigidbody* body = _rigidbody.get();
    if (!body) return;
    const engine::Vector3 from = body->position();
    // Limits the carry speed to 10 units per second: with a physics step of 0.02, the body moves
    // at most 0.2 per call, however far the target is.
    const engine::Vector3 to = engine::VectorMath::MoveTowards(
        from, MoveToPosition(), engine::Time::fixedDeltaTime() * 10.0f);
    FixedJointPosition(to);
}

engine::Vector3 Moveable_PickUp::FixedJointPosition() const {
    return _rigidbody ? _rigidbody->position() : transform()->position();
}

void Moveable_PickUp::FixedJointPosition(engine::Vector3 value) {
    engine::Rigidbody* body = _rigidbody.get();
    if (!body) return;
    const engine::Vector3 from = body->position();
    const float distance = glm::length(value - from);
    // Guards the division that makes the ray direction; a zero distance needs no ray.
    if (distance > 0.0f) {
        engine::Physics::RaycastNonAlloc(engine::Ray{from, (value - from) / distance}, hits_,
                                         distance, engine::Physics::DefaultRaycastLayers);
        for (const engine::RaycastHit& hit : hits_) {
            // The ray starts at the body's own position, so its own colliders must not count as
            // obstacles.
            if (!hit.collider || hit.collider->gameObject() == gameObject()) continue;
            value = hit.point;
            break;
        }
    }
    body->MovePosition(value);
}

void Moveable_PickUp::OnCollisionEnter(engine::Collision* collision) {
    BaseOnCollisionEnter(collision);
}

}  // namespace QV
