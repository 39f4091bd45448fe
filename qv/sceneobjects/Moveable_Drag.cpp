/*
 * Moves an object that the player drags: across a plane, by rotation, or along a track. Grab
 * records where the hold began, ApplyDragForce turns input into a force for the current drag mode,
 * and LetGo ends the hold. UpdateMovement handles sounds, glide and the end of auto-moves, while
 * _FixedUpdate applies auto-moves and bodiless rotation. On a track, positions are fractions from
 * 0 to 1, and the track itself places the object. Most steps branch on UsesRigidbody, since an
 * object without a driven body must have its easing and slowing worked out here.
 */
#include "qv/sceneobjects/Moveable_Drag.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/VectorMath.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Collision.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Waits.h"
#include "engine/time/Time.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/Interaction.h"
#include "qv/characters/Player.h"
#include "qv/control/PlayerInput.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/LerpUtils.h"
#include "qv/core/QVDebug.h"
#include "qv/sceneobjects/DragTrack.h"
#include "qv/sceneobjects/DragTrack_Hinge.h"
#include "qv/sceneobjects/DragTrack_Straight.h"
#include "qv/speech/Sound.h"

namespace QV {

namespace {

// Blends direction along the arc and length linearly. From (1,0,0) to (0,3,0) at t = 0.5, the
// angle is 90 degrees and the length 2, giving about (1.41, 1.41, 0); a plain blend would give
// (0.5, 1.5, 0).
engine::Vector3 SlerpVector(const engine::Vector3& from, const engine::Vector3& to, float t) {
    t = engine::Mathf::Clamp01(t);
    const float a = glm::length(from);
    const float b = glm::length(to);
    // A zero vector has no direction to divide out, so the blend is linear.
    if (a <= 0.0f || b <= 0.0f) return from + (to - from) * t;
    const engine::Vector3 u = from / a;
    const engine::Vector3 w = to / b;
    const float angle = std::acos(std::clamp(glm::dot(u, w), -1.0f, 1.0f));
    const float sine = std::sin(angle);
    const float length = a + (b - a) * t;
    // Parallel and opposite vectors have a sine near zero, which the next line would divide by.
    if (sine < 1e-5f) return (from + (to - from) * t);
    return (u * std::sin((1.0f - t) * angle) + w * std::sin(t * angle)) / sine * length;
}

engine::Vector2 PointerPosition() {
    const PlayerInput* input = KickStarter::playerInput();
    return input ? input->mousePosition : engine::Vector2(0.0f);
}

}  // namespace

// ---- Auto-move ----

bool Moveable_Drag::AutoMoveTrackData::CheckForEnd(Moveable_Drag* draggable,
                                                   bool beAccurate) const {
    DragTrack* track = draggable->track.get();
    float value = draggable->trackValue();
    if (track && track->Loops()) {
        // On a loop the distance is measured the short way round. With the target at 0.995 and the
        // object at 0.002, the value becomes 1.002 and the gap 0.007 instead of 0.993.
        if (targetValue - value > 0.5f) {
            value += 1.0f;
        } else if (value - targetValue > 0.5f) {
            value -= 1.0f;
        }
    }
    const float d = std::abs(targetValue - value);
    if (d >= 0.01f) return false;
    // Snap events fire as soon as the gap is under 0.01, which can be before the accurate end at
    // 0.001. The flag is then cleared, so later checks of the same move do not fire them again.
    if (draggable->canCallSnapEvents && snapID >= 0 && track) {
        TrackSnapData* point = track->GetSnapData(snapID);
        if (point && point->IsEnabled()) {
            point->RunSnapCutscene(track->actionListSource);
            EventManager::Call_OnDraggableSnap(draggable, track, point);
            draggable->canCallSnapEvents = false;
        }
    }
    return !beAccurate || d < 0.001f;
}

bool Moveable_Drag::UsesRigidbody() const {
    return _rigidbody && moveWithRigidbody;
}

// ---- Lifecycle ----

void Moveable_Drag::Awake() {
    DragBase::Awake();
    engine::Rigidbody* body = _rigidbody.get();
    if (body && moveWithRigidbody) {
        SetGravity(true);
        // Just the rotation bits are kept, so frozen position axes do not disturb the comparisons
        // below.
        const int c = static_cast<int>(body->constraints) &
                      static_cast<int>(engine::RigidbodyConstraints::FreezeRotation);
        const bool oneAxis = c == static_cast<int>(engine::RigidbodyConstraints::FreezeRotationX) ||
                             c == static_cast<int>(engine::RigidbodyConstraints::FreezeRotationY) ||
                             c == static_cast<int>(engine::RigidbodyConstraints::FreezeRotationZ);
        const bool all = c == static_cast<int>(engine::RigidbodyConstraints::FreezeRotation);
        if (dragMode == DragMode::RotateOnly && (all || oneAxis)) {
            QVDebug::LogWarning("Draggable " + gameObject()->name +
                                    " has a Drag Mode of 'RotateOnly', but its rigidbody rotation "
                                    "is constrained. This may lead to inconsistent behaviour, and "
                                    "using a HingeTrack is advised instead.",
                                gameObject());
        }
    }
    if (const auto* sphere = GetComponent<engine::SphereCollider>()) {
        // A sphere of radius 0.5 on an object with a local x scale of 2 gives 1.
        colliderRadius = sphere->radius * transform()->localScale().x;
    } else if (dragMode == DragMode::LockToTrack && track && track->UsesEndColliders()) {
        QVDebug::LogWarning("Cannot calculate collider radius for Draggable object '" +
                                gameObject()->name +
                                "' - it should have a SphereCollider attached, even if it's "
                                "disabled.",
                            gameObject());
    }
    // Runs as a routine because placing the object on its track may have to wait for the end of
    // the frame.
    if (dragMode == DragMode::LockToTrack) StartRoutine(InitToTrack());
    CheckGameplayBlockers();
}

// Checks just the source in use, so a list left assigned under the other source raises no warning.
void Moveable_Drag::CheckGameplayBlockers() const {
    if (actionListSource == ActionListSource::AssetFile) {
        if (actionListAssetOnMove &&
            actionListAssetOnMove->actionListType == ActionListType::PauseGameplay) {
            QVDebug::LogWarning(
                "The Draggable " + gameObject()->name +
                    "'s 'ActionList on move' is set to Pause Gameplay - this should "
                    "be set to Run In Background to prevent issues.",
                gameObject());
        }
    } else if (interactionOnMove &&
               interactionOnMove->actionListType == ActionListType::PauseGameplay) {
        QVDebug::LogWarning("The Draggable " + gameObject()->name +
                                "'s 'Interaction on move' is set to Pause Gameplay - this should "
                                "be set to Run In Background to prevent issues.",
                            gameObject());
    }
}

void Moveable_Drag::SetGravity(bool value) {
    // On a track, or without noGravityWhenHeld, the body keeps whatever gravity setting it already
    // has.
    if (dragMode == DragMode::LockToTrack || !noGravityWhenHeld) return;
    if (engine::Rigidbody* body = _rigidbody.get()) body->useGravity = value;
}

void Moveable_Drag::Start() {
    if (dragMode != DragMode::LockToTrack) LimitCollisions();
    DragBase::Start();
}

void Moveable_Drag::OnEnable() {
    setPlayerConnection_ =
        EventManager::OnSetPlayer.Subscribe([this](Player* player) { OnSetPlayer(player); });
    DragBase::OnEnable();
}

void Moveable_Drag::OnDisable() {
    setPlayerConnection_.Disconnect();
    DragBase::OnDisable();
}

// Ignoring is set per pair of colliders, so a new player's colliders must each be paired with this
// object's. Passing false for ignorePlayerCollider turns collisions between them back on.
void Moveable_Drag::OnSetPlayer(Player* player) {
    if (dragMode != DragMode::LockToTrack || !track || !player) return;
    std::vector<engine::Collider*> theirs = CollidersOf(player->gameObject());
    std::vector<engine::Collider*> mine = CollidersOf(gameObject());
    for (engine::Collider* a : theirs) {
        for (engine::Collider* b : mine)
            engine::Physics::IgnoreCollision(a, b, ignorePlayerCollider);
    }
}

engine::Routine Moveable_Drag::InitToTrack() {
    if (!track) co_return;
    // World poses are taken before the track can move the object, because children are carried
    // along with their parent.
    std::vector<ChildTransformData> children = GetChildTransforms();
    track->Connect(this);
    if (retainOriginalTransform) {
        track->SnapToTrack(this, true);
        // Puts the children back where they stood in the world while the parent stays snapped. The
        // placement after the wait then moves parent and children together.
        SetChildTransforms(children);
        co_await engine::WaitForEndOfFrame{};
    }
    // The track may have been cleared during the wait, so it is tested again.
    if (!track) co_return;
    if (setOnStart) {
        track->SetPositionAlong(trackValueOnStart, this);
    } else {
        track->SnapToTrack(this, true);
    }
    // The value is read back from where the object ended up, not copied from trackValueOnStart.
    trackValue(track->GetDecimalAlong(this));
}

std::vector<Moveable_Drag::ChildTransformData> Moveable_Drag::GetChildTransforms() const {
    std::vector<ChildTransformData> data;
    const engine::Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        const engine::Transform* child = t->GetChild(i);
        data.push_back({child->position(), child->rotation()});
    }
    return data;
}

