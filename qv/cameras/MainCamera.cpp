/*
 * Chooses the view the scene's real camera shows and writes it to the engine camera. SetGameCamera
 * attaches a source camera and either cuts to it or starts a timed blend. After that, _LateUpdate
 * copies or blends the view into currentFrameCameraData every frame, applies it unless a timeline
 * override is active, and adds shake on top. Shake therefore has to come last, as an offset from a
 * freshly written pose. Crossfades reuse the cut path underneath a screen grab, and a history of
 * two gameplay cameras is kept so that play can return to an earlier view.
 */
#include "qv/cameras/MainCamera.h"
#include "engine/render/Screen.h"

#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/gui/GUILayout.h"
#include "engine/math/Mathf.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Waits.h"
#include "engine/time/Time.h"
#include "qv/cameras/GameCamera25D.h"
#include "qv/cameras/_Camera.h"
#include "qv/characters/Player.h"
#include "qv/control/PlayerInput.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/QVScreen.h"
#include "qv/core/QuelGame.h"
#include "qv/core/StateHandler.h"
#include "qv/menus/PlayerMenus.h"
#include "qv/scenes/SceneChanger.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

// ---- Life cycle ----

void MainCamera::Awake() {
    AssignFadeTexture();
}

void MainCamera::Start() {
    RecalculateRects();
}

void MainCamera::OnEnable() {
    // Both handlers capture this, so the connections are kept as members and cut again in
    // OnDisable. Otherwise a disabled camera would go on reacting to scene and state changes.
    afterChangeScene_ = EventManager::OnAfterChangeScene.Subscribe(
        [this](LoadingGame loadingGame) { OnAfterChangeScene(loadingGame); });
    enterGameState_ = EventManager::OnEnterGameState.Subscribe(
        [this](GameState state) { OnEnterGameState(state); });
}

void MainCamera::OnDisable() {
    afterChangeScene_.Disconnect();
    enterGameState_.Disconnect();
}

void MainCamera::OnDestroy() {
    crossfadeTexture.reset();
}

void MainCamera::OnInitGameEngine(bool) {
    if (!gameObject()->CompareTag("MainCamera")) {
        QVDebug::LogWarning(
            "The QV MainCamera does not have the 'MainCamera' tag.  Other scripts may not "
            "recognise it as the main camera, and may not work as intended.",
            this);
    }
    RecalculateRects();
    AssignFadeTexture();
    SettingsManager* settings = KickStarter::settingsManager();
    SceneChanger* changer = KickStarter::sceneChanger();
    // The texture handed over from a scene change is used only when no loading screen is
    // configured. Fetching it also resets it in the changer, so it is stored in tempFadeTexture
    // before AssignFadeTexture runs a second time to take it into account.
    if (changer && !(settings && settings->useLoadingScreen)) {
        if (engine::Texture2D* texture = changer->GetAndResetTransitionTexture()) {
            tempFadeTexture = texture;
            AssignFadeTexture();
        }
    }
}

// ---- The late pass ----

