/*
 * Gives every camera kind its common base: registration with the StateHandler, a target to follow,
 * a cached engine camera, and helpers for split screen, direction and smoothing. Awake settles the
 * engine camera and passes the preset target through SwitchTarget, which keeps target and
 * targetChar in step. Activation goes through the MainCamera, which is handed this object and
 * later answers IsActive. The lookups fill their caches on first use, so the order in which other
 * code calls them does not matter.
 */
#include "qv/cameras/_Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "qv/cameras/MainCamera.h"
#include "qv/characters/Char.h"
#include "qv/characters/Player.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/StateHandler.h"

namespace QV {

void _Camera::Awake() {
    engine::Camera* own = Camera();
    if (own) {
        if (MainCamera* mainCamera = KickStarter::mainCamera()) {
            // Switching off a camera shared with the MainCamera would blank the main view, so that
            // case only warns.
            if (mainCamera->Camera() == own) {
                QVDebug::LogWarning("The QV MainCamera has a " +
                                        engine::TypeRegistry::NameOf(typeid(*this)) +
                                        " component - this component should be placed on a "
                                        "separate object, with its own Camera.",
                                    this);
            } else {
                own->enabled(false);
            }
        }
    }
    // targetChar is not among the reflected fields, so it has to be worked out from target here.
    SwitchTarget(target.get());
}

void _Camera::OnEnable() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Register(this);
}

void _Camera::Start() {
    // A second chance to register, for when no StateHandler existed in OnEnable.
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Register(this);
}

void _Camera::OnDisable() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Unregister(this);
}

engine::Vector2 _Camera::CreateRotationOffset() {
    return {0.0f, 0.0f};
}

void _Camera::SwitchTarget(engine::Transform* newTarget) {
    target = newTarget;
    targetChar = newTarget ? newTarget->gameObject()->GetComponent<Char>() : nullptr;
}

void _Camera::ResetTarget() {
    // With targetIsPlayer off, or with no player, the present target is kept.
    if (!targetIsPlayer) return;
    if (Player* player = KickStarter::player()) SwitchTarget(player->transform());
}

engine::TransparencySortMode _Camera::TransparencySortMode() {
    engine::Camera* own = Camera();
    return own && own->orthographic ? engine::TransparencySortMode::Orthographic
                                    : engine::TransparencySortMode::Perspective;
}

engine::Camera* _Camera::Camera() {
    if (_camera) return _camera.get();
    engine::Camera* found = GetComponent<engine::Camera>();
    if (!found) found = gameObject()->GetComponentInChildren<engine::Camera>(true);
    if (!found) {
        QVDebug::LogWarning(gameObject()->name + " has no Camera component!", this);
        return nullptr;
    }
    // Only a successful search is cached: without a camera, each call searches and warns again.
    _camera = found;
    return found;
}

engine::Transform* _Camera::Transform() {
    if (!_transform) _transform = transform();
    return _transform.get();
}

engine::Transform* _Camera::CameraTransform() {
    if (_cameraTransform) return _cameraTransform.get();
    if (engine::Camera* own = Camera()) _cameraTransform = own->transform();
    return _cameraTransform.get();
}

engine::Transform* _Camera::Target() const {
    if (targetIsPlayer) {
        // The player is asked for on each call, so a change of player shows at once, without
        // SwitchTarget.
        Player* player = KickStarter::player();
        return player ? player->transform() : nullptr;
    }
    return target.get();
}

engine::Vector3 _Camera::TargetForward() const {
    // Uses the stored targetChar and target, not Target(), so a new player counts only after
    // ResetTarget.
    if (const Char* c = targetChar.get()) return c->transform()->forward();
    if (const engine::Transform* t = target.get()) return t->forward();
    return engine::Vector3(0.0f);
}

bool _Camera::IsActive() const {
    const MainCamera* mainCamera = KickStarter::mainCamera();
    return mainCamera && mainCamera->attachedCamera() == this;
}

void _Camera::MakeActive() {
    MainCamera* mainCamera = KickStarter::mainCamera();
    if (!mainCamera) {
        QVDebug::LogWarning("Cannot find a MainCamera in the scene!", this);
        return;
    }
    mainCamera->SetGameCamera(this, 0.0f, MoveMethod::Linear, nullptr, false, true);
}

void _Camera::SetSplitScreen() {
    engine::Camera* own = Camera();
    MainCamera* mainCamera = KickStarter::mainCamera();
    if (!own || !mainCamera) return;
    own->enabled(true);
    const engine::Rect r = mainCamera->GetSplitScreenRect(false);
    own->rect = {r.x, r.y, r.width, r.height};
}

void _Camera::RemoveSplitScreen() {
    engine::Camera* own = Camera();
    // The enabled flag doubles as the sign that a split screen is on, since Awake leaves the
    // camera off.
    if (!own || !own->enabled()) return;
    own->rect = {0.0f, 0.0f, 1.0f, 1.0f};
    own->enabled(false);
}

engine::Vector3 _Camera::ForwardVector() {
    engine::Vector3 forward = Transform()->forward();
    // The length is not restored: a camera pitched 60 degrees down returns a vector of length 0.5.
    forward.y = 0.0f;
    return forward;
}

engine::Vector3 _Camera::RightVector() {
    return Transform()->right();
}

engine::Vector3 _Camera::PositionRelativeToCamera(const engine::Vector3& v) {
    return v.x * ForwardVector() + v.z * RightVector();
}

float _Camera::ConstrainAxis(float value, bool wrapAround, float limitA, float limitB) {
    const float lo = std::min(limitA, limitB);
    const float hi = std::max(limitA, limitB);
    if (wrapAround) {
        // With limits -30 and 30, a value of 350 exceeds 210, becomes -10 and is kept; without
        // wrapping it would clamp to 30. Only one turn is removed.
        if (value > hi + 180.0f) {
            value -= 360.0f;
        } else if (value < lo - 180.0f) {
            value += 360.0f;
        }
    }
    return std::clamp(value, lo, hi);
}

float _Camera::LerpSpeed(float speed) const {
    const float dt =
        updateWhilePaused ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    // The part left after dt seconds is (1 - speed) to the power dt. Speed 0.75 over 0.5 seconds
    // gives 0.5; two such steps leave 0.25, the same as one step of a second.
    return 1.0f - std::pow(1.0f - engine::Mathf::Clamp01(speed), dt);
}

}  // namespace QV