void Moveable_Drag::SetChildTransforms(const std::vector<ChildTransformData>& data) {
    engine::Transform* t = transform();
    // Poses are matched by child index, and both counts limit the loop in case children were added
    // or removed since they were recorded.
    for (int i = 0; i < t->childCount() && i < static_cast<int>(data.size()); ++i) {
        engine::Transform* child = t->GetChild(i);
        child->position(data[static_cast<size_t>(i)].originalPosition);
        child->rotation(data[static_cast<size_t>(i)].originalRotation);
    }
}

// ---- Snapping and auto-moves ----

void Moveable_Drag::SnapToTrack(DragTrack* newTrack, float positionAlong) {
    if (!newTrack) return;
    // The old track is told to release the object while the reference to it still exists.
    if (track && track.get() != newTrack) track->OnDisconnect(this);
    dragMode = DragMode::LockToTrack;
    if (activeAutoMove) StopAutoMove(true);
    activeAutoMove.reset();
    const bool changed = track.get() != newTrack;
    track = newTrack;
    // The new track must know the object (end colliders, collision rules) before it is placed.
    if (changed) newTrack->Connect(this);
    newTrack->SetPositionAlong(positionAlong, this);
    // Leftover velocity would carry the body away from the position just set.
    if (engine::Rigidbody* body = _rigidbody.get()) {
        body->velocity(engine::Vector3(0.0f));
        body->angularVelocity(engine::Vector3(0.0f));
    }
}