void MainCamera::_LateUpdate() {
    SettingsManager* settings = KickStarter::settingsManager();
    // Nothing below runs in the loading scene: the overlay count, the fade, the view and the shake
    // all hold still there.
    if (settings && settings->IsInLoadingScene()) return;
    // Counts late passes, not seconds: a count of 3 goes 2, 1, 0 over three passes, and
    // IsShowingForcedOverlay turns false after the third.
    if (overlayFrames > 0) --overlayFrames;

    const engine::Rect safe = QVScreen::safeArea();
    const float ratio = settings ? settings->AspectRatio() : 0.0f;
    if (safe != lastSafeRect || ratio != lastAspectRatio) {
        // While the stored rect still has no width there is no earlier layout to correct, so that
        // pass only records the values. Later changes of safe area or aspect ratio make the menus
        // recalculate.
        if (lastSafeRect.width > 0.0f) {
            if (PlayerMenus* menus = KickStarter::playerMenus()) menus->RecalculateAll();
        }
        lastSafeRect = safe;
        lastAspectRatio = ratio;
    }

    UpdateCameraFade();

    // This test must come before the general one, because a 2.5D camera is also a _Camera and
    // would otherwise take the copy-or-blend path below.
    if (auto* camera25D = dynamic_cast<GameCamera25D*>(attachedCamera())) {
        // The 2.5D camera keeps its own lens; the main camera takes its place and shift.
        if (engine::Transform* from = camera25D->CameraTransform()) {
            Transform()->position(from->position());
            Transform()->rotation(from->rotation());
        }
        perspectiveOffset = camera25D->GetPerspectiveOffset();
        // Read from this camera after it has been moved, so the record holds the pose just taken
        // over and a later switch can blend from it.
        currentFrameCameraData = GameCameraData(this);
    } else if (_Camera* attached = attachedCamera()) {
        if (mainCameraMode == MainCameraMode::NormalTransition) {
            UpdateCameraTransition();
        } else {
            currentFrameCameraData = GameCameraData(attached);
        }
        // During a timeline override the normal view is still computed but not written. That keeps
        // currentFrameCameraData current for SetTimelineOverride to mix from, and for the frame in
        // which the override is released.
        if (!timelineOverride && currentFrameCameraData) ApplyCameraData(*currentFrameCameraData);
    }

    const StateHandler* handler = KickStarter::stateHandler();
    // Leaving here while paused drops the shake offset but keeps the view applied above. The
    // intensity does not decay either, since that happens inside ShakeStep.
    if (handler && handler->gameState() == GameState::Paused) return;
    ShakeStep();
}

void MainCamera::ShakeStep() {
    // A negative intensity is a request to stop, which clears the offsets and tells listeners.
    // Zero simply means no shake is running and returns without an event.
    if (shakeIntensity < 0.0f) {
        StopShaking();
        return;
    }
    if (!(shakeIntensity > 0.0f)) return;
    // This frame's offsets come from the intensity before it decays.
    if (shakeEffect != CameraShakeEffect::Rotate) {
        // The offset lies within a sphere of half the intensity: 0.8 moves the camera by at most
        // 0.4 units. The rotation below scales by 0.2, so the same 0.8 gives at most 0.16 per
        // axis.
        shakePosition = engine::Random::insideUnitSphere() * shakeIntensity * 0.5f;
    }
    if (shakeEffect != CameraShakeEffect::Translate) {
        shakeRotation = engine::Vector3(engine::Random::Range(-shakeIntensity, shakeIntensity),
                                        engine::Random::Range(-shakeIntensity, shakeIntensity),
                                        engine::Random::Range(-shakeIntensity, shakeIntensity)) *
                        0.2f;
    }
    const float p = QuelGame::Interpolate(shakeStartTime, shakeDuration, MoveMethod::Linear);
    // The last step still adds the offsets drawn above. The zero set here takes effect on the next
    // pass, which returns early.
    if (p >= 1.0f) {
        shakeIntensity = 0.0f;
    } else {
        // The curve, when there is one, scales the starting intensity; otherwise it falls in a
        // straight line, so a shake of 0.8 is at 0.6 when p is 0.25. The floor of 0.001 keeps a
        // curve that touches zero or dips below it from ending the shake or triggering the
        // negative stop.
        shakeIntensity = shakeCurve ? shakeStartIntensity * shakeCurve->Evaluate(p)
                                    : shakeStartIntensity * (1.0f - engine::Mathf::Clamp01(p));
        // A shake ends only by its time running out.
        shakeIntensity = std::max(shakeIntensity, 0.001f);
    }
    engine::Transform* t = Transform();
    t->position(t->position() + shakePosition);
    t->localEulerAngles(t->localEulerAngles() + shakeRotation);
}

