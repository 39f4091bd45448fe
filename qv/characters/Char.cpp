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
#include "qv/core/SettingsManager.h"
#include "qv/core/StateHandler.h"
#include "qv/save/Options.h"
#include "qv/sceneobjects/Shapeable.h"
#include "qv/scenes/SceneSettings.h"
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

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr Vector3 kForward{0.0f, 0.0f, 1.0f};
constexpr Vector3 kRight{1.0f, 0.0f, 0.0f};

bool IsZero(const Vector3& v) {
    return v == Vector3(0.0f);
}
bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
float SqrDistance(const Vector3& a, const Vector3& b) {
    return VectorMath::SqrMagnitude(a - b);
}

}  // namespace

Char::Char() = default;
Char::~Char() = default;

// ---- Engine callbacks ----

void Char::Awake() {
    _Awake();
}

bool Char::IsActivePlayer() const {
    return IsPlayer() && static_cast<const Char*>(KickStarter::player()) == this;
}

void Char::OnEnable() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Register(this);
    startSpeechConnection_ = EventManager::OnStartSpeech_Alt.Subscribe([this](Speech* speech) {
        if (speech && speech->GetSpeakingCharacter() == this) activeSpeech = speech;
    });
    stopSpeechConnection_ = EventManager::OnStopSpeech_Alt.Subscribe([this](Speech* speech) {
        if (speech && (speech == activeSpeech || speech->GetSpeakingCharacter() == this)) {
            activeSpeech = nullptr;
        }
    });
    turnOffConnection_ =
        EventManager::OnManuallyTurnQVOff.Subscribe([this] { OnManuallyTurnOff(); });
    languageConnection_ =
        EventManager::OnChangeLanguage.Subscribe([this](int language) { UpdateLabel(language); });
}

void Char::Start() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Register(this);
}

void Char::OnDisable() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Unregister(this);
    startSpeechConnection_.Disconnect();
    stopSpeechConnection_.Disconnect();
    activeSpeech = nullptr;
    turnOffConnection_.Disconnect();
    languageConnection_.Disconnect();
    ikConnection_.Disconnect();
    ikAnimator_ = nullptr;
}

void Char::OnManuallyTurnOff() {
    EndPath();
}

// ---- Virtual operations ----

std::string Char::GetTranslatableString(int) const {
    return speechLabel;
}
int Char::GetTranslationID(int) const {
    return lineID;
}
bool Char::IsPlayer() const {
    return false;
}
bool Char::IsCapableOfJumping() const {
    return false;
}
void Char::_Update() {
    BaseUpdate();
}
void Char::StopTankTurning() {}
void Char::EndPath() {
    EndPath(nullptr, true);
}
bool Char::CanBeDirectControlled() const {
    return false;
}
float Char::GetTurnFloat() const {
    return turnFloat;
}

void Char::_Awake() {
    // The rotation the body starts with (kept aside too, for a body that cannot rotate).
    TransformRotation(Transform()->rotation());
    newRotation = TransformRotation();
    exactDestination = defaultExactDestination;
    FindWallRayShape();
    FindOwnPathAndScale();
    SetUpAnimation();
    FindSpriteChild();
    SetUpRigidbodies();
    PhysicsUpdate();  // gravity
    FindColliders();
    AssignMixerGroups();
    displayLineID = lineID;
    ShowStartingPose();
}

// The controller, and the wall ray's offsets from the first shape found.
void Char::FindWallRayShape() {
    _characterController = GetComponent<engine::CharacterController>();
    if (auto* controller = _characterController.get()) {
        wallRayOrigin = controller->center;
        wallRayForward = controller->radius;
    } else if (auto* capsule = GetComponent<engine::CapsuleCollider>()) {
        wallRayOrigin = capsule->center;
        wallRayForward = capsule->radius;
    } else if (auto* circle = GetComponent<engine::CircleCollider2D>()) {
        wallRayOrigin = Vector3(circle->offset, 0.0f);
        wallRayForward = circle->radius;
    } else if (auto* box = GetComponent<engine::BoxCollider2D>()) {
        // The box's bounds lie in world space: only its offset is relative to the character.
        wallRayOrigin = Vector3(box->offset, 0.0f);
        wallRayForward = box->bounds().size().x / 2.0f;
    }
}

// The character's own path object, and the scale it starts with.
void Char::FindOwnPathAndScale() {
    ownPath = GetComponent<Paths>();
    if (!ownPath) ownPath = gameObject()->AddComponent<Paths>();
    if (FollowSortingMap* follower = GetComponentInChildren<FollowSortingMap>(true)) {
        follower->transform()->localScale(Vector3(1.0f));
    }
    originalScale = Transform()->localScale();
    charState = CharState::Idle;
}

// Blend shapes, lip-sync texture, voice; the animation engine, animator and clips.
void Char::SetUpAnimation() {
    shapeable = GetShapeable();
    lipSyncTexture = GetComponentInChildren<LipSyncTexture>(true);
    if (!speechSound) speechSound = GetComponent<Sound>();
    ResetAnimationEngine();
    ResetBaseClips();
    ResetAnimator();
    GetAnimator();
    GetAnimation();
    if (!(animEngine && animEngine->isSpriteBased && GetRootMotionType() == RootMotionType::None)) {
        antiGlideMode = false;
    }
}

void Char::FindSpriteChild() {
    if (engine::Transform* child = spriteChild.get()) {
        spriteRenderer = child->gameObject()->GetComponent<engine::SpriteRenderer>();
        const Vector3 local = child->localPosition();
        if (child != Transform() && (local.x != 0.0f || local.y != 0.0f)) {
            QVDebug::LogWarning("The sprite child of '" + gameObject()->name +
                                    "' is not positioned at (0,0,0) - is this correct?",
                                gameObject());
        }
        followSortingMap = child->gameObject()->GetComponent<FollowSortingMap>();
    }
    if (!followSortingMap) followSortingMap = GetComponentInChildren<FollowSortingMap>(true);
}

void Char::SetUpRigidbodies() {
    _rigidbody = GetComponent<engine::Rigidbody>();
    if (!_rigidbody) _rigidbody2D = GetComponent<engine::Rigidbody2D>();
    if (engine::Rigidbody2D* body = _rigidbody2D.get()) {
        originalGravityScale = body->gravityScale > 0.0f ? body->gravityScale : 1.0f;
        const bool sprites = animEngine && animEngine->isSpriteBased;
        if (SceneSettings::CameraPerspective() == CameraPerspective::TwoD) {
            if (antiGlideMode) {
                body->isKinematic(true);
                _rigidbody2D = nullptr;
                QVDebug::LogWarning("The 2D Rigidbody of " + gameObject()->name +
                                        " has been disabled because it conflicts with the 'Only "
                                        "move when sprite changes' feature.",
                                    gameObject());
            }
        } else if (sprites) {
            QVDebug::LogWarning(
                "The sprite-based character " + gameObject()->name +
                    " is moved in 3D, so it must not have a 2D Rigidbody on its base.",
                gameObject());
        }
    }
}

void Char::FindColliders() {
    _collider = GetComponent<engine::Collider>();
    _capsuleCollider = dynamic_cast<engine::CapsuleCollider*>(_collider.get());
    std::vector<engine::CapsuleCollider*> capsules;
    gameObject()->GetComponentsInChildren<engine::CapsuleCollider>(capsules, true);
    capsuleColliders.assign(capsules.begin(), capsules.end());
}

void Char::AssignMixerGroups() {
    if (!speechAudioSource) speechAudioSource = GetComponent<engine::AudioSource>();
    if (!audioSource && soundChild) audioSource = soundChild->GetComponent<engine::AudioSource>();
    QuelGame::AssignMixerGroup(speechAudioSource.get(), SoundType::Speech);
    QuelGame::AssignMixerGroup(audioSource.get(), SoundType::SFX);
}

// The idle clip, or the sprite child's first frame; then the scale and the idle pose.
void Char::ShowStartingPose() {
    if (engine::Animation* clips = GetAnimation()) {
        if (engine::AnimationClip* idle = idleAnim.get()) {
            QuelGame::PlayAnimClip(clips, QuelGame::GetAnimLayerInt(AnimLayer::Base), idle,
                                   engine::AnimationBlendMode::Blend, engine::WrapMode::Loop, 0.0f);
        }
    } else if (spriteChild) {
        InitSpriteChild();
    }
    UpdateScale();
    if (animEngine) {
        animEngine->TurnHead(Vector2(0.0f));
        animEngine->PlayIdle();
    }
    prevHeight = GetUpAmount(Transform()->position());
}

// ---- Derived values ----

engine::Transform* Char::Transform() const {
    if (!_transform) const_cast<Char*>(this)->_transform = transform();
    return _transform.get();
}