void Moveable_Drag::SnapToTrack(DragTrack* newTrack, int regionIDValue) {
    if (!newTrack) return;
    SnapToTrack(newTrack, newTrack->GetRegionPositionAlong(regionIDValue));
}

void Moveable_Drag::AutoMoveAlongTrack(float target, float speed, bool removePlayerControl) {
    // Mask 1 has bit 0 set, so a collision with an object on layer 0 stops the move; snap id -1
    // means no snap point is attached.
    AutoMoveAlongTrack(target, speed, removePlayerControl, 1, -1);
}

void Moveable_Drag::AutoMoveAlongTrack(float target, float speed, bool removePlayerControl,
                                       int layerMask, int snapID) {
    if (dragMode != DragMode::LockToTrack || !track) {
        QVDebug::LogWarning("Cannot move " + gameObject()->name +
                                " along a track, because no track has been assigned to it",
                            gameObject());
        return;
    }
    // A move without a snap point re-arms the events that an earlier snap had switched off.
    if (snapID < 0) canCallSnapEvents = true;
    // Zero or negative speed means immediate placement, with no auto-move left running.
    if (speed <= 0.0f) {
        activeAutoMove.reset();
        track->SetPositionAlong(target, this);
        return;
    }
    // The flag is cleared directly instead of through LetGo, so neither the drop interaction nor a
    // snap check runs.
    if (removePlayerControl) isHeld = false;
    // A speed of 60 is stored as 0.01, the figure _FixedUpdate hands to the track at each step.
    activeAutoMove = AutoMoveTrackData{target, speed / 6000.0f, layerMask, snapID};
}