void MainCamera::UpdateCameraTransition() {
    if (!(transitionTimer > 0.0f)) return;
    transitionTimer -= engine::Time::deltaTime();
    if (transitionTimer > 0.0f) {
        // Reads the outgoing camera again each frame, so the blend starts from a view that is
        // still moving. Without this flag, oldCameraData stays as it was at the switch.
        if (retainPreviousSpeed && previousAttachedCamera) {
            oldCameraData = GameCameraData(previousAttachedCamera.get());
        }
        // The target is sampled afresh each frame, so the blend lands on a moving camera where it
        // is now. With a duration of 2 and 0.5 left on the timer, the progress passed on is 1 -
        // 0.25 = 0.75.
        const GameCameraData target(attachedCamera());
        const float w = QuelGame::Interpolate(1.0f - transitionTimer / transitionDuration,
                                              moveMethod, timeCurve ? &*timeCurve : nullptr);
        currentFrameCameraData =
            oldCameraData.CreateMix(target, w, moveMethod == MoveMethod::Curved);
        return;
    }
    // Over: this frame shows the last blend once more, the next copies the camera itself.
    mainCameraMode = MainCameraMode::NormalSnap;
    transitionDuration = 0.0f;
    transitionTimer = 0.0f;
}

// ---- Attachment ----

void MainCamera::SetGameCamera(_Camera* newCamera, float transitionTime, MoveMethod method,
                               const engine::AnimationCurve* curve, bool retainSpeed,
                               bool snapCamera) {
    if (!newCamera) return;
    _Camera* oldCamera = attachedCamera();
    // Raised before _attachedCamera changes, so listeners that query this camera still see the old
    // one. They get the requested time, even if leaving a 2.5D camera turns the switch into a cut
    // below.
    EventManager::Call_OnSwitchCamera(oldCamera, newCamera, transitionTime);
    auto* new25D = dynamic_cast<GameCamera25D*>(newCamera);
    if (dynamic_cast<GameCamera25D*>(oldCamera)) {
        // Leaving a 2.5D camera always cuts.
        if (!new25D) RemoveBackground();
        transitionTime = 0.0f;
    }

    previousAttachedCamera = oldCamera;
    // The blend starts from what was last shown, not from the old camera, so a switch made in the
    // middle of a transition does not jump. Before any view has been recorded, this camera's own
    // state is used.
    oldCameraData = currentFrameCameraData ? *currentFrameCameraData : GameCameraData(this);
    // Allowed only when the previous view was a plain copy. In the middle of a blend, re-reading
    // the previous camera would throw away the mixed view stored above.
    retainPreviousSpeed = mainCameraMode == MainCameraMode::NormalSnap ? retainSpeed : false;
    if (engine::Camera* own = Camera()) own->ResetProjectionMatrix();
    transitionFromCamera = (transitionTime > 0.0f && newCamera != oldCamera) ? oldCamera : nullptr;
    _attachedCamera = newCamera;

    // Runs after the new camera is attached, because UpdateLastGameplayCamera records whatever is
    // attached. Outside gameplay the decision waits one frame and then goes by the state in force
    // at that time.
    if (StateHandler* handler = KickStarter::stateHandler()) {
        if (handler->IsInGameplay()) {
            UpdateLastGameplayCamera();
        } else {
            StartRoutine(CheckGameStateNextFrame());
        }
    }
    engine::Camera* own = Camera();
    if (own) {
        if (const engine::Camera* lens = newCamera->Camera()) {
            // Clip planes are taken over at once, even for a timed transition; only the data
            // handled by CreateMix is blended.
            own->farClipPlane = lens->farClipPlane;
            own->nearClipPlane = lens->nearClipPlane;
        }
    }
    if (new25D) new25D->SetActiveBackground();
    if (own) {
        // The camera's own sorting applies only while the project-wide setting is Default; any
        // other global mode is left in charge.
        if (engine::GraphicsSettings::transparencySortMode() ==
            engine::TransparencySortMode::Default) {
            own->transparencySortMode = newCamera->TransparencySortMode();
        }
    }

    // A timed change ignores snapCamera and leaves the pose to the following late passes.
    if (transitionTime > 0.0f) {
        SmoothChange(transitionTime, method, curve);
        return;
    }
    // Moving the source camera first matters, because SnapToAttached copies its view immediately
    // and would otherwise show the place it is about to leave.
    if (snapCamera) newCamera->MoveCameraInstant();
    SnapToAttached();
}

void MainCamera::SmoothChange(float duration, MoveMethod method,
                              const engine::AnimationCurve* curve) {
    moveMethod = method;
    mainCameraMode = MainCameraMode::NormalTransition;
    // A running or pending crossfade would cover the blend or cut to its own camera later, so it
    // is dropped here.
    StopCrossfade();
    transitionDuration = duration;
    transitionTimer = duration;
    // The curve is copied, so the caller's pointer need not outlive this call. For every other
    // method it is ignored and an older curve is cleared.
    if (method == MoveMethod::CustomCurve && curve) {
        timeCurve = *curve;
    } else {
        timeCurve.reset();
    }
}

