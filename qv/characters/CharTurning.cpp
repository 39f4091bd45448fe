// The character's turning and the movement of its body (physics, gravity, walls).

#include "qv/characters/Char.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationState.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/QuaternionMath.h"
#include "engine/math/VectorMath.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics3d/CapsuleCollider.h"
#include "engine/physics3d/CharacterController.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routines/Waits.h"
#include "engine/time/Time.h"
#include "qv/actionlists/ActionList.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/ActionListManager.h"
#include "qv/actionlists/Cutscene.h"
#include "qv/actionlists/RuntimeActionList.h"
#include "qv/cameras/MainCamera.h"
#include "qv/cameras/_Camera.h"
#include "qv/characters/CharHelpers.h"
#include "qv/characters/FollowSortingMap.h"
#include "qv/characters/NavigationManager.h"
#include "qv/characters/Player.h"
#include "qv/characters/animation/AnimEngine.h"
#include "qv/characters/navigation/NavigationEngine.h"
#include "qv/control/PlayerInput.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/QuelGame.h"
#include "qv/core/StateHandler.h"
#include "qv/save/Options.h"
#include "qv/sceneobjects/Shapeable.h"
#include "qv/scenes/SceneSettings.h"
#include "qv/settings/SettingsManager.h"
#include "qv/speech/FacialAnimationIntegration.h"
#include "qv/speech/LipSyncKitIntegration.h"
#include "qv/speech/LipSyncTexture.h"
#include "qv/speech/RuntimeLanguages.h"
#include "qv/speech/Sound.h"
#include "qv/speech/Speech.h"
#include "qv/speech/SpeechManager.h"