void Moveable_Drag::StopAutoMove(bool snapToTarget) {
    if (!activeAutoMove) return;
    lastFrameForce = engine::Vector3(0.0f);
    // The target is read from the record, so this has to come before the reset.
    if (snapToTarget && track) track->SetPositionAlong(activeAutoMove->targetValue, this);
    activeAutoMove.reset();
    if (UsesRigidbody()) {
        _rigidbody->velocity(engine::Vector3(0.0f));
        _rigidbody->angularVelocity(engine::Vector3(0.0f));
    }
}

bool Moveable_Drag::IsAutoMoving(bool beAccurate) {
    if (!activeAutoMove) return false;
    // The accurate answer stays true until the record itself is cleared, while the loose one turns
    // false once the gap is under 0.01. The loose query goes through CheckForEnd and can therefore
    // fire snap events.
    if (beAccurate) return true;
    return !activeAutoMove->CheckForEnd(this, false);
}

float Moveable_Drag::GetPositionAlong() const {
    // A hinge adds its whole turns: two revolutions and a track value of 0.25 give 2.25. Other
    // tracks return the bare fraction.
    if (dragMode == DragMode::LockToTrack && dynamic_cast<const DragTrack_Hinge*>(track.get()))
        return trackValue() + static_cast<float>(revolutions());
    return trackValue();
}

// ---- Holding ----

void Moveable_Drag::Grab(const engine::Vector3& grabPosition) {
    isHeld = true;
    if (grabPoint) grabPoint->position(grabPosition);
    grabPositionRelative = grabPosition - transform()->position();
    grabDistance = glm::length(grabPositionRelative);
    // Off a track, the move interaction runs on the grab itself. On a track it waits until a drag
    // is applied or the body really moves.
    if (dragMode != DragMode::LockToTrack) RunInteraction(true);
    if (dragMode == DragMode::LockToTrack && track) {
        // Taking hold ends an auto-move where the object is, without jumping to the target.
        StopAutoMove(false);
        if (track->dragMovementCalculation == DragMovementCalculation::CursorPosition) {
            // Keeps the object from jumping to the pointer. At 0.4 with the pointer projecting to
            // 0.45, the offset is -0.05, so a pointer later at 0.55 asks for 0.5.
            screenToWorldOffset = trackValue() - track->GetScreenPointProportionAlong(
                                                     PointerPosition(), grabPositionRelative, this);
            endLocked = false;
            lastFrameTotalCursorPositionAlong = GetPositionAlong();
            if (track->Loops()) {
                // Corrects the offset when object and pointer lie on either side of a loop's seam.
                // At 0.02 with the pointer at 0.98, the offset of -0.96 becomes 0.04, a short step
                // instead of nearly a full turn.
                if (trackValue() < 0.5f && screenToWorldOffset < -0.5f) {
                    screenToWorldOffset += 1.0f;
                } else if (trackValue() > 0.5f && screenToWorldOffset > 0.5f) {
                    screenToWorldOffset -= 1.0f;
                }
            }
        }
        // The same vector serves two purposes: a straight track gets a direction derived from the
        // grab offset, a hinge the grab point itself.
        if (dynamic_cast<DragTrack_Straight*>(track.get())) {
            UpdateScrewVector();
        } else if (dynamic_cast<DragTrack_Hinge*>(track.get())) {
            dragVector(grabPosition);
        }
    }
    SetGravity(false);
    // Stops any drift, so that a rotate-only object turns in place; its spin is left as it was.
    if (dragMode == DragMode::RotateOnly && UsesRigidbody())
        _rigidbody->velocity(engine::Vector3(0.0f));
    // Sent last, so listeners see the hold fully set up.
    EventManager::Call_OnGrabMoveable(this);
}