void MainCamera::SnapToAttached() {
    _Camera* attached = attachedCamera();
    // Without an attached camera or a lens on it, nothing changes, including any transition in
    // progress.
    if (!attached || !attached->Camera()) return;
    transitionFromCamera = nullptr;
    mainCameraMode = MainCameraMode::NormalSnap;
    transitionDuration = 0.0f;
    transitionTimer = 0.0f;
    currentFrameCameraData = GameCameraData(attached);
    ApplyCameraData(*currentFrameCameraData);
    if (_Camera* previous = previousAttachedCamera.get()) {
        const engine::Transform* a = previous->CameraTransform();
        const engine::Transform* b = attached->CameraTransform();
        // A cut to a turned view keeps direct movement heading where it was going.
        PlayerInput* input = KickStarter::playerInput();
        // For unit quaternions the dot product is the cosine of half the angle between them: a 90
        // degree turn gives about 0.707, and the threshold lets through roughly 0.16 degrees as
        // unchanged.
        if (input && a && b && !(glm::dot(a->rotation(), b->rotation()) > 0.999999f))
            input->BeginCameraLockSnap();
    }
}

void MainCamera::ResetMoving() {
    // Ends a blend without moving the camera now; the next late pass copies the attached camera
    // directly.
    mainCameraMode = MainCameraMode::NormalSnap;
    transitionDuration = 0.0f;
    transitionTimer = 0.0f;
}

// transitionFromCamera is not cleared when a blend runs out or ResetMoving ends it, so the mode
// check hides the leftover reference.
_Camera* MainCamera::GetTransitionFromCamera() const {
    return mainCameraMode == MainCameraMode::NormalTransition ? transitionFromCamera.get()
                                                              : nullptr;
}

void MainCamera::Crossfade(float duration, _Camera* cameraToChangeTo,
                           const engine::AnimationCurve* curve) {
    StopCrossfade();
    std::optional<engine::AnimationCurve> kept;
    // The routine resumes after this call has returned, so it needs its own copy of the curve.
    if (curve) kept = *curve;
    crossfadeRoutine = StartRoutine(
        StartCrossfade(duration, engine::Ref<_Camera>(cameraToChangeTo), std::move(kept)));
}

engine::Routine MainCamera::StartCrossfade(float duration, engine::Ref<_Camera> camera,
                                           std::optional<engine::AnimationCurve> curve) {
    // The grab must hold the finished image of this frame.
    co_await engine::WaitForEndOfFrame{};
    TakeScreenGrab(crossfadeTexture, "CrossfadeTexture");
    mainCameraMode = MainCameraMode::NormalSnap;
    transitionDuration = 0.0f;
    transitionTimer = 0.0f;
    isCrossfading = true;
    // The zero time keeps this on the cut path. A timed change would go through SmoothChange and
    // StopCrossfade, which would stop this routine and free the grab just taken.
    SetGameCamera(camera.get(), 0.0f, MoveMethod::Linear, nullptr, false, true);
    FadeOut(0.0f, true, CameraFadePauseBehaviour::Cancel, nullptr);
    FadeIn(duration, true, CameraFadePauseBehaviour::Cancel, curve ? &*curve : nullptr);
    // The routine is finished, but isCrossfading stays set, so StopCrossfade can still cancel the
    // visible fade without trying to stop an ended routine.
    crossfadeRoutine = 0;
}

// Handles both stages: a routine still waiting for its grab is stopped, and a fade already showing
// is cleared by setting alpha to zero. With neither, it changes nothing visible.
void MainCamera::StopCrossfade() {
    if (crossfadeRoutine != 0) {
        StopRoutine(crossfadeRoutine);
        crossfadeRoutine = 0;
    }
    if (isCrossfading) {
        isCrossfading = false;
        alpha = 0.0f;
    }
    crossfadeTexture.reset();
}

