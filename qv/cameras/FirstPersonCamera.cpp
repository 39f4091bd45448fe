/*
 * Drives a camera carried by the player: pitch, head bob and mouse-wheel zoom. SetUp records the
 * resting height and finds the player and animator, which the later steps rely on. SetPitch and
 * IncreasePitch only change the tilt values; _UpdateFPCamera eases them, writes them to the
 * transform, applies the chosen bob and finally handles the wheel.
 */
#include "qv/cameras/FirstPersonCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "qv/cameras/MainCamera.h"
#include "qv/characters/Player.h"
#include "qv/control/PlayerInput.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/StateHandler.h"

namespace QV {

namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr float kWheelStep = 3.0f;

}  // namespace

void FirstPersonCamera::Awake() {
    _Camera::Awake();
    SetUp();
}

void FirstPersonCamera::OnEnable() {
    _Camera::OnEnable();
    // The callback captures this, so the subscription has to be dropped in OnDisable before the
    // camera can go away.
    initialiseScene_ = EventManager::OnInitialiseScene.Subscribe([this]() { SetUp(); });
}

void FirstPersonCamera::OnDisable() {
    initialiseScene_.Disconnect();
    _Camera::OnDisable();
}

void FirstPersonCamera::SetUp() {
    // SetUp runs from Awake and again at each scene initialisation. Once a player is found it
    // stops here, so a height already shifted by the bob is not taken as the resting one.
    if (player) return;
    height = transform()->localPosition().y;
    player = GetComponentInParent<Player>();
    headBobAnimator = GetComponent<engine::Animator>();
}

// Without isInstant only the goal moves, and _UpdateFPCamera eases toward it over the following
// frames. The limits are applied later, in ApplyTilt.
void FirstPersonCamera::SetPitch(float angle, bool isInstant) {
    targetTilt = angle;
    if (isInstant) actualTilt = angle;
}

void FirstPersonCamera::IncreasePitch(float increase) {
    actualTilt += sensitivity.y * increase;
    // The goal moves along with the tilt; otherwise the next update would ease the camera back to
    // the old goal.
    targetTilt = actualTilt;
}

void FirstPersonCamera::ApplyTilt() {
    // Taking the smaller and larger limit lets them be entered in either order: with 60 and -60, a
    // tilt of 75 becomes 60.
    actualTilt = std::clamp(actualTilt, std::min(minY, maxY), std::max(minY, maxY));
    transform()->localEulerAngles({actualTilt, 0.0f, 0.0f});
}

float FirstPersonCamera::GetHeadBobSpeed() const {
    Player* p = player.get();
    if (!p || !p->IsGrounded()) return 0.0f;
    // The absolute value makes moving backward bob like moving forward. In the air or without a
    // player the speed is 0.
    return std::abs(p->GetMoveSpeed());
}

void FirstPersonCamera::_UpdateFPCamera() {
    if (actualTilt != targetTilt) {
        const float speed = player ? player->turnSpeed : 7.0f;
        actualTilt = tiltLerp.Update(actualTilt, targetTilt, speed);
    }
    ApplyTilt();
    if (headBob) {
        if (headBobMethod == FirstPersonHeadBobMethod::BuiltIn) {
            BobBuiltIn();
        } else if (headBobMethod == FirstPersonHeadBobMethod::CustomAnimation) {
            BobCustomAnimation();
        }
    }
    WheelZoom();
}

void FirstPersonCamera::BobBuiltIn() {
    const float s = GetHeadBobSpeed();
    // The height follows the phase before this frame's step.
    const float phase = bobTimer;
    const float moveSpeed = player ? std::abs(player->GetMoveSpeed()) : 0.0f;
    // At speed 2, factor 1 and a frame of 0.02 s the phase advances by 1 * 2 * 0.02 * 5 = 0.2
    // radians.
    bobTimer += builtInSpeedFactor * moveSpeed * engine::Time::deltaTime() * 5.0f;
    if (bobTimer > kTwoPi) bobTimer -= kTwoPi;
    // Speed scales the bob only up to 1: at 0.5 it is half of bobbingAmount, and from 1 upward the
    // full amount.
    deltaHeight = std::sin(phase) * engine::Mathf::Clamp01(s) * bobbingAmount;
    engine::Vector3 local = transform()->localPosition();
    // Measured from the resting height, not the current one, so the offsets do not add up over
    // frames.
    local.y = height + deltaHeight;
    transform()->localPosition(local);
}

void FirstPersonCamera::BobCustomAnimation() {
    engine::Animator* animator = headBobAnimator.get();
    if (!animator) return;
    Player* p = player.get();
    const bool grounded = p && p->IsGrounded();
    const auto feed = [&](const std::string& name, bool forward) {
        if (name.empty()) return;
        float value = 0.0f;
        if (grounded) {
            const engine::Transform* body = p->transform();
            const engine::Vector3 axis = forward ? body->forward() : body->right();
            // Projects the movement onto one body axis. Moving straight right at speed 4, with a
            // unit direction, gives 0 forward and 4 sideways; off the ground both goals stay 0.
            value = p->GetMoveSpeed() * glm::dot(axis, p->GetMoveDirection());
        }
        if (headBobLerpSpeed > 0.0f) {
            const float current = animator->GetFloat(name);
            // Moves part of the way from the animator's current value: from 0 toward 4 with speed
            // 5 and 0.02 s, it becomes 0.4. A lerp speed of 0 or less writes the goal directly.
            value = current + (value - current) * engine::Mathf::Clamp01(engine::Time::deltaTime() *
                                                                         headBobLerpSpeed);
        }
        animator->SetFloat(name, value);
    };
    feed(headBobSpeedParameter, true);
    feed(headBobSpeedSideParameter, false);
}

void FirstPersonCamera::WheelZoom() {
    const StateHandler* handler = KickStarter::stateHandler();
    if (!handler || handler->gameState() != GameState::Normal || !allowMouseWheelZooming) return;
    engine::Camera* lens = GetComponent<engine::Camera>();
    const MainCamera* mainCamera = KickStarter::mainCamera();
    // The wheel zooms only while this is the main camera's attached camera, so other first-person
    // cameras keep their field of view.
    if (!lens || !mainCamera || mainCamera->attachedCamera() != this) return;
    const PlayerInput* input = KickStarter::playerInput();
    const float wheel = input ? input->InputGetAxis("Mouse ScrollWheel") : 0.0f;
    // One notch is one fixed step, whatever the axis reads.
    if (wheel > 0.0f) {
        // Scrolling up narrows the view and stops at minimumZoom: 60 becomes 57, or 58 if that is
        // the minimum.
        lens->fieldOfView = std::max(minimumZoom, lens->fieldOfView - kWheelStep);
    } else if (wheel < 0.0f) {
        lens->fieldOfView = std::min(maximumZoom, lens->fieldOfView + kWheelStep);
    }
}

}  // namespace QV