void Moveable_Drag::UpdateScrewVector() {
    const engine::Transform* t = transform();
    // Drops the part of the grab offset along the object's up axis and turns the rest a quarter
    // turn around that axis. An offset of 2 forward and 1 right becomes 2 right minus 1 forward.
    const engine::Vector3 d = GetGrabPosition() - t->position();
    const float a = glm::dot(d, t->forward());
    const float b = glm::dot(d, t->right());
    dragVector(a * t->right() - b * t->forward());
}

void Moveable_Drag::LetGo(bool ignoreInteractions) {
    canCallSnapEvents = true;
    // The next drag without a body then eases in from zero instead of from the old force.
    lastFrameForce = engine::Vector3(0.0f);
    SetGravity(true);
    if (dragMode == DragMode::RotateOnly && UsesRigidbody())
        _rigidbody->velocity(engine::Vector3(0.0f));
    if (!ignoreInteractions) RunInteraction(false);
    BaseLetGo();
    // The snap check comes last, after the hold has ended and snap events have been re-armed
    // above.
    if (dragMode == DragMode::LockToTrack && track) track->DoSnapCheck(this);
}

void Moveable_Drag::RunInteraction(bool onMove) {
    RunDragList(actionListSource, onMove ? interactionOnMove.get() : interactionOnDrop.get(),
                onMove ? actionListAssetOnMove.get() : actionListAssetOnDrop.get(),
                onMove ? moveParameterID : dropParameterID, onMove);
}

void Moveable_Drag::ApplyDragForce(const engine::Vector3& inputForce,
                                   const engine::Vector3& screenPosition, float distance) {
    // Kept because UpdateMovement does not limit the zoom until a distance above zero is known.
    distanceToCamera = distance;
    // An input of length 1 with speedFactor 10 at distance 5 gives 10 * 5 / 50 = 1. Anything
    // longer than maxSpeed is then shortened with its direction kept.
    engine::Vector3 force = inputForce * speedFactor * distanceToCamera / 50.0f;
    if (glm::length(force) > maxSpeed) force = glm::normalize(force) * maxSpeed;
    switch (dragMode) {
        case DragMode::MoveAlongPlane:
            ApplyPlaneForce(force);
            break;
        case DragMode::RotateOnly:
            ApplyRotateForce(force);
            break;
        case DragMode::LockToTrack:
            ApplyTrackForce(force, screenPosition);
            break;
    }
}

void Moveable_Drag::ApplyPlaneForce(const engine::Vector3& force) {
    const engine::Transform* camera = KickStarter::CameraMainTransform();
    engine::Rigidbody* body = _rigidbody.get();
    if (alignMovement == AlignDragMovement::AlignToPlane && !plane) {
        QVDebug::LogWarning("No alignment plane assigned to " + gameObject()->name, gameObject());
        return;
    }
    if (!camera || !body) return;
    const engine::Vector3 position = transform()->position();
    if (alignMovement == AlignDragMovement::AlignToPlane) {
        const engine::Vector3 up = plane->up();
        // The outer product is perpendicular to the plane's up, so the force has no part that
        // lifts the object off the plane. With up (0,1,0), a camera looking straight down and a
        // force of (1,0,0), the result is (1,0,0) again.
        body->AddForceAtPosition(glm::cross(glm::cross(force, camera->forward()), up),
                                 position + up * grabDistance);
    } else {
        // The force acts at a point shifted from the object's position towards the camera by the
        // grab distance, so it can turn the body as well as push it.
        body->AddForceAtPosition(force, position - camera->forward() * grabDistance);
    }
}