void MainCamera::SetFirstPerson() {
    Player* player = KickStarter::player();
    if (!player) {
        QVDebug::LogWarning("Cannot set first-person camera because no Player can be found!");
        return;
    }
    if (engine::Transform* fp = player->FirstPersonCamera()) {
        if (_Camera* camera = fp->gameObject()->GetComponent<_Camera>()) {
            SetGameCamera(camera, 0.0f, MoveMethod::Linear, nullptr, false, true);
        }
    }
    UpdateLastGameplayCamera();
}

void MainCamera::UpdateLastGameplayCamera() {
    _Camera* attached = attachedCamera();
    if (!attached) return;
    // Shifts the history only when the camera really changes. Recording A, B, B leaves B as the
    // last and A as the one before; an unconditional shift would lose A.
    if (lastNavCamera.get() != attached) lastNavCamera2 = lastNavCamera;
    lastNavCamera = attached;
}

_Camera* MainCamera::GetLastGameplayCamera() {
    if (!lastNavCamera) {
        QVDebug::LogWarning("Could not get the last gameplay camera - was it previously set?");
        return nullptr;
    }
    // Going back to the camera already in view would be pointless, so the older entry is returned
    // then. With history A, B: while B is attached the result is A, while some other camera is
    // attached it is B.
    if (lastNavCamera2 && lastNavCamera.get() == attachedCamera()) return lastNavCamera2.get();
    return lastNavCamera.get();
}

void MainCamera::OnEnterGameState(GameState state) {
    SettingsManager* settings = KickStarter::settingsManager();
    const bool conversationGameplay = settings && settings->allowGameplayDuringConversations;
    if (state == GameState::Normal || (state == GameState::DialogOptions && conversationGameplay)) {
        UpdateLastGameplayCamera();
    }
    // This follows the recording above, so in first person the camera attached on entry joins the
    // history before SetFirstPerson replaces it.
    if (settings && settings->movementMethod == MovementMethod::FirstPerson) {
        if (state == GameState::Normal ||
            (state == GameState::DialogOptions && settings->useFPCamDuringConversations)) {
            SetFirstPerson();
        }
    }
}

engine::Routine MainCamera::CheckGameStateNextFrame() {
    co_await engine::WaitForNextFrame{};
    if (const StateHandler* handler = KickStarter::stateHandler())
        OnEnterGameState(handler->gameState());
}

// ---- Applying a view ----

void MainCamera::ApplyCameraData(const GameCameraData& data) {
    engine::Camera* own = Camera();
    if (data.is2D) {
        // Stored before the projection is built, since SetVanishingPoint below reads the member.
        // The field of view and orthographic size are also written to the lens before that call,
        // which receives the lens itself.
        perspectiveOffset = data.perspectiveOffset;
        if (own) own->ResetProjectionMatrix();
    }
    engine::Transform* t = Transform();
    t->position(data.position);
    t->rotation(data.rotation);
    focalDistance = data.focalDistance;
    if (!own) return;
    own->orthographic = data.isOrthographic;
    own->fieldOfView = data.fieldOfView;
    own->orthographicSize = data.orthographicSize;
    if (data.is2D && !data.isOrthographic) {
        own->projectionMatrix(QuelGame::SetVanishingPoint(own, perspectiveOffset));
    }
    own->usePhysicalProperties = data.usePhysicalProperties;
    own->sensorSize = data.sensorSize;
    own->lensShift = data.lensShift;
}

void MainCamera::ApplyCameraData(const GameCameraData& from, const GameCameraData& to, float weight,
                                 MoveMethod method, const engine::AnimationCurve* curve) {
    // The weight is shaped by the method or curve first, then used as the mix factor.
    ApplyCameraData(from.CreateMix(to, QuelGame::Interpolate(weight, method, curve),
                                   method == MoveMethod::Curved));
}

void MainCamera::ApplyCameraData(_Camera* from, _Camera* to, float weight, MoveMethod method,
                                 const engine::AnimationCurve* curve) {
    // With only one camera given, its view is applied whole and the weight is ignored; with
    // neither, the current view stays.
    if (from && to) {
        ApplyCameraData(GameCameraData(from), GameCameraData(to), weight, method, curve);
    } else if (from || to) {
        ApplyCameraData(GameCameraData(from ? from : to));
    }
}

