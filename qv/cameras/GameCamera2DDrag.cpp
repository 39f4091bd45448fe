/*
 * Pans a view by dragging. Each _Update turns the frame's drag into a velocity and a virtual
 * position for each unlocked axis through MoveAxis, adds the axis offset and hands the sum to
 * ApplyPosition, which shows it as a move or a lens shift. UpdateBackgroundConstraint supplies the
 * limits that MoveAxis keeps on limited axes, and runs again when the orthographic size changes or
 * the playable screen area is updated. Awake has to record the starting place first, because the
 * shown position is computed from it.
 */
#include "qv/cameras/GameCamera2DDrag.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "qv/cameras/GameCamera2D.h"
#include "qv/cameras/MainCamera.h"
#include "qv/control/PlayerInput.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QuelGame.h"
#include "qv/core/StateHandler.h"
#include "qv/scenes/SceneSettings.h"

namespace QV {

void GameCamera2DDrag::Awake() {
    isDragControlled = true;
    targetIsPlayer = false;
    SetOriginalPosition();
    if (KickStarter::settingsManager()) _is2D = SceneSettings::IsNative2D();
    _Camera::Awake();
}

void GameCamera2DDrag::OnEnable() {
    _Camera::OnEnable();
    playableArea_ = EventManager::OnUpdatePlayableScreenArea.Subscribe(
        [this]() { UpdateBackgroundConstraint(); });
}

void GameCamera2DDrag::OnDisable() {
    playableArea_.Disconnect();
    _Camera::OnDisable();
}

void GameCamera2DDrag::SetOriginalPosition() {
    originalPosition = transform()->position();
}

engine::Vector2 GameCamera2DDrag::GetInputVector() {
    MainCamera* mainCamera = KickStarter::mainCamera();
    if (mainCamera && mainCamera->attachedCamera() != this) return noInput;
    const StateHandler* handler = KickStarter::stateHandler();
    if (handler && handler->gameState() != GameState::Normal) return noInput;
    const PlayerInput* input = KickStarter::playerInput();
    if (!input || input->dragState != DragState::_Camera) return noInput;
    // The factor 50 cancels a frame of 0.02 s: a drag of 8 stays 8 there and becomes 4 in a frame
    // of 0.01 s.
    return input->GetDragVector() * engine::Time::deltaTime() * 50.0f;
}

void GameCamera2DDrag::MoveAxis(const Axis& axis, float i, float dt, float& velocity,
                                float& place) {
    if (engine::Mathf::Approximately(i, 0.0f)) {
        // Without input the velocity dies away by a share per frame; a deceleration of 5 at 0.02 s
        // removes a tenth. The clamp stops a long frame from reversing it.
        velocity += (0.0f - velocity) * engine::Mathf::Clamp01(axis.deceleration * dt);
    } else {
        // With speed 5 and an input of 100 the velocity aimed for is 0.5, which moves the place by
        // 0.005 in a frame.
        const float wanted = (i > 0.0f ? 1.0f : -1.0f) * axis.speed * std::abs(i) / 1000.0f;
        // A stronger drag also reaches its velocity sooner: acceleration 5 at 0.02 s closes a
        // fifth of the gap for an input of 2, and the whole gap from 10 upward.
        velocity +=
            (wanted - velocity) * engine::Mathf::Clamp01(axis.acceleration * dt * std::abs(i));
    }
    if (axis.lock == RotationLock::Limited) {
        // Without inversion the view moves against the velocity.
        const bool towardMax = axis.invert ? velocity > 0.0f : velocity < 0.0f;
        const bool towardMin = axis.invert ? velocity < 0.0f : velocity > 0.0f;
        // Within 5 units of a limit the velocity shrinks with the room left; 1 unit before the
        // maximum a fifth of it remains.
        if (towardMax && axis.max - place < 5.0f) {
            velocity *= (axis.max - place) / 5.0f;
        } else if (towardMin && axis.min - place > -5.0f) {
            velocity *= (axis.min - place) / -5.0f;
        }
    }
    place += axis.invert ? velocity / 100.0f : -velocity / 100.0f;
    // The braking is gradual, so a fast step can still pass a limit; this holds the place inside
    // it.
    if (axis.lock == RotationLock::Limited) {
        if (place < axis.min) {
            place = axis.min;
        } else if (place > axis.max) {
            place = axis.max;
        }
    }
}

void GameCamera2DDrag::_Update() {
    // The limits depend on how much the lens shows, so they are renewed before the axes move.
    if (const engine::Camera* lens = Camera();
        lens && lens->orthographicSize != lastOrthographicSize) {
        UpdateBackgroundConstraint();
    }
    inputMovement = GetInputVector();
    const float dt = engine::Time::deltaTime();
    if (xLock != RotationLock::Locked) {
        MoveAxis({xLock, xSpeed, xAcceleration, xDeceleration, invertX, minX, maxX},
                 inputMovement.x, dt, deltaPosition.x, position.x);
        perspectiveOffset.x = position.x + xOffset;
    }
    if (yLock != RotationLock::Locked) {
        MoveAxis({yLock, ySpeed, yAcceleration, yDeceleration, invertY, minY, maxY},
                 inputMovement.y, dt, deltaPosition.y, position.y);
        perspectiveOffset.y = position.y + yOffset;
    }
    ApplyPosition();
}

void GameCamera2DDrag::ApplyPosition() {
    engine::Camera* lens = Camera();
    if (!lens) return;
    if (lens->orthographic || !_is2D) {
        // Computed from the recorded start rather than the current place, so offsets don't add up
        // from frame to frame and the depth stays fixed.
        transform()->position({originalPosition.x + perspectiveOffset.x,
                               originalPosition.y + perspectiveOffset.y, originalPosition.z});
    } else {
        lens->projectionMatrix(QuelGame::SetVanishingPoint(lens, perspectiveOffset));
    }
}

void GameCamera2DDrag::UpdateBackgroundConstraint() {
    engine::Camera* lens = Camera();
    // Recorded before the early returns; otherwise _Update would see a changed size and call here
    // every frame when there is no background to limit by.
    if (lens) lastOrthographicSize = lens->orthographicSize;
    const engine::Renderer* background = backgroundConstraint.get();
    if (!background || !lens || !lens->orthographic) return;
    const bool limitX = xLock == RotationLock::Limited;
    const bool limitY = yLock == RotationLock::Limited;
    if (!limitX && !limitY) return;
    const engine::Bounds bounds = background->bounds();
    const bool autoScale = autoScaleToFitBackgroundConstraint;
    if (limitX) {
        GameCamera2D::ConstrainToBackground(*this, true, *lens, bounds, minX, maxX, autoScale,
                                            lastOrthographicSize);
    }
    if (limitY) {
        GameCamera2D::ConstrainToBackground(*this, false, *lens, bounds, minY, maxY, autoScale,
                                            lastOrthographicSize);
    }
    MoveCameraInstant();
}

}  // namespace QV
