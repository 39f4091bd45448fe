/*
 * Follows a target in the picture plane by means of a two-part offset. SetDesired turns the
 * target's position into an offset through a dead zone, direction influence and limits; MoveCamera
 * eases perspectiveOffset towards it and MoveCameraInstant copies it. SetProjection then applies
 * the snapped offset: an orthographic camera is moved from originalPosition, while a perspective
 * camera stays put and has its lens shifted. The original position must therefore be recorded
 * before the first projection. Background limits depend on the visible size and are rebuilt when
 * that changes.
 */
#include "qv/cameras/GameCamera2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/QuelGame.h"
#include "qv/scenes/SceneSettings.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

namespace {

// To the nearest integer, halves to the even one.
float RoundHalfEven(float value) {
    // The fraction is measured from the floor, so negatives work too: 2.5 gives 2, 3.5 gives 4 and
    // -1.5 gives -2. Going to the even neighbour avoids a steady drift in one direction on exact
    // halves.
    const float floor = std::floor(value);
    const float fraction = value - floor;
    if (fraction > 0.5f) return floor + 1.0f;
    if (fraction < 0.5f) return floor;
    return std::fmod(floor, 2.0f) == 0.0f ? floor : floor + 1.0f;
}

}  // namespace

void GameCamera2D::Awake() {
    // Recorded ahead of the base Awake, so the reference is the position the camera was placed at.
    SetOriginalPosition();
    CursorInfluenceCamera::Awake();
}

void GameCamera2D::OnEnable() {
    CursorInfluenceCamera::OnEnable();
    // This does nothing once a position is recorded, whereas a teleport of this camera's own
    // object replaces the recorded one. The handlers capture this, so OnDisable has to disconnect
    // them.
    initialiseScene_ =
        EventManager::OnInitialiseScene.Subscribe([this]() { SetOriginalPosition(); });
    teleport_ = EventManager::OnTeleport.Subscribe([this](engine::GameObject* object) {
        if (object == gameObject()) ForceRecordOriginalPosition();
    });
    playableArea_ = EventManager::OnUpdatePlayableScreenArea.Subscribe(
        [this]() { UpdateBackgroundConstraint(); });
}

void GameCamera2D::Start() {
    CursorInfluenceCamera::Start();
    ResetTarget();
    MoveCameraInstant();
}

void GameCamera2D::OnDisable() {
    initialiseScene_.Disconnect();
    teleport_.Disconnect();
    playableArea_.Disconnect();
    CursorInfluenceCamera::OnDisable();
}

void GameCamera2D::_Update() {
    // A different orthographic size shows more or less of the background, so the limits are
    // rebuilt before the camera moves under them.
    if (const engine::Camera* lens = Camera();
        lens && lens->orthographicSize != lastOrthographicSize) {
        UpdateBackgroundConstraint();
    }
    MoveCamera();
}

// The result means different things by lens: world coordinates for an orthographic camera, a lens
// shift for a perspective one. If it can't be worked out, the last good value is returned, so the
// view holds still.
engine::Vector2 GameCamera2D::GetOffsetForPosition(const engine::Vector3& p) {
    const engine::Camera* lens = Camera();
    const engine::Transform* t = Transform();
    if (!lens || !t) return lastPositionOffset_;
    const bool topDown = SceneSettings::IsTopDown();
    const engine::Vector3 c = t->position();
    if (lens->orthographic) {
        // The orthographic camera moves to the target itself; top-down it looks along Y.
        lastPositionOffset_ = topDown ? engine::Vector2(p.x, p.z)
                                      : engine::Vector2(t->TransformVector({p.x, p.y, -p.z}));
        return lastPositionOffset_;
    }
    // The scale shrinks as the near plane grows: 0.1 gives 63.1 and 0.3 gives 3.3.
    const float s = 93.0f - 299.0f * lens->nearClipPlane;
    engine::Vector2 across;
    float depth = 0.0f;
    if (topDown) {
        across = {p.x - c.x, p.z - c.z};
        // Looking down, depth is the camera's height above the target; otherwise it is the
        // distance along the view direction.
        depth = c.y - p.y;
    } else {
        const engine::Vector3 r = p - c;
        across = {glm::dot(t->right(), r), glm::dot(t->up(), r)};
        depth = glm::dot(t->forward(), r);
    }
    const float divisor = s * depth;
    // A near plane past 0.311 gives no scale, and a target in the camera's plane no depth:
    // the shift is then kept where it was rather than thrown to infinity or turned round.
    if (divisor > 0.0f && std::isfinite(divisor)) {
        // With a near plane of 0.1 and a depth of 10 the divisor is 631, so a target 6.31 to the
        // side gives a shift of 0.01.
        lastPositionOffset_ = across / divisor;
    } else if (!warnedNoScale_) {
        // The flag keeps the log from filling up, since this can recur on every frame.
        warnedNoScale_ = true;
        QVDebug::LogWarning("GameCamera2D '" + gameObject()->name +
                                "' cannot follow its target: with a near clip plane of " +
                                std::to_string(lens->nearClipPlane) +
                                " and the target at that depth the lens shift has no scale, so the "
                                "shift is kept where it was.",
                            this);
    }
    return lastPositionOffset_;
}