void MainCamera::ResetProjection() {
    perspectiveOffset = {0.0f, 0.0f};
    if (engine::Camera* own = Camera()) {
        own->projectionMatrix(QuelGame::SetVanishingPoint(own, perspectiveOffset));
        own->ResetProjectionMatrix();
    }
}

// ---- Shaking ----

void MainCamera::Shake(float intensity, float duration, CameraShakeEffect effect,
                       const engine::AnimationCurve* decayCurve) {
    if (decayCurve) {
        shakeCurve = *decayCurve;
    } else {
        shakeCurve.reset();
    }
    // Clears what an earlier shake left behind. ShakeStep adds both offsets whatever the effect,
    // so an old rotation would otherwise stay in a shake that only translates.
    shakePosition = engine::Vector3(0.0f);
    shakeRotation = engine::Vector3(0.0f);
    shakeEffect = effect;
    shakeDuration = duration;
    shakeStartTime = engine::Time::time();
    shakeStartIntensity = intensity;
    shakeIntensity = intensity;
    EventManager::Call_OnShakeCamera(intensity, duration);
}

void MainCamera::StopShaking() {
    shakeIntensity = 0.0f;
    shakePosition = engine::Vector3(0.0f);
    shakeRotation = engine::Vector3(0.0f);
    // The zeros tell listeners that the shake was stopped.
    EventManager::Call_OnShakeCamera(0.0f, 0.0f);
}

// ---- Timeline override ----

void MainCamera::SetTimelineOverride(_Camera* cameraA, _Camera* cameraB, float weight,
                                     float intensity) {
    // Guarantees a base view, because the branch for a missing first camera dereferences it.
    if (!currentFrameCameraData) currentFrameCameraData = GameCameraData(this);
    // The cameras are brought to their places only on the call that begins an override; later
    // calls take them as they stand.
    if (!timelineOverride) {
        if (cameraA) cameraA->MoveCameraInstant();
        if (cameraB) cameraB->MoveCameraInstant();
    }
    timelineOverride = true;
    if (intensity > 0.0f) {
        shakeEffect = CameraShakeEffect::TranslateAndRotate;
        shakeIntensity = intensity * 0.2f;
    } else {
        shakeIntensity = 0.0f;
    }
    shakeCurve.reset();
    // Two null cameras end the override, and the next late pass applies the attached camera's view
    // again.
    if (!cameraA && !cameraB) {
        timelineOverride = false;
        shakeIntensity = 0.0f;
        return;
    }
    // With only the second camera, the mix runs from the normal gameplay view to it, which eases
    // into a timeline shot. With only the first, the call below shows that camera unblended.
    if (!cameraA) {
        ApplyCameraData(currentFrameCameraData->CreateMix(GameCameraData(cameraB), weight));
        return;
    }
    ApplyCameraData(cameraA, cameraB, weight, MoveMethod::Linear, nullptr);
}

void MainCamera::ReleaseTimelineOverride() {
    timelineOverride = false;
    shakeIntensity = 0.0f;
}

// ---- Queries ----

engine::Camera* MainCamera::Camera() {
    if (ownCamera) return ownCamera.get();
    engine::Camera* found = GetComponent<engine::Camera>();
    if (!found) found = gameObject()->GetComponentInChildren<engine::Camera>(true);
    // A failed search is not cached, so a component added later is found, and the error is logged
    // again on each call until then.
    if (!found) {
        QVDebug::LogError("The MainCamera script requires a Camera component.", this);
        return nullptr;
    }
    ownCamera = found;
    return found;
}

engine::Transform* MainCamera::Transform() {
    if (!_transform) _transform = transform();
    return _transform.get();
}

bool MainCamera::IsOrthographic() {
    engine::Camera* own = Camera();
    return own && own->orthographic;
}

