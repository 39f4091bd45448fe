/*
 * Turns a target's movement into a camera pose. The camera's own starting pose and the target's
 * reference position are recorded first, and SetDesired and SetDesiredFOV then add the target's
 * movement since that reference, scaled by gradients, to the starting values. _Update eases the
 * transform and lens towards the results, while MoveCameraInstant applies them at once. Both paths
 * share the desired fields, so a change to how a channel is computed affects easing and cutting
 * alike. Recording has to come before the first move, or the reference would be a pose that is
 * already displaced.
 */
#include "qv/cameras/GameCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/QuaternionMath.h"
#include "engine/render/Camera.h"
#include "qv/characters/Player.h"
#include "qv/characters/PlayerStart.h"
#include "qv/core/KickStarter.h"
#include "qv/scenes/SceneSettings.h"

namespace QV {

using engine::Vector3;

namespace {

// The channel codes of TargetDelta: the location kinds, with a rotation kind's LookAtTarget
// read as not following.
constexpr int kNoFollow = 4;

// Brings an angle from 0 to 360 into -180 to 180, so that easing goes the short way through zero:
// 350 becomes -10, while 180 stays as it is. One turn at most is removed.
float Signed(float angle) {
    return angle > 180.0f ? angle - 360.0f : angle;
}

}  // namespace

// Fills the desired values from the starting pose, so a channel that has no target yet still holds
// something sensible. The limits are applied to the desired values alone; the transform is not
// moved here.
void GameCamera::Awake() {
    CursorInfluenceCamera::Awake();
    SetOriginalPosition();
    desiredPosition = originalPosition;
    desiredPitch = originalPitch;
    desiredSpin = originalSpin;
    desiredFOV = originalFOV;
    if (!lockXLocAxis && limitX)
        desiredPosition.x = ConstrainAxis(desiredPosition.x, false, constrainX.x, constrainX.y);
    if (!lockYLocAxis && limitYLoc)
        desiredPosition.y =
            ConstrainAxis(desiredPosition.y, false, constrainYLoc.x, constrainYLoc.y);
    if (!lockZLocAxis && limitZ)
        desiredPosition.z = ConstrainAxis(desiredPosition.z, false, constrainZ.x, constrainZ.y);
    if (!lockXRotAxis && limitXRot)
        desiredPitch = ConstrainAxis(desiredPitch, true, constrainXRot.x, constrainXRot.y);
    if (!lockYRotAxis && limitY)
        desiredSpin = ConstrainAxis(desiredSpin, true, constrainY.x, constrainY.y);
    if (!lockFOV && limitFOV)
        desiredFOV = ConstrainAxis(desiredFOV, false, constrainFOV.x, constrainFOV.y);
}

// The target's reference must be recorded before the cut, because MoveCameraInstant measures the
// target's movement from it.
void GameCamera::Start() {
    CursorInfluenceCamera::Start();
    ResetTarget();
    if (Target()) {
        SetTargetOriginalPosition();
        MoveCameraInstant();
    }
}

bool GameCamera::AllLocked() const {
    return lockXLocAxis && lockYLocAxis && lockZLocAxis && lockXRotAxis && lockYRotAxis && lockFOV;
}

void GameCamera::SetOriginalPosition() {
    // The pose is taken once. Later calls return here, so a camera that has since followed its
    // target does not shift its own reference.
    if (haveSetOriginalPosition) return;
    const engine::Transform* t = Transform();
    originalPosition = t->position();
    const Vector3 euler = t->eulerAngles();
    originalPitch = euler.x;
    originalSpin = euler.y;
    originalFOV = CurrentFOV();
    haveSetOriginalPosition = true;
}

void GameCamera::SetTargetOriginalPosition() {
    // A zero vector means that no reference is held yet; any other value is kept. SwitchTarget
    // relies on this by zeroing the field before it calls here.
    if (originalTargetPosition != Vector3(0.0f)) return;
    if (!Target()) ResetTarget();
    const SceneSettings* scene = KickStarter::sceneSettings();
    const PlayerStart* start = scene ? scene->defaultPlayerStart.get() : nullptr;
    // With a default player start, movement is measured from that start and not from where the
    // target stands now. A target 3 units along X from the start therefore already counts as moved
    // by 3.
    if (actFromDefaultPlayerStart && start) {
        originalTargetPosition = start->Position();
    } else if (const engine::Transform* t = Target()) {
        originalTargetPosition = t->position();
    }
}

void GameCamera::SwitchTarget(engine::Transform* newTarget) {
    CursorInfluenceCamera::SwitchTarget(newTarget);
    originalTargetPosition = Vector3(0.0f);
    SetTargetOriginalPosition();
}

// The unit depends on the lens: orthographic size in one mode, field of view in the other.
// originalFOV, desiredFOV and the limits carry the same unit, and SetFOV writes back to the
// matching field. Without a lens the result is 0.
float GameCamera::CurrentFOV() {
    const engine::Camera* lens = Camera();
    if (!lens) return 0.0f;
    return lens->orthographic ? lens->orthographicSize : lens->fieldOfView;
}

void GameCamera::SetFOV(float value) {
    engine::Camera* lens = Camera();
    if (!lens) return;
    if (lens->orthographic) {
        lens->orthographicSize = value;
    } else {
        lens->fieldOfView = value;
    }
}

// Takes an int so that both enums can share it, which works because their values 0 to 3 mean the
// same channels. Codes without a case, such as 4, give 0, as does a missing target.
float GameCamera::TargetDelta(int type) {
    const engine::Transform* t = Target();
    if (!t) return 0.0f;
    const Vector3 now = t->position();
    const Vector3 from = originalTargetPosition;
    switch (type) {
        case static_cast<int>(CameraLocConstrainType::TargetX):
            return now.x - from.x;
        case static_cast<int>(CameraLocConstrainType::TargetZ):
            return now.z - from.z;
        case static_cast<int>(CameraLocConstrainType::TargetHeight):
            return now.y - from.y;
        case static_cast<int>(CameraLocConstrainType::TargetAcrossScreen):
            // The subtraction runs from reference to present, the reverse of the world-axis cases,
            // so the sign is opposite to a plain difference of the relative positions.
            return PositionRelativeToCamera(from).z - PositionRelativeToCamera(now).z;
        case static_cast<int>(CameraLocConstrainType::TargetIntoScreen):
            return PositionRelativeToCamera(from).x - PositionRelativeToCamera(now).x;
        default:
            return 0.0f;
    }
}

// Linear follow: with reference 10, offset 1, gradient 2 and a target that has moved 3, the result
// is 10 + 1 + 6 = 17. A gradient of 0 leaves the channel at reference plus offset.
float GameCamera::GetDesiredPosition(float reference, float gradient, float offset,
                                     CameraLocConstrainType type) {
    return reference + offset + gradient * TargetDelta(static_cast<int>(type));
}

float GameCamera::GetDesiredPosition(float reference, float gradient, float offset,
                                     CameraRotConstrainType type) {
    const int code =
        type == CameraRotConstrainType::LookAtTarget ? kNoFollow : static_cast<int>(type);
    return reference + offset + gradient * TargetDelta(code);
}

// Dead-zone follow on one world axis. The kept value changes when the target is more than freedom
// away from the camera, and then just enough to bring it back to the edge: camera 0, freedom 2 and
// target 5 give 3. Inside the zone the previous kept value is returned again with the offset.
float GameCamera::TrackTarget2D(int axis, float freedom, float offset, float& kept) {
    const engine::Transform* t = Target();
    if (!t) return kept + offset;
    const float target = t->position()[axis];
    const float camera = Transform()->position()[axis];
    if (target < camera - freedom) {
        kept = target + freedom;
    } else if (target > camera + freedom) {
        kept = target - freedom;
    }
    // The offset sits on top of the followed value; kept apart, it is never added twice.
    return kept + offset;
}

float GameCamera::TrackTarget2D_X() {
    return TrackTarget2D(0, xFreedom, xOffset, keptX_);
}
float GameCamera::TrackTarget2D_Y() {
    return TrackTarget2D(1, yFreedom, yOffsetLoc, keptY_);
}
float GameCamera::TrackTarget2D_Z() {
    return TrackTarget2D(2, zFreedom, zOffset, keptZ_);
}

// Works out the wanted position, pitch and spin without touching the transform. The three position
// axes go through one table, so a rule changed in the loop holds for X, Y and Z.
void GameCamera::SetDesired() {
    const engine::Transform* own = Transform();
    const Vector3 current = own->position();
    const bool hasTarget = Target() != nullptr;
    struct Channel {
        bool lock;
        CameraLocConstrainType type;
        float reference, gradient, offset;
        bool limit;
        engine::Vector2 range;
        float (GameCamera::*track)();
    };
    const Channel channels[3] = {
        {lockXLocAxis, xLocConstrainType, originalPosition.x, xGradient, xOffset, limitX,
         constrainX, &GameCamera::TrackTarget2D_X},
        {lockYLocAxis, yLocConstrainType, originalPosition.y, yGradientLoc, yOffsetLoc, limitYLoc,
         constrainYLoc, &GameCamera::TrackTarget2D_Y},
        {lockZLocAxis, zLocConstrainType, originalPosition.z, zGradient, zOffset, limitZ,
         constrainZ, &GameCamera::TrackTarget2D_Z},
    };
    for (int axis = 0; axis < 3; ++axis) {
        const Channel& c = channels[axis];
        if (c.lock) {
            // A locked axis wants what it already has, which lets _Update ease the whole position
            // vector without moving that axis.
            desiredPosition[axis] = current[axis];
            continue;
        }
        if (!hasTarget) continue;
        desiredPosition[axis] = c.type == CameraLocConstrainType::SideScrolling
                                    ? (this->*c.track)()
                                    : GetDesiredPosition(c.reference, c.gradient, c.offset, c.type);
        if (c.limit)
            desiredPosition[axis] =
                ConstrainAxis(desiredPosition[axis], false, c.range.x, c.range.y);
    }

    const Vector3 euler = own->eulerAngles();
    if (lockXRotAxis) {
        desiredPitch = Signed(euler.x);
    } else if (hasTarget && xRotConstrainType != CameraLocConstrainType::SideScrolling) {
        // Pitch set to SideScrolling does not get here, so its desired value stays as it was.
        desiredPitch =
            GetDesiredPosition(originalPitch, xGradientRot, xOffsetRot, xRotConstrainType);
        if (limitXRot)
            desiredPitch = ConstrainAxis(desiredPitch, true, constrainXRot.x, constrainXRot.y);
        // The floor comes after the limit and so overrides it: a limit that allows -89 still
        // yields -85. There is no matching cap on the positive side.
        desiredPitch = std::max(desiredPitch, -85.0f);
    }

    if (lockYRotAxis) {
        desiredSpin = 0.0f;
    } else if (hasTarget) {
        // For LookAtTarget the movement part is 0. That result is not applied as a spin, since
        // _Update and MoveCameraInstant turn towards a point instead.
        desiredSpin = GetDesiredPosition(originalSpin, yGradient, yOffset, yRotConstrainType);
        if (!engine::Mathf::Approximately(directionInfluence, 0.0f))
            desiredSpin += directionInfluence * glm::dot(TargetForward(), own->right());
        if (limitY) desiredSpin = ConstrainAxis(desiredSpin, true, constrainY.x, constrainY.y);
    }
}

void GameCamera::SetDesiredFOV() {
    if (lockFOV) {
        desiredFOV = CurrentFOV();
        return;
    }
    if (!Target()) return;
    desiredFOV = GetDesiredPosition(originalFOV, FOVGradient, FOVOffset,
                                    CameraLocConstrainType::TargetIntoScreen);
    if (limitFOV) desiredFOV = ConstrainAxis(desiredFOV, false, constrainFOV.x, constrainFOV.y);
}

// Needs a target, as the pointer is not checked; both callers return early without one. The
// offsets are along world axes and do not turn with the target.
Vector3 GameCamera::LookAtPoint() const {
    const engine::Transform* t = Target();
    Vector3 point = t->position() + Vector3(targetXOffset, targetHeight, targetZOffset);
    return point;
}

void GameCamera::_Update() {
    const engine::Transform* t = Target();
    if (!t) return;
    engine::Transform* own = Transform();
    SetDesired();
    // Clamped so that a long frame cannot carry the camera past its goal: at factor 1 it lands
    // exactly on the desired value.
    const float factor = engine::Mathf::Clamp01(LerpSpeed());
    // The position is eased before the rotation because the look direction below starts from the
    // camera's new place.
    if (!lockXLocAxis || !lockYLocAxis || !lockZLocAxis)
        own->position(own->position() + (desiredPosition - own->position()) * factor);
    if (!lockFOV) {
        SetDesiredFOV();
        const float fov = CurrentFOV();
        SetFOV(fov + (desiredFOV - fov) * factor);
    }

    Vector3 euler = own->eulerAngles();
    if (!lockXRotAxis) {
        // Without the signed form, easing from 350 to 10 would sweep back through 340 degrees
        // instead of forward through 20.
        const float pitch = Signed(euler.x);
        euler.x = pitch + (desiredPitch - pitch) * factor;
    }
    if (!lockYRotAxis) {
        if (yRotConstrainType == CameraRotConstrainType::LookAtTarget) {
            Vector3 direction = LookAtPoint() - own->position();
            if (!engine::Mathf::Approximately(directionInfluence, 0.0f))
                direction += directionInfluence * TargetForward();
            if (glm::dot(direction, direction) > 0.0f) {
                // The eased pitch is written first, and the slerp then starts from it. The look
                // rotation covers pitch as well as spin. A zero-length direction has no rotation,
                // so the camera then keeps the one it has.
                own->eulerAngles(euler);
                const engine::Quaternion look = engine::QuaternionMath::LookRotation(direction);
                own->rotation(glm::slerp(own->rotation(), look, factor));
                if (limitY) {
                    Vector3 turned = own->eulerAngles();
                    turned.y = ConstrainAxis(turned.y, true, constrainY.x, constrainY.y);
                    own->eulerAngles(turned);
                }
            }
            SetFocalPoint();
            // Returning here keeps the plain euler write at the end from undoing the turn just
            // made.
            return;
        }
        float spin = euler.y;
        // One of the two angles is shifted by a full turn so that they lie within 180 degrees of
        // each other: spin 350 and desired 10 become -10 and 10, a turn of 20.
        if (desiredSpin - spin > 180.0f) {
            desiredSpin -= 360.0f;
        } else if (spin - desiredSpin > 180.0f) {
            spin -= 360.0f;
        }
        euler.y = spin + (desiredSpin - spin) * factor;
    }
    own->eulerAngles(euler);
    SetFocalPoint();
}

void GameCamera::SetFocalPoint() {
    const engine::Transform* t = Target();
    if (!focalPointIsTarget || !t) return;
    const engine::Transform* own = Transform();
    // Depth along the view direction, not straight-line distance: a target 3 ahead and 4 to the
    // side gives 3. A target behind the camera gives 0.
    focalDistance = std::max(0.0f, glm::dot(own->forward(), t->position() - own->position()));
}

// Cuts to the desired pose without easing. The player switch comes first, so that the movement is
// measured for the right target, and the starting pose is recorded before the transform is
// overwritten.
void GameCamera::MoveCameraInstant() {
    if (targetIsPlayer) {
        if (Player* player = KickStarter::player(); player && target.get() != player->transform())
            SwitchTarget(player->transform());
    }
    SetOriginalPosition();
    if (!Target()) return;
    SetDesired();
    engine::Transform* own = Transform();
    Vector3 position = own->position();
    if (!lockXLocAxis) position.x = desiredPosition.x;
    if (!lockYLocAxis) position.y = desiredPosition.y;
    if (!lockZLocAxis) position.z = desiredPosition.z;
    own->position(position);
    Vector3 euler = own->eulerAngles();
    if (!lockXRotAxis) euler.x = desiredPitch;
    if (!lockYRotAxis && yRotConstrainType != CameraRotConstrainType::LookAtTarget)
        euler.y = desiredSpin;
    own->eulerAngles(euler);
    // Done after the position and euler writes, since the direction depends on the new position
    // and the look rotation replaces the whole orientation, pitch included.
    if (!lockYRotAxis && yRotConstrainType == CameraRotConstrainType::LookAtTarget) {
        Vector3 direction = LookAtPoint() - own->position();
        if (!engine::Mathf::Approximately(directionInfluence, 0.0f))
            direction += directionInfluence * TargetForward();
        if (glm::dot(direction, direction) > 0.0f)
            own->rotation(engine::QuaternionMath::LookRotation(direction));
    }
    SetDesiredFOV();
    if (!lockFOV) SetFOV(desiredFOV);
    SetFocalPoint();
}

}  // namespace QV