namespace QV {

using engine::Quaternion;
using engine::QuaternionMath;
using engine::Vector2;
using engine::Vector3;
using engine::VectorMath;

using namespace CharHelpers;

// ---- Turning ----

void Char::Teleport(const Vector3& position, bool recalculateActivePathfind) {
    // A position with a NaN or infinite part is refused before anything is touched, so the
    // character keeps its place and neither the message nor the event goes out.
    if (!Finite(position)) {
        QVDebug::LogWarning(
            "Cannot teleport " + gameObject()->name + " to a point that is not a number.",
            gameObject());
        return;
    }
    engine::CharacterController* controller = _characterController.get();
    const bool wasEnabled = controller && controller->enabled();
    // The controller is off while the position is written, since an enabled one can hold on to its
    // own place and undo the move. It comes back on only if it was on before.
    if (controller) controller->enabled(false);
    Transform()->position(position);
    if (_rigidbody) {
        _rigidbody->position(position);
    } else if (_rigidbody2D) {
        _rigidbody2D->position(Vector2(position.x, position.y));
    }
    if (controller && wasEnabled) controller->enabled(true);
    if (recalculateActivePathfind) RecalculateActivePathfind();
    prevHeight = GetUpAmount(position);
    gameObject()->SendMessage("OnTeleport", {}, engine::SendMessageOptions::DontRequireReceiver);
    EventManager::Call_OnCharacterTeleport(
        this, position, IsZero(lookDirection) ? TransformRotation() : GetTargetRotation());
}

// The look direction has to follow the new rotation: left as it was, the next Turn would swing the
// character back to the old heading.
void Char::SetRotation(const Quaternion& rotation) {
    TransformRotation(rotation);
    SetLookDirection(TransformForward(), true);
}

void Char::SetRotation(float angle) {
    SetRotation(QuaternionMath::AngleAxis(angle, upDirection));
}

void Char::SetLookDirection(const Vector3& direction, bool isInstant) {
    if (!Finite(direction)) return;
    const Vector3 before = VectorMath::Normalized(lookDirection);
    lookDirection = Flatten3D(direction);
    if (SceneSettings::IsNative2D()) {
        const SettingsManager* settings = KickStarter::settingsManager();
        const bool directPlayer = IsActivePlayer() && settings &&
                                  settings->movementMethod != MovementMethod::PointAndClick;
        const float factor = GetVerticalReductionFactor();
        // Dividing z by the reduction factor stretches the look along the screen's vertical: with
        // 0.5, a z of 1 becomes 2. A direction equal to the current forward is left alone, because
        // SetRotation and StopTurning feed the transform's own forward back in, and repeated calls
        // would stretch it further.
        if (settings && settings->rotationsAffectedByVerticalReduction && !directPlayer &&
            factor > 0.0f && SqrDistance(direction, TransformForward()) >= 1e-10f) {
            lookDirection.z /= factor;
        }
    }
    if (isInstant) Turn(true);
    const Vector3 after = VectorMath::Normalized(lookDirection);
    if (SqrDistance(before, after) >= 1e-10f) {
        EventManager::Call_OnSetLookDirection(this, lookDirection, isInstant);
    }
}

void Char::SetMoveDirection(const Vector3& direction, bool smooth) {
    if (IsZero(direction) || !Finite(direction)) return;
    const Vector3 flat = SceneSettings::IsNative2D() ? direction : Flatten3D(direction);
    if (IsZero(flat)) return;
    const Vector3 wanted = QuaternionMath::LookRotation(flat, upDirection) * kForward;
    if (smooth) {
        // t is the share of the remaining gap closed in this frame: at 60 frames a second, 12 / 60
        // = 0.2. The clamp keeps a long frame from overshooting. The blend is not normalised
        // again, so it can be shorter than 1 for a while.
        const float t = std::clamp(12.0f * engine::Time::deltaTime(), 0.0f, 1.0f);
        moveDirection = moveDirection + (wanted - moveDirection) * t;
    } else {
        moveDirection = wanted;
    }
}

// Facing lies in x and z even in native 2D, but movement there runs in x and y, so z moves over:
// (0, 0, 1) gives (0, 1, 0).
void Char::SetMoveDirectionAsForward() {
    isReversing = false;
    const Vector3 f = VectorMath::Normalized(TransformForward());
    moveDirection = SceneSettings::IsNative2D() ? Vector3(f.x, f.z, 0.0f) : f;
}

void Char::SetMoveDirectionAsBackward() {
    isReversing = true;
    const Vector3 f = -VectorMath::Normalized(TransformForward());
    moveDirection = SceneSettings::IsNative2D() ? Vector3(f.x, f.z, 0.0f) : f;
}

// Makes the present facing the goal, so Turn has no angle left to close, and resets both lerps so
// that nothing of the broken-off turn carries into the next.
void Char::StopTurning() {
    SetLookDirection(TransformForward(), true);
    newRotation = TransformRotation();
    StopTankTurning();
    newAngleLerp.Reset();
    newAngleLinearLerp.Reset();
}

// Works out newRotation and turnFloat from the gap between facing and lookDirection; DoTurn puts
// newRotation on the body afterwards. Only the snapping branch writes the transform itself.
void Char::Turn(bool isInstant) {
    if (IsZero(lookDirection)) return;
    // A negative turnSpeed means no gradual turning. Retro walkers also snap while on a path,
    // except during the turn made before setting off.
    if (turnSpeed < 0.0f || isInstant ||
        (retroPathfinding && IsMovingAlongPath() && !IsTurningBeforeWalking())) {
        turnFloat = 0.0f;
        const Quaternion target = GetTargetRotation();
        if (motionControl != MotionControl::Manual) TransformRotation(target);
        newRotation = target;
        if (KickStarter::settingsManager() && spriteChild) {
            PrepareSpriteChild(SceneSettings::IsTopDown(), SceneSettings::IsNative2D());
        }
        gameObject()->SendMessage("OnSnapRotate", {},
                                  engine::SendMessageOptions::DontRequireReceiver);
        return;
    }

    const Vector3 forward = Flatten3D(TransformForward());
    const Vector3 look = Flatten3D(lookDirection);
    float a = VectorMath::SignedAngle(forward, look, upDirection) * engine::Mathf::Deg2Rad;
    float b = VectorMath::SignedAngle(kForward, look, upDirection) * engine::Mathf::Deg2Rad;
    constexpr float pi = engine::Mathf::PI;
    if (engine::Mathf::Approximately(a, 0.0f)) {
        turnFloat = turnFloatLerp.Update(turnFloat, 0.0f, turnSpeed);
        newRotation = TransformRotation();
        return;
    }
    if (a > pi) {
        a -= 2.0f * pi;
        b -= 2.0f * pi;
    } else if (a <= -pi) {
        a += 2.0f * pi;
        b += 2.0f * pi;
    }
    // For turns over 90 degrees this picks the way round that avoids world forward. Facing 80
    // degrees with the goal at -80, a is -160; the sides differ, so a becomes 200 and turnFloat
    // heads for a positive value.
    if (retroPathfinding && isTurningBeforeWalking && SceneSettings::IsNative2D() &&
        std::fabs(a) > pi / 2.0f) {
        const float forwardAngle = VectorMath::SignedAngle(kForward, forward, upDirection);
        if ((b > 0.0f) != (forwardAngle > 0.0f)) a += forwardAngle > 0.0f ? 2.0f * pi : -2.0f * pi;
    }
    // Full strength is reached at 2 radians, about 115 degrees; a gap of 1 radian gives 0.5, so
    // half of turnSpeed.
    const float amount = a > 0.0f ? std::min(a / 2.0f, 1.0f) : std::max(a / 2.0f, -1.0f);
    turnFloat = turnFloatLerp.Update(turnFloat, amount * turnSpeed, turnSpeed);

    const Quaternion current = TransformRotation();
    const Quaternion target = GetTargetRotation();
    // The linear style turns at a fixed rate, turnSpeed times 50 degrees a second, so 7 gives 350.
    // The dot product is made absolute because a quaternion and its negative are the same
    // rotation; above 0.999999, about 0.16 degrees apart, the goal is taken outright.
    if (animEngine && animEngine->turningStyle == TurningStyle::Linear) {
        const float remaining = QuaternionMath::Angle(current, target);
        if (remaining == 0.0f || std::fabs(QuaternionMath::Dot(current, target)) > 0.999999f) {
            newRotation = target;
        } else {
            newRotation = QuaternionMath::RotateTowards(
                current, target, turnSpeed * 50.0f * engine::Time::deltaTime());
        }
    } else {
        // The other styles close a share of the gap per frame, so the turn starts fast and slows
        // near the goal.
        newRotation = QuaternionMath::Lerp(
            current, target, turnSpeed * GetScriptTurningFactor() * engine::Time::deltaTime());
    }
}

// Can be called from both the frame and the fixed update: DoRigidbodyMovement lets just one of
// them through, so the rotation is not applied twice. In the fixed case it also guarantees that
// _rigidbody exists.
void Char::DoTurn(bool isFixedUpdate) {
    if (motionControl == MotionControl::Manual || IsZero(lookDirection)) return;
    if (DoRigidbodyMovement() != isFixedUpdate || !(GetScriptTurningFactor() > 0.0f)) return;
    if (isFixedUpdate && GetScriptTurningFactor() >= 1.0f) {
        _rigidbody->MoveRotation(newRotation);
    } else {
        TransformRotation(newRotation);
    }
}

void Char::TurnBeforeWalking() {
    if (retroPathfinding && (charState == CharState::Move || charState == CharState::Decelerate)) {
        charState = CharState::Idle;
    }
    // Node 1 is the one faced, so a path of fewer than two nodes leaves lookDirection as it was.
    // In native 2D an offset of (2, 3) becomes (2, 0, 3).
    if (activePath && activePath->nodes.size() > 1) {
        const Vector3 d = activePath->nodes[1] - Transform()->position();
        lookDirection = SceneSettings::IsNative2D() ? Vector3(d.x, 0.0f, d.y) : Flatten3D(d);
    }
    // The flag must be up before Turn runs, or a retro character already on its path would snap
    // round instead of turning.
    isTurningBeforeWalking = true;
    Turn(false);
}

// Not a pure query: once the turn is done it clears the flag. A turnSpeed of about zero counts as
// done, since a turn that makes no progress would hold the character for good.
bool Char::IsTurningBeforeWalking() {
    if (isTurningBeforeWalking && IsTurning() && !engine::Mathf::Approximately(turnSpeed, 0.0f))
        return true;
    isTurningBeforeWalking = false;
    return false;
}

// ---- Body movement ----

void Char::PhysicsUpdate() {
    if (motionControl != MotionControl::Automatic) return;
    // Gravity is off when ignored outright, when a custom state leaves the character practically
    // still, and on a path that sets the height itself.
    const bool noGravity = ignoreGravity || (charState == CharState::Custom && moveSpeed < 0.01f) ||
                           (activePath && activePath->affectY);
    if (engine::Rigidbody* body = _rigidbody.get()) body->useGravity = !noGravity;
    if (engine::Rigidbody2D* body = _rigidbody2D.get()) {
        body->gravityScale = noGravity ? 0.0f : originalGravityScale;
    }
}

// Decides who moves the body: when true, MoveRigidbody pushes it and MoveBody leaves the transform
// alone; otherwise MoveBody may move it. Both acting would move the character twice.
bool Char::DoRigidbodyMovement() const {
    return _rigidbody && useRigidbodyForMovement && !followSortingMap &&
           !(retroPathfinding && IsMovingAlongPath());
}

bool Char::DoRigidbodyMovement2D() const {
    return _rigidbody2D && !antiGlideMode && useRigidbody2DForMovement &&
           !(retroPathfinding && IsMovingAlongPath());
}

void Char::MoveUpdate() {
    if (animEngine && motionControl == MotionControl::Automatic) MoveBody();
    Turn(false);
    DoTurn(false);
}

// Turns moveDirection and moveSpeed into newVel and applies it if no rigidbody does. MoveRigidbody
// reads the same newVel, so it is worked out here even where this method moves nothing.
void Char::MoveBody() {
    const float frameTime = engine::Time::deltaTime();
    if (engine::Mathf::Approximately(moveSpeed, 0.0f)) newVel = Vector3(0.0f);
    engine::CharacterController* controller = _characterController.get();
    const Vector3 gravity = engine::Physics::gravity;

    if (GetRootMotionType() == RootMotionType::ThreeD || moveSpeed <= 0.0f) {
        // A standing character on a controller must still fall. simulatedVerticalSpeed goes
        // negative and is negated again, so the move points along gravity: with a mass of 2 and a
        // frame of 0.02 it goes from 0 to -0.04.
        if (controller && GetRootMotionType() != RootMotionType::ThreeD &&
            !controller->isGrounded() && !ignoreGravity) {
            simulatedVerticalSpeed -= simulatedMass * frameTime;
            controller->Move(gravity * (-simulatedVerticalSpeed) * frameTime);
        }
        return;
    }

    newVel = moveDirection * moveSpeed * walkSpeedScale * sortingMapScale;
    if (isReversing) newVel *= reverseSpeedFactor;

    // Vertical reduction, measured against the screen's vertical.
    const bool native2D = SceneSettings::IsNative2D();
    if (SceneSettings::IsTopDown() || native2D) {
        Vector3 axis = upDirection;
        if (native2D) {
            newVel.z = 0.0f;
        } else {
            axis = kForward;
        }
        // Shortens the vector by how far it runs along the axis and keeps its direction. With a
        // factor of 0.5, straight along (d = 1) is half speed, across (d = 0) full speed, and a 45
        // degree diagonal about 0.65.
        const float m = glm::length(newVel);
        if (m > 0.0f) {
            const float d = std::fabs(glm::dot(newVel / m, axis));
            newVel *= (m * GetVerticalReductionFactor() * d + m * (1.0f - d)) / m;
        }
    } else {
        newVel *= GetNonFacingReductionFactor();
        if (doWallReduction && !wallReductionOnlyParameter) newVel *= wallReductionFactor;
    }
    // What the player holds slows the walk.
    if (const PlayerInput* input = KickStarter::playerInput()) {
        newVel *= input->GetDragMovementSlowDown();
    }

    // The animation moves the character along the axis it faces, so that axis is cleared here; for
    // directions other than these four the script adds no movement.
    if (GetRootMotionType() == RootMotionType::TwoD) {
        if (spriteDirection == "L" || spriteDirection == "R") {
            newVel.x = 0.0f;
        } else if (spriteDirection == "U" || spriteDirection == "D") {
            newVel.y = 0.0f;
        } else {
            newVel = Vector3(0.0f);
        }
    } else if (antiGlideMode && spriteRenderer && spriteRenderer->sprite) {
        // In anti-glide mode the body moves just when the sprite changes, so the feet do not slide
        // under a held frame.
        const std::string& name = spriteRenderer->sprite->name;
        if (name == currentSpriteName) return;
        currentSpriteName = name;
    }

    if (activeCharacterAnimationShot) return;
    // A fixed time per sprite change makes the steps equal whatever the frame rate: a speed of 2
    // and a step of 0.02 give 0.04.
    const float dt = antiGlideMode ? engine::Time::fixedDeltaTime() : frameTime;
    if (dt <= 0.0f) return;
    if (!DoRigidbodyMovement() && !DoRigidbodyMovement2D()) {
        if (!controller) {
            if (retroPathfinding && IsMovingAlongPath()) {
                const Vector3 target = GetTargetPosition();
                const Vector3 position = Transform()->position();
                // d is how vertical the way to the target is, and blends the reduction into the
                // step. MoveTowards stops at the target, so a long frame cannot overshoot it.
                const float d = std::fabs(
                    glm::dot(VectorMath::Normalized(target - position), Vector3(0.0f, 1.0f, 0.0f)));
                const float step = dt * (isRunning ? runSpeedScale : walkSpeedScale) *
                                   sortingMapScale *
                                   ((1.0f - d) + GetVerticalReductionFactor() * d);
                Transform()->position(VectorMath::MoveTowards(position, target, step));
            } else {
                Transform()->position(Transform()->position() + newVel * dt);
            }
        } else {
            if (!ignoreGravity) {
                // The tiny downward push keeps a grounded controller in contact, so it goes on
                // reporting ground. In the air simulatedVerticalSpeed is negative, so the
                // subtraction adds gravity.
                if (controller->isGrounded()) {
                    simulatedVerticalSpeed = 0.0f;
                    newVel += -0.001f * upDirection;
                } else {
                    simulatedVerticalSpeed -= simulatedMass * frameTime;
                    newVel -= gravity * simulatedVerticalSpeed;
                }
            }
            controller->Move(newVel * dt);
        }
    }
    if (antiGlideMode) {
        MainCamera* camera = KickStarter::mainCamera();
        if (_Camera* attached = camera ? camera->attachedCamera() : nullptr) attached->_Update();
    }
}

void Char::MoveRigidbody() {
    if (motionControl != MotionControl::Automatic) return;
    const float dt = engine::Time::deltaTime();
    const float fixedStep = engine::Time::fixedDeltaTime();
    const bool idle = charState == CharState::Idle || charState == CharState::Custom;
    if (engine::Rigidbody* body = _rigidbody.get()) {
        using engine::RigidbodyConstraints;
        if (DoRigidbodyMovement() && GetRootMotionType() == RootMotionType::None && dt > 0.0f) {
            if (!body->isKinematic) {
                const Vector3 velocity = body->velocity();
                // The body's own speed along up goes into the goal, so the force does not cancel a
                // fall or a jump. With mass 2, a gap of 3 and both times at 0.02, the force is 3 *
                // 2 / 0.02 = 300.
                const Vector3 wanted = newVel + upDirection * glm::dot(velocity, upDirection);
                body->AddForce((wanted - velocity) * body->mass / dt * fixedStep / 0.02f);
            } else {
                body->MovePosition(body->position() + newVel * dt);
            }
        }
        // Without idle freezing, position bits already set on the body are kept, so axes locked
        // elsewhere stay locked.
        if (!freezeRigidbodyWhenIdle) {
            body->constraints = RigidbodyConstraints::FreezeRotation |
                                static_cast<RigidbodyConstraints>(
                                    static_cast<int>(body->constraints) &
                                    static_cast<int>(RigidbodyConstraints::FreezePosition));
        } else if (isJumping || !idle) {
            body->constraints = RigidbodyConstraints::FreezeRotation;
        } else {
            body->constraints = RigidbodyConstraints::FreezeAll;
        }
    } else if (engine::Rigidbody2D* body2D = _rigidbody2D.get()) {
        using engine::RigidbodyConstraints2D;
        if (DoRigidbodyMovement2D() && dt > 0.0f) {
            const Vector2 step(newVel.x, newVel.y);
            if (!body2D->isKinematic()) {
                const Vector2 velocity = body2D->velocity();
                body2D->AddForce((step - velocity) * body2D->mass / dt * fixedStep / 0.02f);
            } else {
                body2D->MovePosition(body2D->position() + step * dt);
            }
        }
        if (!freezeRigidbodyWhenIdle) {
            body2D->constraints = static_cast<RigidbodyConstraints2D>(
                static_cast<int>(RigidbodyConstraints2D::FreezeRotation) |
                (static_cast<int>(body2D->constraints) &
                 static_cast<int>(RigidbodyConstraints2D::FreezePosition)));
        } else if (isJumping || !idle) {
            body2D->constraints = RigidbodyConstraints2D::FreezeRotation;
        } else {
            body2D->constraints = RigidbodyConstraints2D::FreezeAll;
        }
    }
}

void Char::UpdateWallReductionFactor() {
    if (!doWallReduction) return;
    const Vector3 position = Transform()->position();
    const Vector3 forward = TransformForward();
    float raw = 1.0f;
    if (SceneSettings::CameraPerspective() == CameraPerspective::TwoD) {
        const Vector2 forward2D = SceneSettings::IsNative2D() ? Vector2(forward.x, forward.z)
                                                              : Vector2(forward.x, forward.y);
        const Vector2 origin = Vector2(position.x + wallRayOrigin.x, position.y + wallRayOrigin.y) +
                               forward2D * wallRayForward;
        const engine::RaycastHit2D hit = engine::Physics2D::Raycast(
            origin, forward2D, wallDistance, engine::LayerMask::GetMask({wallLayer}));
        // raw is the free share of the probe: a wall 0.2 away with a wallDistance of 0.5 gives
        // 0.4, and no hit leaves 1.
        if (hit && wallDistance > 0.0f) raw = glm::length(hit.point - origin) / wallDistance;
    } else {
        const Vector3 origin = position + wallRayOrigin + forward * wallRayForward;
        const auto hit = engine::Physics::Raycast(engine::Ray{origin, forward}, wallDistance,
                                                  engine::LayerMask::GetMask({wallLayer}));
        if (hit && wallDistance > 0.0f) raw = glm::length(hit->point - origin) / wallDistance;
    }
    wallReductionFactor = wallReductionLerp.Update(wallReductionFactor, raw, 10.0f);
}

bool Char::IsGrounded(bool reportError) {
    // The first source that applies decides: controller, enabled collider, rising rigidbody, the
    // jump flag of a sprite character, then in first person the first enabled capsule that is not
    // a trigger. With none left the answer is false.
    if (engine::CharacterController* controller = _characterController.get())
        return controller->isGrounded();
    auto capsuleCheck = [this](const engine::Collider& collider, float radiusFactor) {
        const engine::Bounds bounds = collider.bounds();
        float height = bounds.size().y;
        float width = bounds.size().x;
        float radius = radiusFactor * width;
        if (const auto* capsule = dynamic_cast<const engine::CapsuleCollider*>(&collider);
            capsule && capsule->direction != 1) {
            radius = radiusFactor * height;
        }
        const Vector3 p = Transform()->position();
        // The lower sphere reaches below the transform's position so that it can touch the floor:
        // width 1 and height 2 give centres at 1.5 and 0.25, and a radius of 0.45 reaches 0.2
        // under it.
        return engine::Physics::CheckCapsule(p + upDirection * (height - width / 2.0f),
                                             p + upDirection * (width / 4.0f), radius,
                                             groundCheckLayerMask);
    };
    if (_collider && _collider->enabled()) return capsuleCheck(*_collider, 0.45f);
    if (_rigidbody && glm::dot(_rigidbody->velocity(), upDirection) > 0.1f) return false;
    if (spriteChild && animEngine && animEngine->isSpriteBased) return !isJumping;
    const SettingsManager* settings = KickStarter::settingsManager();
    if (settings && settings->movementMethod == MovementMethod::FirstPerson) {
        for (const auto& ref : capsuleColliders) {
            if (ref && ref->enabled() && !ref->isTrigger) return capsuleCheck(*ref, 0.5f);
        }
    }
    if (reportError) {
        QVDebug::LogWarning("Cannot determine if " + gameObject()->name +
                                " is grounded - consider adding a Capsule Collider to it.",
                            gameObject());
    }
    return false;
}


// Expects 0 to 360 and may return 360 as well as 0. The limits are strict: 45 gives 0, 50 gives 90
// and 320 gives 360 when snapping to 90 degrees.
float Char::SnapAngle(float angle, AngleSnapping snapping) {
    if (snapping == AngleSnapping::NinetyDegrees) {
        if (angle > 315.0f) return 360.0f;
        if (angle > 225.0f) return 270.0f;
        if (angle > 135.0f) return 180.0f;
        if (angle > 45.0f) return 90.0f;
        return 0.0f;
    }
    if (snapping == AngleSnapping::FortyFiveDegrees) {
        // The limits run down from 337.5 to 22.5, and the first one exceeded wins: 100 is above
        // 67.5 but not 112.5, so it gives 67.5 + 22.5 = 90.
        for (float step = 337.5f; step > 0.0f; step -= 45.0f) {
            if (angle > step) return step + 22.5f;
        }
        return 0.0f;
    }
    return angle;
}

}  // namespace QV