namespace {

// The transform whose axes give the game's forward and right directions.
engine::Transform* DirectionTransform() {
    if (MainCamera* mainCamera = KickStarter::mainCamera()) {
        // The engine camera may sit on a child object with a rotation of its own, so this setting
        // can give other directions than the component's transform, which is also the fallback
        // when no engine camera is found.
        if (mainCamera->forwardDirection == MainCameraForwardDirection::CameraComponent) {
            if (engine::Camera* own = mainCamera->Camera()) return own->transform();
        }
        return mainCamera->Transform();
    }
    engine::Camera* main = engine::Camera::main();
    return main ? main->transform() : nullptr;
}

}  // namespace

engine::Vector3 MainCamera::ForwardVector() {
    const engine::Transform* t = DirectionTransform();
    engine::Vector3 forward = t ? t->forward() : engine::Vector3(0, 0, 1);
    // Flattened but not normalised: a camera pitched 60 degrees down gives a vector of length 0.5.
    // Callers that need a pure direction must normalise it, and a view straight down gives almost
    // zero.
    forward.y = 0.0f;
    return forward;
}

engine::Vector3 MainCamera::RightVector() {
    const engine::Transform* t = DirectionTransform();
    return t ? t->right() : engine::Vector3(1, 0, 0);
}

engine::Vector3 MainCamera::PositionRelativeToCamera(const engine::Vector3& v) {
    // x runs along the view and z to its right, while y is ignored: (2, 0, 3) becomes two forward
    // vectors plus three right vectors. The result is an offset, without the camera's position.
    return v.x * ForwardVector() + v.z * RightVector();
}

void MainCamera::Enable() {
    if (engine::Camera* own = Camera()) own->enabled(true);
    // The listener is switched together with the lens, so a disabled camera does not keep hearing
    // the scene.
    SetAudioState(true);
}

void MainCamera::Disable() {
    if (engine::Camera* own = Camera()) own->enabled(false);
    SetAudioState(false);
}

void MainCamera::SetAudioState(bool state) {
    if (engine::AudioListener* listener = AudioListener()) listener->enabled(state);
}

engine::AudioListener* MainCamera::AudioListener() {
    if (_audioListener) return _audioListener.get();
    engine::AudioListener* found = GetComponent<engine::AudioListener>();
    if (!found) {
        if (engine::Camera* own = Camera()) found = own->GetComponent<engine::AudioListener>();
    }
    if (!found) {
        QVDebug::LogWarning("No AudioListener found on the MainCamera.", this);
        return nullptr;
    }
    _audioListener = found;
    return found;
}

bool MainCamera::IsEnabled() {
    engine::Camera* own = Camera();
    return own && own->enabled();
}

void MainCamera::SetCameraTag(const std::string& tag) {
    if (engine::Camera* own = Camera()) own->gameObject()->tag = tag;
}

namespace {

void HideBackgroundLayer(engine::Camera& camera) {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!settings) return;
    const int layer = engine::LayerMask::NameToLayer(settings->backgroundImageLayer);
    // Clears one bit and leaves the other layers alone: layer 8 removes 256 from the mask. The
    // check matters because an unknown layer name gives a negative number, which cannot be used as
    // a shift.
    if (layer >= 0) camera.cullingMask &= ~(1 << layer);
}

}  // namespace

void MainCamera::PrepareForBackground() {
    engine::Camera* own = Camera();
    if (!own) return;
    // Clearing only depth keeps the colours already on screen, so a background drawn earlier stays
    // visible behind this camera's picture.
    own->clearFlags = engine::CameraClearFlags::Depth;
    HideBackgroundLayer(*own);
}

void MainCamera::RemoveBackground() {
    engine::Camera* own = Camera();
    if (!own) return;
    // With no background underneath, the camera must fill the empty pixels itself. The background
    // layer stays hidden in this state too.
    own->clearFlags = engine::CameraClearFlags::Skybox;
    HideBackgroundLayer(*own);
}

void MainCamera::DrawStatus() {
    // The first matching state wins: disabled, then timeline, then the attached camera. An enabled
    // camera with none of these draws nothing.
    if (!IsEnabled()) {
        engine::GUILayout::Label("MainCamera: Disabled");
    } else if (timelineOverride) {
        engine::GUILayout::Label("Current camera: Set by Timeline");
    } else if (_Camera* attached = attachedCamera()) {
        engine::GUILayout::Button("Current camera: " + attached->gameObject()->name);
    }
}

}  // namespace QV