// Without a target the world origin is followed. The order matters: dead zone, then afterOffset,
// then facing, and the limits last, so that neither addition can push the result out of range.
void GameCamera2D::SetDesired() {
    const engine::Transform* targetTransform = Target();
    const engine::Vector2 o =
        GetOffsetForPosition(targetTransform ? targetTransform->position() : engine::Vector3(0.0f));
    // The dead zone is kept around the followed position, apart from the after-offset,
    // which is added once on top and never to the kept value again.
    for (int axis = 0; axis < 2; ++axis) {
        // With a followed value of 0, freedom 1 and a target at 4, the followed value becomes 3;
        // an afterOffset of 0.5 then makes the desired offset 3.5.
        const float current = followedOffset_[axis];
        if (o[axis] < current - freedom[axis]) {
            followedOffset_[axis] = o[axis] + freedom[axis];
        } else if (o[axis] > current + freedom[axis]) {
            followedOffset_[axis] = o[axis] - freedom[axis];
        }
        desiredOffset[axis] = followedOffset_[axis] + afterOffset[axis];
    }
    const engine::Transform* t = Transform();
    const engine::Vector3 facing = TargetForward();
    if (!engine::Mathf::Approximately(directionInfluence.x, 0.0f)) {
        desiredOffset.x += directionInfluence.x * glm::dot(facing, t->right());
    }
    if (!engine::Mathf::Approximately(directionInfluence.y, 0.0f)) {
        // Seen from above, the camera's forward axis points at the ground, so its up axis is the
        // one that matches a target facing up the screen.
        const engine::Vector3 axis = SceneSettings::IsTopDown() ? t->up() : t->forward();
        desiredOffset.y += directionInfluence.y * glm::dot(facing, axis);
    }
    if (limitHorizontal) {
        desiredOffset.x =
            ConstrainAxis(desiredOffset.x, false, constrainHorizontal.x, constrainHorizontal.y);
    }
    if (limitVertical) {
        desiredOffset.y =
            ConstrainAxis(desiredOffset.y, false, constrainVertical.x, constrainVertical.y);
    }
}

// Both axes are computed if either is unlocked, but a locked one keeps its current offset. With
// both locked, a perspective camera takes afterOffset directly and an orthographic one keeps the
// offset it has.
void GameCamera2D::MoveCamera() {
    if (!lockHorizontal || !lockVertical) {
        SetDesired();
        const float factor = engine::Mathf::Clamp01(LerpSpeed(dampSpeed));
        if (!lockHorizontal)
            perspectiveOffset.x += (desiredOffset.x - perspectiveOffset.x) * factor;
        if (!lockVertical) perspectiveOffset.y += (desiredOffset.y - perspectiveOffset.y) * factor;
    } else if (const engine::Camera* lens = Camera(); lens && !lens->orthographic) {
        perspectiveOffset = afterOffset;
    }
    SetProjection();
}

void GameCamera2D::MoveCameraInstant() {
    // An orthographic camera is placed relative to originalPosition, so that must exist before
    // SetProjection runs.
    SetOriginalPosition();
    if (!lockHorizontal || !lockVertical) {
        SetDesired();
        if (!lockHorizontal) perspectiveOffset.x = desiredOffset.x;
        if (!lockVertical) perspectiveOffset.y = desiredOffset.y;
    }
    SetProjection();
}