void Moveable_Drag::ApplyRotateForce(const engine::Vector3& force) {
    const engine::Transform* camera = KickStarter::CameraMainTransform();
    if (!camera) return;
    // A grab at the centre, or no rotation factor, has no lever: no torque.
    const float lever =
        std::sqrt(glm::length(GetGrabPosition() - transform()->position())) * 2.4f * rotationFactor;
    // The axis is at right angles to both the drag and the view. The lever grows with the square
    // root of the grab distance: with a rotation factor of 1 it is 2.4 at distance 1 and 4.8 at
    // distance 4, which halves the torque.
    const engine::Vector3 torque =
        lever > 0.0f ? glm::cross(force, camera->forward()) / lever : engine::Vector3(0.0f);
    if (UsesRigidbody()) {
        _rigidbody->AddTorque(torque);
    } else {
        // Without a driven body the torque is smoothed and stored here, and _FixedUpdate turns the
        // object by it.
        thisFrameTorque = torqueDampingLerp.Update(thisFrameTorque, torque, toruqeDamping);
    }
    if (allowZooming) UpdateZoom();
}

void Moveable_Drag::ApplyTrackForce(engine::Vector3 force, const engine::Vector3& screenPosition) {
    if (!track) return;
    if (track->dragMovementCalculation == DragMovementCalculation::CursorPosition) {
        float p =
            track->GetScreenPointProportionAlong(
                engine::Vector2(screenPosition.x, screenPosition.y), grabPositionRelative, this) +
            screenToWorldOffset;
        // Past an end of an open track, the last target inside the range is held. If that was 0.97
        // and the pointer now asks for 1.2, the target stays at 0.97 until the pointer is back
        // between the ends.
        if (track->preventEndToEndJumping && !track->Loops()) {
            if (p <= 0.0f || p >= 1.0f) {
                endLocked = true;
            } else {
                endLocked = false;
            }
            if (endLocked) {
                p = lastFrameTotalCursorPositionAlong;
            } else {
                lastFrameTotalCursorPositionAlong = p;
            }
        }
        // A drag against the allowed direction returns before the interaction runs and leaves the
        // stored target unchanged.
        if (dragTrackDirection == DragTrackDirection::ForwardOnly && p < GetPositionAlong()) return;
        if (dragTrackDirection == DragTrackDirection::BackwardOnly && p > GetPositionAlong())
            return;
        RunInteraction(true);
        // Remembered so that GlideOn can keep heading for this position after release.
        lastFrameTotalPositionAlong = p;
        // Greater mass means slower following: a speedFactor of 10 gives 0.2 at mass 1 and 0.1 at
        // mass 2.
        track->ApplyAutoForce(p, speedFactor * 0.02f / simulatedMass, this, false);
        return;
    }
    // Stands in for inertia when no body is driven: a frame of 0.02 seconds moves the force a
    // fifth of the way to the new input.
    if (!UsesRigidbody())
        force = SlerpVector(lastFrameForce, force, engine::Time::deltaTime() * 10.0f);
    track->ApplyDragForce(force, this);
    lastFrameForce = force;
    // With a driven body, UpdateMovement runs the interaction instead, once the body has a
    // velocity.
    if (!UsesRigidbody()) RunInteraction(true);
}

// ---- Every frame ----

void Moveable_Drag::UpdateMovement() {
    if (dragMode == DragMode::LockToTrack && track) {
        track->UpdateDraggable(this);
        if (UsesRigidbody() && (_rigidbody->velocity() != engine::Vector3(0.0f) ||
                                _rigidbody->angularVelocity() != engine::Vector3(0.0f))) {
            RunInteraction(true);
        }
        if (activeAutoMove) {
            // The end test accepts a gap just under 0.001, and snapping to the target closes it.
            if (activeAutoMove->CheckForEnd(this, true)) StopAutoMove(true);
        } else if (!UsesRigidbody()) {
            GlideOn();
        }
        PlayEndSounds();
    } else if (isHeld && dragMode == DragMode::RotateOnly && allowZooming &&
               distanceToCamera > 0.0f) {
        LimitZoom();
    }
    if (moveSoundClip && moveSound) {
        if (dragMode == DragMode::LockToTrack && track) {
            PlayMoveSound(track->GetMoveSoundIntensity(trackValue() - lastFrameTrackValue));
        } else if (_rigidbody) {
            PlayMoveSound(glm::length(_rigidbody->velocity()));
        }
    }
    // Stored last, because the sound intensity above is worked out from the change since the
    // previous update.
    lastFrameTrackValue = trackValue();
}