bool Char::CanPhysicallyRotate() const {
    if (animEngine && animEngine->isSpriteBased && !turn2DCharactersIn3DSpace &&
        motionControl != MotionControl::Manual) {
        return false;
    }
    return true;
}

Quaternion Char::TransformRotation() const {
    return CanPhysicallyRotate() ? Transform()->rotation() : actualRotation;
}

void Char::TransformRotation(const Quaternion& value) {
    if (CanPhysicallyRotate()) Transform()->rotation(value);
    actualRotation = value;
    actualForward = value * kForward;
    actualRight = value * kRight;
}

Vector3 Char::TransformForward() const {
    return CanPhysicallyRotate() ? Transform()->forward() : actualForward;
}

Vector3 Char::TransformRight() const {
    return CanPhysicallyRotate() ? Transform()->right() : actualRight;
}

Vector3 Char::Flatten3D(const Vector3& v) const {
    return VectorMath::ProjectOnPlane(v, upDirection);
}

Vector3 Char::GetSmartPosition(const Vector3& point) const {
    if (SceneSettings::IsNative2D()) return point;
    return Flatten3D(point) + upDirection * glm::dot(Transform()->position(), upDirection);
}

float Char::GetVerticalReductionFactor() const {
    if (!affectedByVerticalReduction) return 1.0f;
    if (const SceneSettings* scene = KickStarter::sceneSettings())
        return scene->GetVerticalReductionFactor();
    const SettingsManager* settings = KickStarter::settingsManager();
    return settings ? settings->verticalReductionFactor : 1.0f;
}

RootMotionType Char::GetRootMotionType() const {
    const engine::Animator* animator = const_cast<Char*>(this)->GetAnimator();
    if (!animator || !animator->applyRootMotion || !animator->hasController() ||
        !animator->enabled()) {
        return RootMotionType::None;
    }
    return animEngine && animEngine->isSpriteBased ? RootMotionType::TwoD : RootMotionType::ThreeD;
}

float Char::GetScriptTurningFactor() const {
    return GetRootMotionType() != RootMotionType::None ? 1.0f - rootTurningFactor : 1.0f;
}

float Char::GetDeceleration() const {
    return deceleration > 0.0f ? deceleration : acceleration;
}

Quaternion Char::GetTargetRotation() const {
    return QuaternionMath::LookRotation(lookDirection, upDirection);
}

bool Char::IsTurning(float angleThreshold) const {
    if (IsZero(lookDirection)) return false;
    return QuaternionMath::Angle(GetTargetRotation(), TransformRotation()) >= angleThreshold;
}

bool Char::IsMovingAlongPath() const {
    return activePath && !pausePath;
}

float Char::RunFactor() const {
    return walkSpeedScale > 0.0f ? runSpeedScale / walkSpeedScale : 1.0f;
}

float Char::GetTargetSpeed() const {
    if (animatorIsOnRoot && _animator) return isRunning ? runSpeedScale : walkSpeedScale;
    if (activeCharacterAnimationShot) return isRunning ? RunFactor() : 1.0f;
    const float length = glm::length(moveDirection);
    return isRunning ? length * RunFactor() : length;
}

float Char::GetMoveSpeed(bool reduceNonFacing) {
    if (isExactLerping && charState == CharState::Decelerate) return 0.0f;
    if (isReversing) return -moveSpeed * reverseSpeedFactor;
    const float facing = reduceNonFacing
                             ? (nonFacingFactor = nonFacingFactorLerp.Update(
                                    nonFacingFactor, GetNonFacingReductionFactor(), 10.0f))
                             : 1.0f;
    return moveSpeed * facing * (doWallReduction ? wallReductionFactor : 1.0f);
}

float Char::GetNonFacingReductionFactor() const {
    if (!activePath) return 1.0f;
    const Vector3 target = GetTargetPosition();
    const Vector3 position = Transform()->position();
    Vector3 direction;
    if (SceneSettings::IsNative2D()) {
        const Vector3 d = target - position;
        direction = Vector3(d.x, 0.0f, d.y);
    } else {
        direction = GetSmartPosition(target) - position;
    }
    const float dot = glm::dot(TransformForward(), VectorMath::Normalized(direction));
    return std::min(dot * dot, 1.0f);
}

float Char::GetUpAmount(const Vector3& v) const {
    return glm::dot(v, upDirection);
}

void Char::CalcHeightChange() {
    const float h = GetUpAmount(Transform()->position());
    heightChange = h - prevHeight;
    prevHeight = h;
}

float Char::PathfindUpdateFrequency() const {
    if (pathfindUpdateFrequency >= 0.0f) return pathfindUpdateFrequency;
    const SettingsManager* settings = KickStarter::settingsManager();
    return settings ? settings->pathfindUpdateFrequency : 0.0f;
}

// ---- Animation engine ----

void Char::ResetAnimationEngine() {
    std::string className = "AnimEngine_" + std::string(engine::EnumName(animationEngine));
    if (animationEngine == AnimationEngine::Custom && !customAnimationClass.empty()) {
        className = customAnimationClass;
    }
    if (animEngine && animEngine->ClassName() == className) return;
    animEngine = AnimEngine::Create(className);
    if (animEngine) animEngine->Declare(this);
}

AnimEngine* Char::GetAnimEngine() {
    if (!animEngine) ResetAnimationEngine();
    return animEngine.get();
}

void Char::SetAnimEngine(AnimationEngine animationEngineType, const std::string& customClassName) {
    animationEngine = animationEngineType;
    if (animationEngineType == AnimationEngine::Custom) customAnimationClass = customClassName;
    ResetAnimationEngine();
}

engine::Animator* Char::GetAnimator() {
    // Looked for once: the frame asks for it many times, and most characters have none.
    if (_animator || animatorLooked_) return _animator.get();
    animatorLooked_ = true;
    engine::Animator* found = nullptr;
    if (spriteChild) found = spriteChild->gameObject()->GetComponent<engine::Animator>();
    if (!found && customAnimator) {
        found = customAnimator.get();
        animatorIsOnRoot = found->gameObject() == gameObject();
    }
    if (!found) {
        found = GetComponent<engine::Animator>();
        if (found) animatorIsOnRoot = true;
    }
    _animator = found;
    return found;
}

void Char::ResetAnimator() {
    _animator = nullptr;
    animatorLooked_ = false;
}

// ---- The frame ----

void Char::BaseUpdate() {
    CalculateHeadTurn();
    UpdateWallReductionFactor();
    CalcHeightChange();
    if (spriteChild) PrepareSpriteChild(SceneSettings::IsTopDown(), SceneSettings::IsNative2D());
    AnimUpdate();
    SpeedUpdate();
    PathUpdate();
    PhysicsUpdate();
    if (!antiGlideMode) MoveUpdate();
}

void Char::_LateUpdate() {
    const bool topDown = SceneSettings::IsTopDown();
    const bool native2D = SceneSettings::IsNative2D();
    if (antiGlideMode) {
        MoveUpdate();
        if (spriteChild) PrepareSpriteChild(topDown, native2D);
    }
    if (spriteChild) UpdateSpriteChild(topDown, native2D);
    UpdateScale();
}

void Char::_FixedUpdate() {
    MoveRigidbody();
    DoTurn(true);
}

// ---- Speed ----

void Char::SpeedUpdate() {
    if (activeCharacterAnimationShot) {
        moveSpeed = moveSpeedLerp.Update(moveSpeed, GetTargetSpeed(), acceleration);
        return;
    }
    switch (charState) {
        case CharState::Idle:
            if (moveSpeed > 0.0f) {
                lastDist = kInfinity;
                moveSpeed = 0.0f;
            }
            isExactLerping = false;
            break;
        case CharState::Move:
            lastDist = kInfinity;
            Accelerate();
            break;
        case CharState::Custom:
        case CharState::Decelerate:
            Decelerate();
            break;
    }
}

void Char::Accelerate() {
    if (AccurateDestination() && WillStopAtNextNode()) {
        AccurateAcc(GetTargetSpeed(), false);
    } else {
        EaseSpeedTo(GetTargetSpeed());
    }
}

void Char::EaseSpeedTo(float targetSpeed) {
    moveSpeed = moveSpeedLerp.Update(moveSpeed, targetSpeed, acceleration);
}