// Leaves the followed value untouched, so on an unlocked axis the next MoveCamera starts easing
// back towards the target.
void GameCamera2D::SnapToOffset() {
    perspectiveOffset = afterOffset;
    SetProjection();
}

void GameCamera2D::SetProjection() {
    engine::Camera* lens = Camera();
    if (!lens) return;
    const engine::Vector2 o = GetSnapOffset();
    if (lens->orthographic) {
        engine::Transform* t = Transform();
        // Built from the fixed original position and not from the current one, so repeated calls
        // with the same offset don't add up.
        t->position(originalPosition + o.x * t->right() + o.y * t->up());
    } else {
        lens->projectionMatrix(QuelGame::SetVanishingPoint(lens, o));
    }
}

engine::Vector2 GameCamera2D::GetSnapOffset() const {
    // The test also rules out a division by zero, and a NaN unit fails it too. The rounding is
    // done on a copy: perspectiveOffset stays exact, so easing steps smaller than a unit still
    // accumulate. With a unit of 0.25, an offset of 0.6 is shown as 0.5.
    if (!doSnapping || !(unitSnap > 0.0f)) return perspectiveOffset;
    return {RoundHalfEven(perspectiveOffset.x / unitSnap) * unitSnap,
            RoundHalfEven(perspectiveOffset.y / unitSnap) * unitSnap};
}

void GameCamera2D::SetOriginalPosition() {
    if (haveSetOriginalPosition) return;
    originalPosition = transform()->position();
    haveSetOriginalPosition = true;
}

void GameCamera2D::ForceRecordOriginalPosition() {
    engine::Transform* t = Transform();
    const engine::Camera* lens = Camera();
    // The adjustment is made before any position has been recorded; a later call, such as after a
    // teleport, goes straight to recording.
    if (!haveSetOriginalPosition && lens && lens->orthographic && backgroundConstraint) {
        const bool h = limitHorizontal && !lockHorizontal;
        const bool v = limitVertical && !lockVertical;
        if (h || v) {
            SettingsManager* settings = KickStarter::settingsManager();
            // Nobody to follow means that the camera isn't set to the player, or that the settings
            // have no player prefab and don't allow switching players.
            const bool noPlayerToFollow =
                !targetIsPlayer || (settings && !settings->PlayerPrefab() &&
                                    settings->playerSwitching != PlayerSwitching::Allow);
            engine::Vector3 position = t->position();
            if (!target && noPlayerToFollow) {
                // With no target the followed offset is 0, so the start position is carried over
                // into afterOffset: a camera at x 5 gets base 0 plus offset 5 and is shown in the
                // same place.
                if (h) afterOffset.x += position.x;
                if (v) afterOffset.y += position.y;
            }
            // An orthographic offset is itself a world coordinate, so a base other than 0 on a
            // limited axis would be counted on top of it.
            if (h) position.x = 0.0f;
            if (v) position.y = 0.0f;
            t->position(position);
        }
    }
    originalPosition = t->position();
    haveSetOriginalPosition = true;
}