// A released object without a body keeps moving a while, slowing by its simulated mass.
void Moveable_Drag::GlideOn() {
    if (isHeld) {
        // Refreshed while held, so each release starts the glide at full strength.
        heldIntensity = 1.0f;
        return;
    }
    // The glide ends at one per cent strength or on reaching either end.
    if (heldIntensity <= 0.01f || trackValue() <= 0.0f || trackValue() >= 1.0f) return;
    if (track->dragMovementCalculation == DragMovementCalculation::CursorPosition) {
        if (simulatedMass > 0.0f) {
            track->ApplyAutoForce(lastFrameTotalPositionAlong,
                                  heldIntensity * speedFactor * 0.02f / simulatedMass, this, false);
        }
    } else {
        track->ApplyDragForce(heldIntensity * lastFrameForce, this);
    }
    // With a frame of 0.02 seconds and mass 3, a tenth is lost each time: 1, 0.9, 0.81. More mass
    // ends the glide sooner, and the clamp keeps a very long frame from driving the value below
    // zero.
    heldIntensity -=
        heldIntensity * engine::Mathf::Clamp01(engine::Time::deltaTime() * (simulatedMass + 2.0f));
}

void Moveable_Drag::PlayEndSounds() {
    if (!collideSound || track->UsesEndColliders()) return;
    // The sound is re-armed away from the ends, so jitter around 0 or 1 does not repeat it. After
    // a hit at 0, the object must pass 0.03 before another can sound.
    if (trackValue() > 0.03f && trackValue() < 0.97f) {
        canPlayCollideSound = true;
        return;
    }
    const bool atLower = engine::Mathf::Approximately(trackValue(), 0.0f);
    const bool atUpper =
        engine::Mathf::Approximately(trackValue(), 1.0f) && !onlyPlayLowerCollisionSound;
    if ((atLower || atUpper) && canPlayCollideSound) {
        canPlayCollideSound = false;
        if (collideSoundClip) collideSound->Play(collideSoundClip.get(), false);
    }
}

void Moveable_Drag::_FixedUpdate() {
    if (activeAutoMove) {
        if (track)
            track->ApplyAutoForce(activeAutoMove->targetValue, activeAutoMove->speed, this, true);
    } else if (dragMode == DragMode::RotateOnly && !UsesRigidbody()) {
        transform()->Rotate(thisFrameTorque, false);
        // After release the stored torque eases towards zero, so the spin dies away; while held,
        // ApplyRotateForce updates it.
        if (!isHeld)
            thisFrameTorque =
                torqueDampingLerp.Update(thisFrameTorque, engine::Vector3(0.0f), toruqeDamping);
    }
    if (UsesRigidbody() && !isHeld && applyGravity && !activeAutoMove) {
        _rigidbody->AddForceAtPosition(engine::Time::deltaTime() * -engine::Physics::gravity,
                                       _rigidbody->position());
    }
}

void Moveable_Drag::OnCollisionEnter(engine::Collision* collision) {
    if (activeAutoMove && collision && collision->gameObject()) {
        const int layer = collision->gameObject()->layer;
        // Layer 3 tests bit 8, so a mask of 8 or 9 stops the move and a mask of 1 does not. The
        // range check keeps the shift valid for a 32-bit mask. The object stays where it was
        // blocked, as stopping does not snap it to the target.
        if (layer >= 0 && layer < 32 && (activeAutoMove->blockLayerMask & (1 << layer)) != 0)
            StopAutoMove(false);
    }
    BaseOnCollisionEnter(collision);
}

void Moveable_Drag::DrawGrabIcon() {
    if (track && track->IconIsStationary()) {
        // The offset was recorded in world space at the grab, so this icon follows the object's
        // position but not its rotation.
        DrawIconAt(transform()->position() + grabPositionRelative);
    } else {
        DrawIconAt(GetGrabPosition());
    }
}

}  // namespace QV