void Char::Decelerate() {
    if (animEngine && animEngine->turningStyle == TurningStyle::Linear) {
        moveSpeed = moveSpeedLerp.Update(moveSpeed, 0.0f, GetDeceleration() * 3.0f);
    } else if (AccurateDestination() && !CanBeDirectControlled() &&
               charState == CharState::Decelerate) {
        AccurateAcc(moveSpeed, true);
    } else {
        exactDestination = defaultExactDestination;
        moveSpeed = moveSpeedLerp.Update(moveSpeed, 0.0f, GetDeceleration());
    }
    if (moveSpeed <= 0.0f) {
        moveSpeed = 0.0f;
        if (charState != CharState::Custom) charState = CharState::Idle;
    }
}

bool Char::AccurateDestination() const {
    if (retroPathfinding || motionControl != MotionControl::Automatic) return false;
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!settings || !settings->experimentalAccuracy || settings->destinationAccuracy < 1.0f)
        return false;
    if (IsPlayer() && settings->movementMethod == MovementMethod::StraightToCursor) return false;
    return SqrDistance(exactDestination, defaultExactDestination) >= 1e-10f;
}

void Char::AccurateAcc(float speed, bool canStop) {
    if (IsTurningBeforeWalking()) return;
    const float runFactor = isRunning ? RunFactor() : 1.0f;
    const float dec = GetDeceleration();
    const Vector3 destination = GetSmartPosition(exactDestination);
    const float dist = glm::length(destination - Transform()->position());
    if (dist == 0.0f && canStop) {
        charState = CharState::Idle;
        Transform()->position(destination);
        moveSpeed = 0.0f;
        isExactLerping = false;
        exactDestination = defaultExactDestination;
        return;
    }
    const float threshold = dec > 0.0f ? runFactor * 3.0f / dec : 0.0f;
    if (canStop && (dist < threshold * 0.25f || dist > lastDist)) {
        isExactLerping = true;
        Transform()->position(exactPositionLerp.Update(Transform()->position(), destination, dec));
    } else {
        isExactLerping = false;
    }
    if (dist < lastDist) {
        float factor = 1.0f;
        if (dist < threshold) {
            factor = dist / threshold;
            isRunning = false;
        }
        moveSpeed = moveSpeedLerp.Update(moveSpeed, factor * speed, canStop ? dec : acceleration);
    }
    if (canStop) {
        moveDirection = destination - Transform()->position();
        lastDist = dist;
    }
}

void Char::Halt(bool stopTurning) {
    if (activePath && activePath != ownPath) SetLastPath(activePath.get(), targetNode, prevNode);
    activePath = nullptr;
    targetNode = 0;
    moveSpeed = 0.0f;
    if (stopTurning) StopTurning();
    exactDestination = defaultExactDestination;
    if (charState == CharState::Move || charState == CharState::Decelerate)
        charState = CharState::Idle;
}

void Char::StartDecelerating() {
    if (retroPathfinding) {
        moveSpeed = 0.0f;
        exactDestination = defaultExactDestination;
        if (charState == CharState::Move || charState == CharState::Decelerate)
            charState = CharState::Idle;
    } else if (charState == CharState::Move) {
        charState = CharState::Decelerate;
    }
}

// ---- Path following ----

void Char::MoveToPoint(const Vector3& point, bool run, bool usePathfinding) {
    MoveToPoint(point, run, usePathfinding, false);
}

void Char::MoveToPoint(const Vector3& point, bool run, bool usePathfinding, bool keepPath) {
    if (!Finite(point)) {
        QVDebug::LogWarning(
            "Cannot move " + gameObject()->name + " to a point that is not a number.",
            gameObject());
        return;
    }
    NavigationManager* manager = KickStarter::navigationManager();
    if (manager && usePathfinding) {
        std::vector<Vector3> points =
            manager->navigationEngine
                ? manager->navigationEngine->GetPointsArray(Transform()->position(), point, this)
                : std::vector<Vector3>{point};
        // Somewhere unreachable: stand still rather than walk on to the old destination; a
        // recalculation keeps the route it has.
        if (points.empty() && !keepPath) {
            EndPath();
            return;
        }
        MoveAlongPoints(points, run, true);
        return;
    }
    MoveAlongPoints({point}, run, false);
}

void Char::MoveAlongPoints(const std::vector<Vector3>& pointData, bool run, bool allowPathfinding) {
    if (pointData.empty()) return;
    if (!ownPath) {
        QVDebug::LogWarning(gameObject()->name + " cannot pathfind without a Paths component",
                            gameObject());
        return;
    }
    for (const Vector3& p : pointData) {
        if (!Finite(p)) {
            QVDebug::LogWarning(
                "Cannot move " + gameObject()->name + " along a point that is not a number.",
                gameObject());
            return;
        }
    }
    ownPath->BuildNavPath(pointData);
    // A route to where the character stands leaves nothing to walk; an own route it was
    // walking now names no node, so it ends.
    if (ownPath->nodes.size() == 1 &&
        SqrDistance(ownPath->nodes[0], Transform()->position()) < 1e-10f) {
        if (activePath == ownPath) EndPath();
        return;
    }
    SetPath(ownPath.get(), run ? PathSpeed::Run : PathSpeed::Walk);
    pathfindUpdateTime = allowPathfinding ? std::max(0.0f, PathfindUpdateFrequency()) : -1.0f;
}

void Char::SetPath(Paths* path, PathSpeed speed) {
    if (!path) return;
    if (path->nodes.size() == 1 && SqrDistance(path->nodes[0], Transform()->position()) < 1e-10f)
        return;
    SetPath(path, speed, path == ownPath.get() ? 1 : 0, 0);
}

void Char::SetPath(Paths* path) {
    if (!path) return;
    int first = path == ownPath.get() ? 1 : 0;
    if (path->pathType == QV_PathType::ReverseOnly)
        first = static_cast<int>(path->nodes.size()) - 1;
    if (path->nodes.empty()) first = 0;
    SetPath(path, path->pathSpeed, first, 0);
}

void Char::SetPath(Paths* path, int targetNode_, int prevNode_) {
    if (!path) return;
    SetPath(path, path->pathSpeed, targetNode_, prevNode_);
}

void Char::SetPath(Paths* path, int targetNode_, int prevNode_, bool affectY) {
    if (!path) return;
    path->affectY = affectY;
    SetPath(path, path->pathSpeed, targetNode_, prevNode_);
}

void Char::SetPath(Paths* path, PathSpeed speed, int targetNode_, int prevNode_) {
    if (!path) return;
    // A path without nodes could not be steered along, yet would keep the character walking.
    if (path->nodes.empty()) {
        QVDebug::LogWarning(
            "Cannot follow the path " + path->gameObject()->name + " because it has no nodes.",
            gameObject());
        return;
    }
    if (path != activePath.get()) {
        pausePath = false;
        nodeActionList = nullptr;
    }
    activePath = path;
    targetNode = targetNode_;
    prevNode = prevNode_;
    if (path->pathType == QV_PathType::ReverseOnly) {
        exactDestination = path->transform()->position();
    } else if (!path->nodes.empty()) {
        exactDestination = path->nodes.back();
    }
    if (CanTurnBeforeMoving()) TurnBeforeWalking();
    isRunning = speed == PathSpeed::Run;
    if (charState == CharState::Custom) charState = CharState::Idle;
    pathfindUpdateTime = 0.0f;
    EventManager::Call_OnCharacterSetPath(this, path);
}

void Char::EndPath(Paths* path, bool stopTurning) {
    if (path && path != activePath.get()) return;
    if (stopTurning) StopTurning();
    if (Paths* ended = activePath.get()) {
        EventManager::Call_OnCharacterEndPath(this, ended);
        if (ended == ownPath.get()) {
            ended->nodes.clear();
        } else {
            SetLastPath(ended, targetNode, prevNode);
        }
    }
    activePath = nullptr;
    targetNode = 0;
    pathfindUpdateTime = 0.0f;
    if (charState == CharState::Move) {
        if (retroPathfinding) {
            Halt(true);
        } else {
            charState = CharState::Decelerate;
        }
    }
}

void Char::ResumeLastPath() {
    if (lastPathActivePath) SetPath(lastPathActivePath.get(), lastPathTargetNode, lastPathPrevNode);
}

void Char::SetLastPath(Paths* path, int target, int previous) {
    lastPathActivePath = path;
    lastPathTargetNode = target;
    lastPathPrevNode = previous;
}

void Char::ReverseDirection() {
    std::swap(targetNode, prevNode);
}

bool Char::IsPathfinding() const {
    return activePath && activePath == ownPath;
}

bool Char::WillStopAtNextNode() const {
    return activePath && activePath->WillStopAtNextNode(targetNode);
}

Vector3 Char::GetTargetPosition(bool getLastNode) const {
    if (activePath && !activePath->nodes.empty()) {
        if (getLastNode) return activePath->nodes.back();
        if (targetNode >= 0 && targetNode < static_cast<int>(activePath->nodes.size())) {
            return activePath->nodes[static_cast<size_t>(targetNode)];
        }
    }
    return Transform()->position();
}