void GameCamera2D::SetCorrectRotation() {
    Transform()->rotation(SceneSettings::IsTopDown()
                              ? engine::QuaternionFromEuler({90.0f, 0.0f, 0.0f})
                              : engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    if (KickStarter::settingsManager() && SceneSettings::IsNative2D()) {
        if (engine::Camera* lens = Camera()) lens->orthographic = true;
    }
}

bool GameCamera2D::IsCorrectRotation() {
    if (SceneSettings::CameraPerspective() != CameraPerspective::TwoD &&
        !SceneSettings::IsTopDown())
        return true;
    const engine::Quaternion wanted = SceneSettings::IsTopDown()
                                          ? engine::QuaternionFromEuler({90.0f, 0.0f, 0.0f})
                                          : engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
    // The dot product of two unit quaternions is the cosine of half the angle between them, so
    // this accepts a deviation of roughly 0.16 degrees.
    return glm::dot(Transform()->rotation(), wanted) > 0.999999f;
}

// Finds the camera positions on one axis that keep the view inside the background, and writes them
// to low and high. When the view is larger than the background, both become its centre.
void GameCamera2D::ConstrainToBackground(_Camera& camera, bool horizontal, engine::Camera& lens,
                                         const engine::Bounds& background, float& low, float& high,
                                         bool autoScale, float& lastOrthographicSize) {
    const int axis = horizontal ? 0 : 1;
    const engine::Vector3 viewLow = lens.ViewportToWorldPoint({0.0f, 0.0f, lens.nearClipPlane});
    const engine::Vector3 viewHigh = lens.ViewportToWorldPoint({1.0f, 1.0f, lens.nearClipPlane});
    const float position = camera.Transform()->position()[axis];
    // A camera at 0 seeing -5 to 5 over a background from -20 to 20 gets -15 to 15.
    low = position - viewLow[axis] + background.min()[axis];
    high = position - viewHigh[axis] + background.max()[axis];
    const float backgroundSize = background.size()[axis];
    const float ratio =
        backgroundSize > 0.0f ? (viewHigh[axis] - viewLow[axis]) / backgroundSize : 0.0f;
    if (!(ratio > 1.0f)) return;
    low = high = background.center[axis];
    const std::string which = horizontal ? "Horizontal" : "Vertical";
    const std::string& name = camera.gameObject()->name;
    if (autoScale) {
        QVDebug::Log("GameCamera2D '" + name + "' is zoomed out to much to fit the " + which +
                         " background constraint - zooming in to compensate.",
                     &camera);
        // A view 10 wide over a background 8 wide has a ratio of 1.25, so size 5 becomes 4 and the
        // view just fits. Storing the new size keeps _Update from taking this zoom for an outside
        // change.
        lens.orthographicSize /= ratio;
        lastOrthographicSize = lens.orthographicSize;
    } else {
        QVDebug::LogWarning("Cannot properly set " + which + " constraint for GameCamera2D '" +
                                name + "' because the assigned background's " +
                                (horizontal ? "width" : "height") + " is less than the screen's " +
                                (horizontal ? "width." : "height."),
                            &camera);
    }
}

void GameCamera2D::UpdateBackgroundConstraint() {
    engine::Camera* lens = Camera();
    // Stored before the early returns, so that a camera without a usable background doesn't come
    // back here every frame for the same size.
    if (lens) lastOrthographicSize = lens->orthographicSize;
    const engine::Renderer* background = backgroundConstraint.get();
    if (!background || !lens || !lens->orthographic) return;
    if (!limitHorizontal && !limitVertical) return;
    if (lockHorizontal && lockVertical) return;
    const engine::Bounds bounds = background->bounds();
    const bool autoScale = autoScaleToFitBackgroundConstraint;
    if (limitHorizontal) {
        ConstrainToBackground(*this, true, *lens, bounds, constrainHorizontal.x,
                              constrainHorizontal.y, autoScale, lastOrthographicSize);
    }
    // Measured again: a zoom for the width changes the height seen.
    if (limitVertical) {
        ConstrainToBackground(*this, false, *lens, bounds, constrainVertical.x, constrainVertical.y,
                              autoScale, lastOrthographicSize);
    }
    // Cuts rather than eases, so the view isn't left outside the new limits for several frames.
    MoveCameraInstant();
}

// Trims the base class's cursor lean so that camera and lean together stay within the limits. With
// a base of 8, a lean of 4 and a range of -10 to 10, the lean becomes 2.
engine::Vector2 GameCamera2D::CreateRotationOffset() {
    engine::Vector2 lean = CursorInfluenceCamera::CreateRotationOffset();
    if (!followCursor) return lean;
    const engine::Camera* lens = Camera();
    const bool orthographic = lens && lens->orthographic;
    const engine::Vector3 position = Transform()->position();
    auto keepInside = [&](int axis, const engine::Vector2& range) {
        // The base must be in the unit of the limits: world position for an orthographic lens,
        // lens shift for a perspective one.
        const float base = orthographic ? position[axis] : perspectiveOffset[axis];
        lean[axis] = ConstrainAxis(base + lean[axis], false, range.x, range.y) - base;
    };
    if (!lockHorizontal && limitHorizontal) keepInside(0, constrainHorizontal);
    if (!lockVertical && limitVertical) keepInside(1, constrainVertical);
    return lean;
}

}  // namespace QV