void Char::PathUpdate() {
    Paths* path = activePath.get();
    if (!path || path->nodes.empty()) return;

    if (pausePath) {
        if (nodeActionList) {
            const ActionListManager* lists = KickStarter::actionListManager();
            if (!(lists && lists->IsListRunning(nodeActionList.get()))) SetNextNodes(true);
        } else if (engine::Time::time() > pausePathTime) {
            SetNextNodes(true);
        }
        return;
    }

    if (targetNode < 0 || targetNode >= static_cast<int>(path->nodes.size())) {
        QVDebug::LogWarning(
            "Invalid node target - cannot update pathfinding on " + gameObject()->name,
            gameObject());
        return;
    }

    if (pathfindUpdateTime > 0.0f) {
        pathfindUpdateTime -= engine::Time::deltaTime();
        if (pathfindUpdateTime <= 0.0f) {
            pathfindUpdateTime = 0.0f;
            RecalculateActivePathfind();
            if (!activePath) return;
            path = activePath.get();
            if (targetNode < 0 || targetNode >= static_cast<int>(path->nodes.size())) return;
        }
    }

    const SettingsManager* settings = KickStarter::settingsManager();
    const Vector3 d = path->nodes[static_cast<size_t>(targetNode)] - Transform()->position();
    const Vector3 flat = Flatten3D(d);
    const float threshold = settings ? settings->GetDestinationThreshold(0.1f) : 0.1f;
    const bool native2D = SceneSettings::IsNative2D();
    float distSqr = 0.0f;
    if (native2D) {
        distSqr = d.x * d.x + d.y * d.y;
        if (distSqr <= threshold * threshold ||
            !(settings && settings->alwaysPathfindInSpriteDirection)) {
            SetMoveDirection(Vector3(d.x, d.y, 0.0f));
            SetLookDirection(Vector3(d.x, 0.0f, d.y));
        } else {
            SetLookDirection(Vector3(d.x, 0.0f, d.y));
            SetMoveDirectionAsForward();
        }
    } else {
        distSqr = VectorMath::SqrMagnitude(d);
        if (!path->affectY) {
            SetLookDirection(flat);
            SetMoveDirectionAsForward();
        } else {
            SetMoveDirection(d);
            SetLookDirection(flat);
        }
    }

    if (isRunning && distSqr > 0.0f && distSqr < runDistanceThreshold * runDistanceThreshold &&
        WillStopAtNextNode()) {
        isRunning = false;
    }

    const float limit = retroPathfinding ? 0.0001f : threshold * threshold;
    bool arrived = false;
    if (native2D || path->affectY) {
        arrived = distSqr < limit;
    } else {
        arrived = VectorMath::SqrMagnitude(flat) < limit;
    }
    if (!arrived) return;

    EventManager::Call_OnCharacterReachNode(this, path, targetNode);
    if (targetNode < static_cast<int>(path->nodeCommands.size())) {
        NodeCommand& command = path->nodeCommands[static_cast<size_t>(targetNode)];
        const bool hasList =
            (path->commandSource == ActionListSource::InScene && command.cutscene) ||
            (path->commandSource == ActionListSource::AssetFile && command.actionListAsset);
        if (hasList) {
            command.SetParameter(path->commandSource, gameObject());
            if (!activePath) return;
            if (command.pausesCharacter) {
                if (path->commandSource == ActionListSource::InScene) {
                    PausePath(path->nodePause, command.cutscene.get());
                } else {
                    PausePath(path->nodePause, command.actionListAsset.get());
                }
                return;
            }
        }
    }
    if (path->nodePause > 0.0f) {
        PausePath(path->nodePause);
    } else {
        SetNextNodes(false);
    }
}

void Char::SetNextNodes(bool turnFirst) {
    while (true) {
        lastDist = kInfinity;
        pausePath = false;
        nodeActionList = nullptr;
        lockedEndIndex = -1;
        Paths* path = activePath.get();
        if (!path) return;
        const StateHandler* handler = KickStarter::stateHandler();
        const bool locked = IsActivePlayer() && handler && handler->IsInGameplay() &&
                            static_cast<const Player*>(this)->IsLockedToPath();
        const int oldTarget = targetNode;
        targetNode = path->GetNextNode(oldTarget, prevNode, locked, lockedPathType);
        prevNode = oldTarget;
        if (targetNode == -1) {
            if (locked) {
                lockedEndIndex = targetNode = oldTarget;
            } else {
                EndPath();
            }
            return;
        }
        if (targetNode == 0 && path->pathType == QV_PathType::Loop && path->teleportToStart) {
            Teleport(path->transform()->position());
            if (path->nodes.size() >= 2) SetLookDirection(path->nodes[1] - path->nodes[0], true);
            turnFirst = false;
            continue;
        }
        if (turnFirst && turnBeforeWalking) TurnBeforeWalking();
        return;
    }
}

bool Char::CanTurnBeforeMoving() const {
    if (!turnBeforeWalking || !activePath || activePath != ownPath || targetNode >= 2) return false;
    if (!ownPath || ownPath->nodes.size() <= 1) return false;
    return !(charState == CharState::Move && PathfindUpdateFrequency() > 0.0f);
}

void Char::PausePath(float delay, Cutscene* cutscene) {
    StartDecelerating();
    pausePath = true;
    if (delay > 0.0f) {
        pausePathTime = engine::Time::time() + delay + 1.0f;
        StartRoutine(RunNodeListCo(delay, engine::Ref<Cutscene>(cutscene), nullptr));
    } else if (cutscene) {
        cutscene->Interact();
        nodeActionList = cutscene;
    }
}

void Char::PausePath(float delay, ActionListAsset* actionListAsset) {
    StartDecelerating();
    pausePath = true;
    if (delay > 0.0f) {
        pausePathTime = engine::Time::time() + delay + 1.0f;
        StartRoutine(RunNodeListCo(delay, nullptr, engine::Ref<ActionListAsset>(actionListAsset)));
    } else if (actionListAsset) {
        nodeActionList = QuelGame::RunActionListAsset(actionListAsset);
    }
}

void Char::PausePath(float delay) {
    StartDecelerating();
    pausePath = true;
    pausePathTime = engine::Time::time() + delay;
    nodeActionList = nullptr;
}

engine::Routine Char::RunNodeListCo(float delay, engine::Ref<Cutscene> cutscene,
                                    engine::Ref<ActionListAsset> asset) {
    co_await engine::WaitForSeconds{delay};
    pausePathTime = 0.0f;
    if (cutscene) {
        cutscene->Interact();
        nodeActionList = cutscene.get();
    } else if (asset) {
        nodeActionList = QuelGame::RunActionListAsset(asset.get());
    }
}

void Char::RecalculateActivePathfind() {
    if (!IsPathfinding() || pausePath || pathfindUpdateTime < 0.0f || ownPath->nodes.empty())
        return;
    Vector3 destination = ownPath->nodes.back();
    EventManager::Call_OnCharacterRecalculatePathfind(this, destination);
    MoveToPoint(destination, isRunning, true, true);
    if (ownPath && ownPath->nodes.size() == 1 &&
        SqrDistance(ownPath->nodes[0], Transform()->position()) < 1e-10f) {
        EndPath();
    }
}

// ---- Turning ----

void Char::Teleport(const Vector3& position, bool recalculateActivePathfind) {
    if (!Finite(position)) {
        QVDebug::LogWarning(
            "Cannot teleport " + gameObject()->name + " to a point that is not a number.",
            gameObject());
        return;
    }
    engine::CharacterController* controller = _characterController.get();
    const bool wasEnabled = controller && controller->enabled();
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
        const float t = std::clamp(12.0f * engine::Time::deltaTime(), 0.0f, 1.0f);
        moveDirection = moveDirection + (wanted - moveDirection) * t;
    } else {
        moveDirection = wanted;
    }
}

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

void Char::StopTurning() {
    SetLookDirection(TransformForward(), true);
    newRotation = TransformRotation();
    StopTankTurning();
    newAngleLerp.Reset();
    newAngleLinearLerp.Reset();
}

void Char::Turn(bool isInstant) {
    if (IsZero(lookDirection)) return;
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
    if (retroPathfinding && isTurningBeforeWalking && SceneSettings::IsNative2D() &&
        std::fabs(a) > pi / 2.0f) {
        const float forwardAngle = VectorMath::SignedAngle(kForward, forward, upDirection);
        if ((b > 0.0f) != (forwardAngle > 0.0f)) a += forwardAngle > 0.0f ? 2.0f * pi : -2.0f * pi;
    }
    const float amount = a > 0.0f ? std::min(a / 2.0f, 1.0f) : std::max(a / 2.0f, -1.0f);
    turnFloat = turnFloatLerp.Update(turnFloat, amount * turnSpeed, turnSpeed);

    const Quaternion current = TransformRotation();
    const Quaternion target = GetTargetRotation();
    if (animEngine && animEngine->turningStyle == TurningStyle::Linear) {
        const float remaining = QuaternionMath::Angle(current, target);
        if (remaining == 0.0f || std::fabs(QuaternionMath::Dot(current, target)) > 0.999999f) {
            newRotation = target;
        } else {
            newRotation = QuaternionMath::RotateTowards(
                current, target, turnSpeed * 50.0f * engine::Time::deltaTime());
        }
    } else {
        newRotation = QuaternionMath::Lerp(
            current, target, turnSpeed * GetScriptTurningFactor() * engine::Time::deltaTime());
    }
}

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
    if (activePath && activePath->nodes.size() > 1) {
        const Vector3 d = activePath->nodes[1] - Transform()->position();
        lookDirection = SceneSettings::IsNative2D() ? Vector3(d.x, 0.0f, d.y) : Flatten3D(d);
    }
    isTurningBeforeWalking = true;
    Turn(false);
}

bool Char::IsTurningBeforeWalking() {
    if (isTurningBeforeWalking && IsTurning() && !engine::Mathf::Approximately(turnSpeed, 0.0f))
        return true;
    isTurningBeforeWalking = false;
    return false;
}

// ---- Body movement ----

void Char::PhysicsUpdate() {
    if (motionControl != MotionControl::Automatic) return;
    const bool noGravity = ignoreGravity || (charState == CharState::Custom && moveSpeed < 0.01f) ||
                           (activePath && activePath->affectY);
    if (engine::Rigidbody* body = _rigidbody.get()) body->useGravity = !noGravity;
    if (engine::Rigidbody2D* body = _rigidbody2D.get()) {
        body->gravityScale = noGravity ? 0.0f : originalGravityScale;
    }
}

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

void Char::MoveBody() {
    const float frameTime = engine::Time::deltaTime();
    if (engine::Mathf::Approximately(moveSpeed, 0.0f)) newVel = Vector3(0.0f);
    engine::CharacterController* controller = _characterController.get();
    const Vector3 gravity = engine::Physics::gravity;

    if (GetRootMotionType() == RootMotionType::ThreeD || moveSpeed <= 0.0f) {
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

    if (GetRootMotionType() == RootMotionType::TwoD) {
        if (spriteDirection == "L" || spriteDirection == "R") {
            newVel.x = 0.0f;
        } else if (spriteDirection == "U" || spriteDirection == "D") {
            newVel.y = 0.0f;
        } else {
            newVel = Vector3(0.0f);
        }
    } else if (antiGlideMode && spriteRenderer && spriteRenderer->sprite) {
        const std::string& name = spriteRenderer->sprite->name;
        if (name == currentSpriteName) return;
        currentSpriteName = name;
    }

    if (activeCharacterAnimationShot) return;
    const float dt = antiGlideMode ? engine::Time::fixedDeltaTime() : frameTime;
    if (dt <= 0.0f) return;
    if (!DoRigidbodyMovement() && !DoRigidbodyMovement2D()) {
        if (!controller) {
            if (retroPathfinding && IsMovingAlongPath()) {
                const Vector3 target = GetTargetPosition();
                const Vector3 position = Transform()->position();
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
                const Vector3 wanted = newVel + upDirection * glm::dot(velocity, upDirection);
                body->AddForce((wanted - velocity) * body->mass / dt * fixedStep / 0.02f);
            } else {
                body->MovePosition(body->position() + newVel * dt);
            }
        }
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

namespace {

const Vector3 kWorldUp{0.0f, 1.0f, 0.0f};

// A copy with one letter swapped for another everywhere (direction suffixes are short).
std::string Swapped(const std::string& text, char from, char to) {
    std::string out = text;
    std::replace(out.begin(), out.end(), from, to);
    return out;
}

}  // namespace

float Char::SnapAngle(float angle, AngleSnapping snapping) {
    if (snapping == AngleSnapping::NinetyDegrees) {
        if (angle > 315.0f) return 360.0f;
        if (angle > 225.0f) return 270.0f;
        if (angle > 135.0f) return 180.0f;
        if (angle > 45.0f) return 90.0f;
        return 0.0f;
    }
    if (snapping == AngleSnapping::FortyFiveDegrees) {
        for (float step = 337.5f; step > 0.0f; step -= 45.0f) {
            if (angle > step) return step + 22.5f;
        }
        return 0.0f;
    }
    return angle;
}

std::string Char::ObjectName() const {
    return gameObject() ? gameObject()->name : name;
}

// ---- Animation hand-off ----

void Char::AnimUpdate() {
    AnimEngine* engine = animEngine.get();
    if (!engine) return;
    const bool speechAnimates = activeSpeech && activeSpeech->IsAnimating();
    if (speechAnimates) ProcessLipSync();
    if (IsMovingHead() || engine->updateHeadAlways()) AnimateHeadTurn();
    if (activeCharacterAnimationShot) return;

    if (isJumping) {
        engine->PlayJump();
        StopStandardAudio();
    } else {
        switch (charState) {
            case CharState::Idle:
            case CharState::Decelerate:
                if (IsTurning()) {
                    if (turnFloat < 0.0f) {
                        engine->PlayTurnLeft();
                    } else {
                        engine->PlayTurnRight();
                    }
                } else if (speechAnimates && (talkingAnimation == TalkingAnimation::Standard ||
                                              animationEngine == AnimationEngine::Custom)) {
                    engine->PlayTalk();
                } else {
                    engine->PlayIdle();
                }
                StopStandardAudio();
                break;
            case CharState::Move:
                if (isRunning) {
                    engine->PlayRun();
                } else {
                    engine->PlayWalk();
                }
                PlayStandardAudio();
                break;
            case CharState::Custom:
                StopStandardAudio();
                break;
        }
    }

    engine = animEngine.get();
    if (!engine) return;
    engine->PlayVertical();
    if (engine->IKEnabled()) {
        const float dt = engine::Time::deltaTime();
        leftHandIKController.OnUpdate(dt);
        rightHandIKController.OnUpdate(dt);
        ListenToIK();
    }
}

engine::Animation* Char::GetAnimation() {
    if (!_animation && !animationLooked_) {
        animationLooked_ = true;
        _animation = GetComponent<engine::Animation>();
    }
    return _animation.get();
}

void Char::ResetBaseClips() {
    auto reset = [this](engine::Animation* clips) {
        if (!clips) return;
        std::vector<std::string> unused;
        for (const auto& state : clips->states()) {
            const engine::AnimationClip* clip = state->clip.get();
            const bool standard =
                clip && (clip == idleAnim.get() || clip == walkAnim.get() || clip == runAnim.get());
            if (!standard) unused.push_back(state->name);
        }
        for (const std::string& n : unused) clips->RemoveClip(n);
    };
    reset(GetAnimation());
    if (engine::Transform* child = spriteChild.get()) {
        reset(child->gameObject()->GetComponent<engine::Animation>());
    }
}

Shapeable* Char::GetShapeable() {
    if (Shapeable* own = GetComponent<Shapeable>()) return own;
    return GetComponentInChildren<Shapeable>(true);
}

// ---- Sprites ----

std::string Char::GetSpriteDirectionSuffix(bool ignoreFrameFlipping) const {
    if (ignoreFrameFlipping && flipFrames) {
        if (frameFlipping == QV_2DFrameFlipping::LeftMirrorsRight) {
            return Swapped(spriteDirection, 'R', 'L');
        }
        if (frameFlipping == QV_2DFrameFlipping::RightMirrorsLeft) {
            return Swapped(spriteDirection, 'L', 'R');
        }
    }
    return spriteDirection;
}

std::string Char::GetSpriteDirection(bool ignoreFrameFlipping) const {
    return "_" + GetSpriteDirectionSuffix(ignoreFrameFlipping);
}

int Char::GetSpriteDirectionInt(bool ignoreFrameFlipping) const {
    static constexpr const char* kOrder[] = {"D", "L", "R", "U", "DL", "DR", "UL", "UR"};
    const std::string suffix = GetSpriteDirectionSuffix(ignoreFrameFlipping);
    for (int i = 0; i < 8; ++i) {
        if (suffix == kOrder[i]) return i;
    }
    return 0;
}

void Char::SetSpriteDirection(CharDirection direction) {
    static constexpr const char* kSuffix[] = {"U", "D", "L", "R", "UL", "DL", "UR", "DR"};
    const int index = static_cast<int>(direction);
    lockDirection = true;
    spriteDirection = index >= 0 && index < 8 ? kSuffix[index] : "D";
    UpdateFrameFlipping(true);
}

std::string Char::GetSpriteDirectionToSave() const {
    if (!lockDirection || !flipFrames) return spriteDirection;
    if (frameFlipping == QV_2DFrameFlipping::LeftMirrorsRight) {
        return Swapped(spriteDirection, 'R', 'L');
    }
    if (frameFlipping == QV_2DFrameFlipping::RightMirrorsLeft) {
        return Swapped(spriteDirection, 'L', 'R');
    }
    return spriteDirection;
}

SpriteDirectionData& Char::spriteDirectionData() {
    if (!_spriteDirectionData.IsUpgraded()) {
        _spriteDirectionData = SpriteDirectionData(doDirections, doDiagonals);
    }
    return _spriteDirectionData;
}

void Char::SetSorting(int order) {
    if (FollowSortingMap* follower = followSortingMap.get()) {
        follower->LockSortingOrder(order);
    } else if (engine::Renderer* renderer = GetComponentInChildren<engine::Renderer>(true)) {
        renderer->sortingOrder = order;
    }
}

void Char::SetSorting(const std::string& layerName) {
    if (FollowSortingMap* follower = followSortingMap.get()) {
        follower->LockSortingLayer(layerName);
    } else if (engine::Renderer* renderer = GetComponentInChildren<engine::Renderer>(true)) {
        renderer->sortingLayerName = layerName;
    }
}

void Char::ReleaseSorting() {
    if (FollowSortingMap* follower = followSortingMap.get()) follower->lockSorting = false;
}

void Char::UpdateFrameFlipping(bool force) {
    if (lockDirection && !force) return;
    if (!spriteDirectionData().HasDirections()) return;
    if (frameFlipping == QV_2DFrameFlipping::LeftMirrorsRight &&
        spriteDirection.find('L') != std::string::npos) {
        std::replace(spriteDirection.begin(), spriteDirection.end(), 'L', 'R');
        flipFrames = true;
    } else if (frameFlipping == QV_2DFrameFlipping::RightMirrorsLeft &&
               spriteDirection.find('R') != std::string::npos) {
        std::replace(spriteDirection.begin(), spriteDirection.end(), 'R', 'L');
        flipFrames = true;
    } else {
        flipFrames = false;
    }
}

void Char::PrepareSpriteChild(bool isTopDown, bool isUnity2D) {
    Vector3 referenceForward = kForward;
    Vector3 referenceRight = kRight;
    if (!isTopDown && !isUnity2D) {
        if (const engine::Camera* camera = KickStarter::CameraMain()) {
            referenceForward = camera->transform()->forward();
            referenceRight = camera->transform()->right();
        }
    }
    const Vector3 forward = VectorMath::Normalized(TransformForward());
    const float a = glm::dot(VectorMath::Normalized(referenceForward), forward);
    const float b = glm::dot(VectorMath::Normalized(referenceRight), forward);
    // atan2 keeps the quadrant, so facing straight left or right (a = 0) gives 90 or 270.
    float angle = std::fmod(std::atan2(-b, -a) * engine::Mathf::Rad2Deg + 360.0f, 360.0f);
    if (engine::Mathf::Approximately(angle, 360.0f)) angle = 0.0f;
    spriteAngle = angle;

    if (charState == CharState::Custom && !flipCustomAnims) {
        flipFrames = false;
    } else {
        if (!lockDirection)
            spriteDirection = spriteDirectionData().GetDirectionalSuffix(spriteAngle);
        UpdateFrameFlipping(false);
    }
    spriteAngle = SnapAngle(spriteAngle, angleSnapping);
}

void Char::UpdateSpriteChild(bool isTopDown, bool isUnity2D) {
    engine::Transform* child = spriteChild.get();
    if (!child) return;
    if (frameFlipping != QV_2DFrameFlipping::None) {
        Vector3 scale = child->localScale();
        if ((flipFrames && scale.x > 0.0f) || (!flipFrames && scale.x < 0.0f)) {
            scale.x = -scale.x;
            child->localScale(scale);
        }
    }
    const float ownZ = child->localEulerAngles().z;
    if (isTopDown) {
        if (animEngine && !animEngine->isSpriteBased) {
            // Lies flat: the body's rotation turned a quarter about world right, around the
            // character's position.
            const Quaternion tilt = QuaternionMath::AngleAxis(90.0f, kRight);
            const Vector3 pivot = Transform()->position();
            child->rotation(tilt * TransformRotation());
            child->position(pivot + tilt * (child->position() - pivot));
        } else {
            child->rotation(engine::QuaternionFromEuler(Vector3(90.0f, 0.0f, ownZ)));
        }
        return;
    }
    if (isUnity2D) {
        child->rotation(engine::QuaternionFromEuler(Vector3(0.0f, 0.0f, ownZ)));
        return;
    }
    const engine::Camera* camera = KickStarter::CameraMain();
    if (!camera) return;
    const engine::Transform* view = camera->transform();
    switch (rotateSprite3D) {
        case RotateSprite3D::CameraFacingDirection: {
            const Vector3 e = view->eulerAngles();
            child->rotation(engine::QuaternionFromEuler(Vector3(e.x, e.y, ownZ)));
            break;
        }
        case RotateSprite3D::RelativePositionToCamera: {
            const Vector3 d = VectorMath::Normalized(Transform()->position() - view->position());
            if (!IsZero(d)) child->rotation(QuaternionMath::LookRotation(d));
            break;
        }
        case RotateSprite3D::FullCameraRotation:
            child->rotation(view->rotation());
            break;
    }
}

void Char::InitSpriteChild() {
    if (!animEngine) ResetAnimationEngine();
    PrepareSpriteChild(SceneSettings::IsTopDown(), SceneSettings::IsNative2D());
    UpdateSpriteChild(SceneSettings::IsTopDown(), SceneSettings::IsNative2D());
}

void Char::UpdateScale() {
    FollowSortingMap* follower = followSortingMap.get();
    float speed = 1.0f;
    if (follower && !lockScale) follower->GetLocalScaleAndSpeed(spriteScale, speed);
    // A locked scale applies without a map too (the rendering action sets it).
    if ((follower || lockScale) && spriteScale > 0.0f) {
        Transform()->localScale(originalScale * spriteScale);
    }
    if (follower) sortingMapScale = lockScale ? spriteScale : speed;
}

// ---- Head turning ----

Vector3 Char::HeadBasePoint() const {
    if (const engine::Transform* neck = neckBone.get()) return neck->position();
    const Vector3 position = Transform()->position();
    float height = 0.0f;
    if (const engine::CharacterController* controller = _characterController.get()) {
        height = controller->height;
    } else if (const engine::CapsuleCollider* capsule = _capsuleCollider.get()) {
        height = capsule->height;
    }
    if (height <= 0.0f) return position;
    return position + upDirection * height * Transform()->localScale().y * 0.8f;
}

Vector2 Char::HeadAnglesToTarget(const Vector3& target) {
    const Vector3 position = Transform()->position();
    const Vector3& offset = headTurnTargetOffset;
    const Vector3 v =
        SceneSettings::IsNative2D()
            ? Vector3(target.x - position.x + offset.x, offset.y, target.y - position.y + offset.z)
            : target + offset - position;
    const Vector3 f = Flatten3D(v);
    const Vector3 forward = TransformForward();
    const float maxYaw = animEngine && animEngine->isSpriteBased ? 100.0f : 70.0f;
    float yaw = 0.0f;
    if (glm::length(f) * glm::length(forward) >= 1e-15f) {
        yaw = std::min(VectorMath::Angle(forward, f), maxYaw);
    }
    if (glm::dot(glm::cross(forward, f), kWorldUp) < 0.0f) yaw = -yaw;

    const Vector3 w = target + offset - HeadBasePoint();
    float pitch = 0.0f;
    if (glm::length(f) > 0.0f && glm::length(w) > 0.0f) {
        pitch = std::min(VectorMath::Angle(f, w), 50.0f);
    }
    if (w.y < f.y) pitch = -pitch;

    if (!ikHeadTurning) {
        yaw /= 60.0f;
        pitch = pitch * (0.5f + 0.5f * glm::dot(forward, VectorMath::Normalized(f))) / 30.0f;
    }
    return {yaw, pitch};
}

void Char::CalculateHeadTurn() {
    if (headFacing != HeadFacing::None && headTurnTarget) {
        headTurnWeight = headTurnWeightLerp.Update(headTurnWeight, 1.0f, headTurnSpeed);
        targetHeadAngles = HeadAnglesToTarget(headTurnTarget->position());
        return;
    }
    targetHeadAngles = targetHeadAngleLerp.Update(targetHeadAngles, Vector2(0.0f), headTurnSpeed);
    headTurnWeight = headTurnWeightLerp.Update(headTurnWeight, 0.0f, headTurnSpeed);
}

void Char::AnimateHeadTurn() {
    if (!ikHeadTurning && animEngine) animEngine->TurnHead(actualHeadAngles);
    // Already there: no speed to choose (and no game state to work out, every frame).
    if (actualHeadAngles == targetHeadAngles) return;
    float speed = headTurnSpeed * 1.25f;
    const StateHandler* handler = KickStarter::stateHandler();
    if (engine::Mathf::Approximately(headTurnWeight, 0.0f) && handler && handler->IsInGameplay()) {
        speed = headTurnSpeed * 0.75f;
    }
    actualHeadAngles = actualHeadAngleLerp.Update(actualHeadAngles, targetHeadAngles, speed);
}

bool Char::IsMovingHead() const {
    return std::fabs(actualHeadAngles.x - targetHeadAngles.x) >= 0.01f ||
           std::fabs(actualHeadAngles.y - targetHeadAngles.y) >= 0.01f;
}

void Char::SetHeadTurnTarget(engine::Transform* _headTurnTarget,
                             const Vector3& _headTurnTargetOffset, bool isInstant,
                             HeadFacing _headFacing) {
    if (_headFacing == HeadFacing::Hotspot && headFacing == HeadFacing::Manual) return;
    const bool isNew = _headTurnTarget != headTurnTarget.get() ||
                       SqrDistance(_headTurnTargetOffset, headTurnTargetOffset) >= 1e-10f ||
                       headFacing == HeadFacing::None;
    headTurnTarget = _headTurnTarget;
    headTurnTargetOffset = _headTurnTargetOffset;
    headFacing = _headFacing;
    if (isInstant) {
        if (_headTurnTarget) targetHeadAngles = HeadAnglesToTarget(_headTurnTarget->position());
        headTurnWeight = 1.0f;
        actualHeadAngles = targetHeadAngles;
        AnimateHeadTurn();
    }
    if (isNew || isInstant) {
        EventManager::Call_OnSetHeadTurnTarget(this, _headTurnTarget, _headTurnTargetOffset,
                                               isInstant);
    }
}

void Char::ClearHeadTurnTarget(bool isInstant) {
    headFacing = HeadFacing::None;
    if (isInstant) {
        targetHeadAngles = Vector2(0.0f);
        headTurnWeight = 1.0f;
        actualHeadAngles = targetHeadAngles;
        AnimateHeadTurn();
        headTurnWeight = 0.0f;
    }
    EventManager::Call_OnClearHeadTurnTarget(this, isInstant);
}

void Char::ClearHeadTurnTarget(bool isInstant, HeadFacing _headFacing) {
    if (headFacing == _headFacing) ClearHeadTurnTarget(isInstant);
}

Vector3 Char::GetHeadTurnTarget() const {
    if (headFacing == HeadFacing::None || !headTurnTarget) return Vector3(0.0f);
    return headTurnTarget->position() + headTurnTargetOffset;
}

void Char::SnapHeadMovement() {
    headTurnWeight = 1.0f;
    actualHeadAngles = targetHeadAngles;
    AnimateHeadTurn();
}

Vector3 Char::CalculateIKHeadTurnPosition() const {
    const float yaw = actualHeadAngles.x * engine::Mathf::Deg2Rad;
    const float pitch = actualHeadAngles.y * engine::Mathf::Deg2Rad;
    const Vector3 look = TransformForward() * std::cos(yaw) + TransformRight() * std::sin(yaw);
    return HeadBasePoint() + look + upDirection * std::tan(pitch);
}

void Char::ListenToIK() {
    engine::Animator* animator = GetAnimator();
    if (animator == ikAnimator_.get() && (!animator || ikConnection_.Connected())) return;
    ikAnimator_ = animator;
    if (!animator) {
        ikConnection_.Disconnect();
        return;
    }
    ikConnection_ = animator->onAnimatorIK.Subscribe([this](int) {
        if (engine::Animator* listened = ikAnimator_.get()) OnAnimatorIK(*listened);
    });
}

void Char::OnAnimatorIK(engine::Animator& animator) {
    if (!animEngine || !animEngine->IKEnabled()) return;
    if (timelineHeadTurnOverride) {
        if (const engine::Transform* target = timelineHeadTurnTarget.get()) {
            animator.SetLookAtPosition(target->TransformPoint(timelineHeadTurnTargetOffset));
            animator.SetLookAtWeight(timelineHeadTurnWeight, bodyIKTurnFactor, headIKTurnFactor,
                                     eyesIKTurnFactor);
        }
    } else if (ikHeadTurning && headTurnWeight > 0.0f && headTurnTarget) {
        animator.SetLookAtPosition(CalculateIKHeadTurnPosition());
        animator.SetLookAtWeight(headTurnWeight, bodyIKTurnFactor, headIKTurnFactor,
                                 eyesIKTurnFactor);
    }
    leftHandIKController.OnAnimatorIK(animator, engine::AvatarIKGoal::LeftHand);
    rightHandIKController.OnAnimatorIK(animator, engine::AvatarIKGoal::RightHand);
}

// ---- Held objects ----

engine::Transform* Char::GetHandTransform(Hand hand) const {
    if (hand == Hand::Left) return leftHandBone.get();
    if (hand == Hand::Right) return rightHandBone.get();
    return nullptr;
}

bool Char::HoldObject(engine::GameObject* objectToHold, Hand hand) {
    if (!objectToHold) return false;
    const Hand side = hand == Hand::Left ? Hand::Left : Hand::Right;
    (side == Hand::Left ? leftHandHeldObject : rightHandHeldObject) = objectToHold;
    engine::Transform* bone = GetHandTransform(side);
    if (!bone) {
        QVDebug::LogWarning("Character " + GetName() + " cannot hold object " + objectToHold->name +
                                " - no hand bone found.",
                            gameObject());
        return false;
    }
    objectToHold->transform()->SetParent(bone);
    objectToHold->transform()->localPosition(Vector3(0.0f));
    EventManager::Call_OnCharacterHoldObject(this, objectToHold, side);
    return true;
}

engine::GameObject* Char::ReleaseHeldObject(Hand hand, bool destroy) {
    engine::Ref<engine::GameObject>& held =
        hand == Hand::Left ? leftHandHeldObject : rightHandHeldObject;
    engine::GameObject* object = held.get();
    if (!object || !object->transform()->IsChildOf(Transform())) return nullptr;
    held = nullptr;
    EventManager::Call_OnCharacterDropObject(this, object, hand);
    if (destroy) {
        if (engine::Host* host = engine::Host::Current()) host->Destroy(object);
        return nullptr;
    }
    object->transform()->SetParent(nullptr);
    return object;
}

void Char::ReleaseHeldObjects(bool destroy) {
    ReleaseHeldObject(Hand::Left, destroy);
    ReleaseHeldObject(Hand::Right, destroy);
}

// ---- Speech ----

std::string Char::GetName(int languageNumber) {
    if (speechLabel.empty()) return ObjectName();
    if (languageNumber == Options::GetLanguage()) {
        if (cachedLabel.empty()) UpdateLabel(languageNumber);
        return cachedLabel;
    }
    const RuntimeLanguages* languages = KickStarter::runtimeLanguages();
    if (!languages) return speechLabel;
    return languages->GetTranslation(speechLabel, displayLineID, languageNumber,
                                     QV_TextType::Character);
}

void Char::SetName(const std::string& newName, int _lineID) {
    if (newName.empty()) {
        // Straight to the console, whatever the settings' log level.
        engine::Log::Info(
            "Character " + GetName(Options::GetLanguage()) + " cannot have a blank name.", this);
        return;
    }
    speechLabel = newName;
    displayLineID = _lineID >= 0 ? _lineID : lineID;
    UpdateLabel(Options::GetLanguage());
}

void Char::UpdateLabel(int language) {
    if (speechLabel.empty()) return;
    const RuntimeLanguages* languages = KickStarter::runtimeLanguages();
    cachedLabel = languages ? languages->GetTranslation(speechLabel, displayLineID, language,
                                                        QV_TextType::Character)
                            : speechLabel;
}

int Char::GetTranslationType(int) const {
    return static_cast<int>(QV_TextType::Character);
}

bool Char::isTalking() const {
    return activeSpeech && activeSpeech->IsAnimating();
}

Vector3 Char::GetSpeechWorldPosition() {
    if (const engine::Transform* placement = speechMenuPlacement.get())
        return placement->position();
    const Vector3 position = Transform()->position();
    const float scaleY = Transform()->localScale().y;
    if (const engine::CapsuleCollider* capsule = _capsuleCollider.get()) {
        float height = capsule->height * scaleY;
        if (spriteChild && spriteRenderer) height *= spriteChild->localScale().y;
        return position + upDirection * height;
    }
    if (const engine::CharacterController* controller = _characterController.get()) {
        return position + upDirection * controller->height * scaleY;
    }
    if (SceneSettings::IsTopDown()) return position;
    if (engine::Transform* child = spriteChild.get()) {
        const engine::Renderer* renderer = spriteRenderer.get();
        if (!renderer) renderer = child->gameObject()->GetComponent<engine::Renderer>();
        if (renderer) {
            const engine::Bounds bounds = renderer->bounds();
            return Vector3(bounds.center.x, bounds.max().y, bounds.center.z);
        }
    }
    return position;
}

Vector2 Char::GetSpeechScreenPosition(bool keepWithinScreen) {
    const engine::Camera* camera = KickStarter::CameraMain();
    if (!camera) return Vector2(0.0f);
    Vector3 p = camera->WorldToViewportPoint(GetSpeechWorldPosition());
    if (p.z < 0.0f) p.x = keepWithinScreen ? 0.5f - p.x : 5.0f;
    return {p.x, p.y};
}

void Char::SetSpeechVolume(float volume) {
    if (Sound* sound = speechSound.get()) {
        sound->SetVolume(volume);
        return;
    }
    const SettingsManager* settings = KickStarter::settingsManager();
    if (settings && settings->volumeControl == VolumeControl::AudioMixerGroups) return;
    if (engine::AudioSource* source = speechAudioSource.get()) source->volume = volume;
}

void Char::StartLipSync(std::vector<LipSyncShape> shapes) {
    lipSyncShapes = std::move(shapes);
    isLipSyncing = true;
}

int Char::GetLipSyncFrame() const {
    if (isTalking() && !lipSyncShapes.empty()) return lipSyncShapes.front().frame;
    return 0;
}

float Char::GetLipSyncNormalised() const {
    if (lipSyncShapes.empty()) return 0.0f;
    const SpeechManager* speech = KickStarter::speechManager();
    const size_t groups = speech ? speech->phonemes.size() : 0;
    return groups > 0 ? static_cast<float>(GetLipSyncFrame()) / static_cast<float>(groups) : 0.0f;
}

bool Char::LipSyncGameObject() const {
    const SpeechManager* speech = KickStarter::speechManager();
    return isLipSyncing && speech && speech->lipSyncOutput == LipSyncOutput::PortraitAndGameObject;
}

void Char::ProcessLipSync() {
    if (lipSyncShapes.size() < 2 || engine::Time::time() < lipSyncShapes[1].timeIndex) return;
    lipSyncShapes.erase(lipSyncShapes.begin());
    const SpeechManager* speech = KickStarter::speechManager();
    if (!speech) return;
    if (speech->lipSyncOutput == LipSyncOutput::PortraitAndGameObject && shapeable) {
        if (lipSyncShapes.size() >= 2) {
            const float time = (lipSyncShapes[1].timeIndex - lipSyncShapes[0].timeIndex) *
                               lipSyncBlendShapeSpeedFactor;
            shapeable->SetActiveKey(lipSyncGroupID, lipSyncShapes[0].frame, 100.0f, time,
                                    MoveMethod::Smooth, nullptr);
        } else {
            shapeable->SetActiveKey(lipSyncGroupID, 0, 100.0f, 0.2f, MoveMethod::Smooth, nullptr);
        }
    } else if (speech->lipSyncOutput == LipSyncOutput::GameObjectTexture && lipSyncTexture) {
        lipSyncTexture->SetFrame(lipSyncShapes[0].frame, false);
    }
}

void Char::StopSpeaking() {
    if (engine::Animation* clips = GetAnimation(); clips && !isLipSyncing) {
        // The talking layer's clips end where they are meant to end, out of sight.
        const int talkingLayer = QuelGame::GetAnimLayerInt(AnimLayer::Mouth);
        for (const auto& state : clips->states()) {
            if (state->layer != talkingLayer) continue;
            state->normalizedTime(1.0f);
            state->weight = 0.0f;
        }
    }
    if (const SpeechManager* speech = KickStarter::speechManager()) {
        if (speech->lipSyncOutput == LipSyncOutput::PortraitAndGameObject && shapeable) {
            shapeable->DisableAllKeys(lipSyncGroupID, 0.1f, MoveMethod::Smooth, nullptr);
        } else if (speech->lipSyncOutput == LipSyncOutput::GameObjectTexture && lipSyncTexture) {
            lipSyncTexture->SetFrame(0, false);
        }
        if (speech->lipSyncMode == LipSyncMode::LipSyncKit) LipSyncKitIntegration::Stop(this);
        if (speech->lipSyncMode == LipSyncMode::FacialAnimationKit)
            FacialAnimationIntegration::Stop(this);
    }
    lipSyncShapes.clear();
    isLipSyncing = false;
    if (engine::AudioSource* source = speechAudioSource.get()) source->Stop();
}

bool Char::IsPlayingStandardClip() const {
    const engine::AudioSource* source = audioSource.get();
    if (!source || !source->isPlaying() || !source->clip) return false;
    return source->clip == walkSound || source->clip == runSound;
}

void Char::PlayStandardAudio() {
    engine::AudioSource* source = audioSource.get();
    if (!source) return;
    const bool running = isRunning && runSound;
    engine::AudioClip* clip = running ? runSound.get() : walkSound.get();
    if (!clip) return;
    if ((source->clip.get() == clip && source->isPlaying()) || !IsGrounded()) return;
    source->loop = false;
    source->clip = clip;
    source->Play();
    EventManager::Call_OnPlayFootstepSound(this, nullptr, !running, source, clip);
}

void Char::StopStandardAudio() {
    if (IsPlayingStandardClip()) audioSource->Stop();
}

int Char::GetExpressionID(const std::string& label) const {
    if (label == "None" || label == "none") return 99;
    for (const Expression& expression : expressions) {
        if (expression.label == label) return expression.ID;
    }
    return -1;
}

int Char::GetExpressionID() const {
    const Expression* current = CurrentExpression();
    return current ? current->ID : 0;
}

void Char::SetExpression(int ID) {
    const int previous = currentExpression_;
    currentExpression_ = -1;
    if (ID == 99) {
        if (animEngine) animEngine->OnSetExpression();
        if (previous >= 0) EventManager::Call_OnCharacterSetExpression(this, nullptr);
        return;
    }
    for (size_t i = 0; i < expressions.size(); ++i) {
        if (expressions[i].ID != ID) continue;
        currentExpression_ = static_cast<int>(i);
        if (animEngine) animEngine->OnSetExpression();
        if (currentExpression_ != previous) {
            EventManager::Call_OnCharacterSetExpression(this, &expressions[i]);
        }
        return;
    }
    QVDebug::LogWarning(
        "Cannot find expression with ID = " + std::to_string(ID) + " on character " + ObjectName(),
        this);
}

void Char::SetExpression(const std::string& label) {
    const int ID = GetExpressionID(label);
    if (ID < 0) {
        QVDebug::LogWarning(
            "Cannot find expression with name = " + label + " on character " + ObjectName(), this);
        return;
    }
    SetExpression(ID);
}

void Char::ClearExpression() {
    if (currentExpression_ >= 0) {
        currentExpression_ = -1;
        if (animEngine) animEngine->OnSetExpression();
        EventManager::Call_OnCharacterSetExpression(this, nullptr);
    }
    // The next line's portrait starts from its first frame, whichever icon it shows.
    portraitIcon.Reset();
    for (Expression& expression : expressions) expression.portraitIcon.Reset();
}

const Expression* Char::CurrentExpression() const {
    return currentExpression_ >= 0 && currentExpression_ < static_cast<int>(expressions.size())
               ? &expressions[static_cast<size_t>(currentExpression_)]
               : nullptr;
}

CursorIconBase* Char::GetPortrait() {
    const Expression* current = CurrentExpression();
    if (useExpressions && current && current->portraitIcon.texture) {
        return &expressions[static_cast<size_t>(currentExpression_)].portraitIcon;
    }
    return &portraitIcon;
}

engine::Sprite* Char::GetPortraitSprite() {
    CursorIconBase* portrait = GetPortrait();
    if (!portrait->isAnimated) return portrait->GetSprite();
    if (isLipSyncing) return portrait->GetAnimatedSprite(GetLipSyncFrame());
    return portrait->GetAnimatedSprite(isTalking());
}

}  // namespace QV
