/*
 * Sets up a character and drives its frame, and supplies the rotation, speed and height values
 * that movement and animation work from. _Awake gathers the components and creates the animation
 * engine, whose sprite-based flag then decides how the character rotates, uses root motion and
 * handles a 2D body. BaseUpdate measures, animates, and updates speed and path before moving;
 * _LateUpdate finishes the sprite child and scale, and _FixedUpdate moves the rigidbody and turns.
 * Rotation should be set through TransformRotation, because some sprite characters keep their
 * facing in fields while the transform stays still. Event connections live from OnEnable to
 * OnDisable.
 */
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

Char::Char() = default;
Char::~Char() = default;

// ---- Engine callbacks ----

void Char::Awake() {
    _Awake();
}

// Narrower than IsPlayer: a player character that KickStarter does not currently hold as the
// player gives false.
bool Char::IsActivePlayer() const {
    return IsPlayer() && static_cast<const Char*>(KickStarter::player()) == this;
}

void Char::OnEnable() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Register(this);
    // The handlers capture this, so OnDisable has to disconnect them before the character goes
    // away.
    startSpeechConnection_ = EventManager::OnStartSpeech_Alt.Subscribe([this](Speech* speech) {
        if (speech && speech->GetSpeakingCharacter() == this) activeSpeech = speech;
    });
    stopSpeechConnection_ = EventManager::OnStopSpeech_Alt.Subscribe([this](Speech* speech) {
        // Comparing with activeSpeech as well clears the pointer even when the speech no longer
        // names this character as its speaker.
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
    // Covers a StateHandler that was not there yet in OnEnable. When it was, Register is called
    // twice for the same character.
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Register(this);
}

void Char::OnDisable() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Unregister(this);
    startSpeechConnection_.Disconnect();
    stopSpeechConnection_.Disconnect();
    // With the stop handler disconnected, nothing else here would clear the pointer when the
    // speech ends, so it is dropped by hand.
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

// The order of the steps matters. SetUpAnimation creates animEngine and settles antiGlideMode,
// which SetUpRigidbodies reads; the bodies are found before the first PhysicsUpdate; and the
// starting pose comes last because it needs the engine, the clips and the sprite child.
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
    // The shapes are tried in the order controller, capsule, circle, box. With none of them,
    // wallRayOrigin and wallRayForward keep the values they had.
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
        // Half the width of the bounds: a box 0.8 wide in the world gives 0.4.
        wallRayForward = box->bounds().size().x / 2.0f;
    }
}

// The character's own path object, and the scale it starts with.
void Char::FindOwnPathAndScale() {
    ownPath = GetComponent<Paths>();
    // Adding a missing Paths here means a character always has one of its own after _Awake.
    if (!ownPath) ownPath = gameObject()->AddComponent<Paths>();
    if (FollowSortingMap* follower = GetComponentInChildren<FollowSortingMap>(true)) {
        follower->transform()->localScale(Vector3(1.0f));
    }
    // Read after the follower's scale is reset, so that a FollowSortingMap on this same transform
    // leaves 1 here and not its former scale.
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
    // GetAnimator searches only once, so a result remembered from before _Awake has to be
    // forgotten before the calls below.
    ResetAnimator();
    GetAnimator();
    GetAnimation();
    // antiGlideMode survives only with a sprite-based engine and no root motion. The root motion
    // test needs both animEngine and the animator, which is why it comes last.
    if (!(animEngine && animEngine->isSpriteBased && GetRootMotionType() == RootMotionType::None)) {
        antiGlideMode = false;
    }
}

void Char::FindSpriteChild() {
    if (engine::Transform* child = spriteChild.get()) {
        spriteRenderer = child->gameObject()->GetComponent<engine::SpriteRenderer>();
        const Vector3 local = child->localPosition();
        // The character's own transform may serve as the sprite child, and then its position is no
        // mistake. An offset in z alone is accepted without a warning.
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
    // A 3D body wins: with one present, the 2D body is not even looked for.
    if (!_rigidbody) _rigidbody2D = GetComponent<engine::Rigidbody2D>();
    if (engine::Rigidbody2D* body = _rigidbody2D.get()) {
        // A scale of zero or less is stored as 1, so originalGravityScale is always positive.
        originalGravityScale = body->gravityScale > 0.0f ? body->gravityScale : 1.0f;
        const bool sprites = animEngine && animEngine->isSpriteBased;
        if (SceneSettings::CameraPerspective() == CameraPerspective::TwoD) {
            if (antiGlideMode) {
                body->isKinematic(true);
                // Besides being made kinematic, the body is forgotten, so code that tests
                // _rigidbody2D treats the character as having none. In a scene that is not 2D, the
                // branch below only warns and leaves the body in use.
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
    // Null for a collider of another shape. capsuleColliders is a separate list, filled by a
    // search that takes in the children.
    _capsuleCollider = dynamic_cast<engine::CapsuleCollider*>(_collider.get());
    std::vector<engine::CapsuleCollider*> capsules;
    gameObject()->GetComponentsInChildren<engine::CapsuleCollider>(capsules, true);
    capsuleColliders.assign(capsules.begin(), capsules.end());
}

void Char::AssignMixerGroups() {
    // Sources that are already assigned are kept; the search only fills the gaps.
    if (!speechAudioSource) speechAudioSource = GetComponent<engine::AudioSource>();
    if (!audioSource && soundChild) audioSource = soundChild->GetComponent<engine::AudioSource>();
    QuelGame::AssignMixerGroup(speechAudioSource.get(), SoundType::Speech);
    QuelGame::AssignMixerGroup(audioSource.get(), SoundType::SFX);
}

// The idle clip, or the sprite child's first frame; then the scale and the idle pose.
void Char::ShowStartingPose() {
    // An Animation component without an idle clip plays nothing, and the sprite child is not
    // initialised in that case either.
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
    // Without this, the first CalcHeightChange would measure from the field's initial value: a
    // character standing at height 5 with prevHeight at 0 would report a rise of 5.
    prevHeight = GetUpAmount(Transform()->position());
}

// ---- Derived values ----

engine::Transform* Char::Transform() const {
    // The cast lets const methods fill the cache; nothing a caller can observe changes.
    if (!_transform) const_cast<Char*>(this)->_transform = transform();
    return _transform.get();
}

// False only when all three hold: a sprite-based engine, no turning in 3D space, and motion that
// is not manual. Before animEngine exists the answer is true.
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

// The actual fields are written in both cases, so if CanPhysicallyRotate later turns false, the
// last rotation set here is ready to be read. A rotation written straight to the transform does
// not reach them.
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
    // With up as (0, 1, 0), the vector (3, 4, 5) becomes (3, 0, 5).
    return VectorMath::ProjectOnPlane(v, upDirection);
}

Vector3 Char::GetSmartPosition(const Vector3& point) const {
    if (SceneSettings::IsNative2D()) return point;
    // Takes the point's place on the ground but the character's own height: with up as (0, 1, 0)
    // and the character at height 2, (4, 7, 1) becomes (4, 2, 1). upDirection must have unit
    // length for this to hold.
    return Flatten3D(point) + upDirection * glm::dot(Transform()->position(), upDirection);
}

float Char::GetVerticalReductionFactor() const {
    if (!affectedByVerticalReduction) return 1.0f;
    // The scene's factor takes precedence over the one in the settings; without either, the factor
    // is 1.
    if (const SceneSettings* scene = KickStarter::sceneSettings())
        return scene->GetVerticalReductionFactor();
    const SettingsManager* settings = KickStarter::settingsManager();
    return settings ? settings->verticalReductionFactor : 1.0f;
}

// An animator counts only if it is enabled, has a controller and applies root motion. The engine
// type then picks 2D or 3D.
RootMotionType Char::GetRootMotionType() const {
    const engine::Animator* animator = const_cast<Char*>(this)->GetAnimator();
    if (!animator || !animator->applyRootMotion || !animator->hasController() ||
        !animator->enabled()) {
        return RootMotionType::None;
    }
    return animEngine && animEngine->isSpriteBased ? RootMotionType::TwoD : RootMotionType::ThreeD;
}

float Char::GetScriptTurningFactor() const {
    // The share of turning left to script: a rootTurningFactor of 0.3 gives 0.7, and no root
    // motion gives all of it.
    return GetRootMotionType() != RootMotionType::None ? 1.0f - rootTurningFactor : 1.0f;
}

float Char::GetDeceleration() const {
    // A deceleration of zero or less means that the character slows at the rate it speeds up.
    return deceleration > 0.0f ? deceleration : acceleration;
}

Quaternion Char::GetTargetRotation() const {
    return QuaternionMath::LookRotation(lookDirection, upDirection);
}

bool Char::IsTurning(float angleThreshold) const {
    // A zero lookDirection gives no rotation to compare with, so it counts as not turning.
    if (IsZero(lookDirection)) return false;
    return QuaternionMath::Angle(GetTargetRotation(), TransformRotation()) >= angleThreshold;
}

bool Char::IsMovingAlongPath() const {
    return activePath && !pausePath;
}

float Char::RunFactor() const {
    // Walking at 2 and running at 6 gives 3. A walk speed of zero would divide by zero, so it
    // gives 1.
    return walkSpeedScale > 0.0f ? runSpeedScale / walkSpeedScale : 1.0f;
}

// An animator on the root gets the walk or run speed itself, while an animation shot gets only the
// ratio, with 1 for walking. Otherwise the length of moveDirection is scaled: at length 0.5 with
// speeds 2 and 6, walking gives 0.5 and running 1.5.
float Char::GetTargetSpeed() const {
    if (animatorIsOnRoot && _animator) return isRunning ? runSpeedScale : walkSpeedScale;
    if (activeCharacterAnimationShot) return isRunning ? RunFactor() : 1.0f;
    const float length = glm::length(moveDirection);
    return isRunning ? length * RunFactor() : length;
}

// Not a plain getter: with reduceNonFacing on, each call advances the smoothing and stores
// nonFacingFactor, so an extra call in a frame can alter the result.
float Char::GetMoveSpeed(bool reduceNonFacing) {
    if (isExactLerping && charState == CharState::Decelerate) return 0.0f;
    // Negative, and free of the facing and wall reductions: a moveSpeed of 2 with a
    // reverseSpeedFactor of 0.5 gives -1.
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
        // Facing vectors lie in the ground plane, so the screen's y goes into z: a target 3 units
        // up gives (0, 0, 3).
        direction = Vector3(d.x, 0.0f, d.y);
    } else {
        direction = GetSmartPosition(target) - position;
    }
    const float dot = glm::dot(TransformForward(), VectorMath::Normalized(direction));
    // Squaring makes the drop steeper: 60 degrees off the target gives 0.25, and 90 degrees gives
    // 0. The limit catches rounding just above 1.
    return std::min(dot * dot, 1.0f);
}

float Char::GetUpAmount(const Vector3& v) const {
    return glm::dot(v, upDirection);
}

// Meant for one call a frame, since it overwrites prevHeight: a second call without movement gives
// 0. Going from 1 to 1.25 gives 0.25, and falling gives a negative value.
void Char::CalcHeightChange() {
    const float h = GetUpAmount(Transform()->position());
    heightChange = h - prevHeight;
    prevHeight = h;
}

float Char::PathfindUpdateFrequency() const {
    // A negative value means not set and falls back to the settings; zero is a value of its own
    // and is kept.
    if (pathfindUpdateFrequency >= 0.0f) return pathfindUpdateFrequency;
    const SettingsManager* settings = KickStarter::settingsManager();
    return settings ? settings->pathfindUpdateFrequency : 0.0f;
}

// ---- Animation engine ----

void Char::ResetAnimationEngine() {
    std::string className = "AnimEngine_" + std::string(engine::EnumName(animationEngine));
    // Custom without a class name keeps the name built from the enum.
    if (animationEngine == AnimationEngine::Custom && !customAnimationClass.empty()) {
        className = customAnimationClass;
    }
    // An engine of the same class is kept along with its state, and Declare is not run again.
    if (animEngine && animEngine->ClassName() == className) return;
    animEngine = AnimEngine::Create(className);
    // Create may give nothing, which leaves animEngine null. Code that uses it has to check, and
    // GetAnimEngine tries again on its next call.
    if (animEngine) animEngine->Declare(this);
}

AnimEngine* Char::GetAnimEngine() {
    if (!animEngine) ResetAnimationEngine();
    return animEngine.get();
}

void Char::SetAnimEngine(AnimationEngine animationEngineType, const std::string& customClassName) {
    animationEngine = animationEngineType;
    // For other engine types the name passed in is ignored and the stored one stays.
    if (animationEngineType == AnimationEngine::Custom) customAnimationClass = customClassName;
    ResetAnimationEngine();
}

engine::Animator* Char::GetAnimator() {
    // Looked for once: the frame asks for it many times, and most characters have none.
    if (_animator || animatorLooked_) return _animator.get();
    // Set before the search so that finding nothing is remembered too. An Animator added later is
    // seen only after ResetAnimator.
    animatorLooked_ = true;
    engine::Animator* found = nullptr;
    // The sprite child comes first, then customAnimator, then the character's own object.
    if (spriteChild) found = spriteChild->gameObject()->GetComponent<engine::Animator>();
    if (!found && customAnimator) {
        found = customAnimator.get();
        // A custom animator may sit on another object. GetTargetSpeed reads this flag to choose
        // between real speeds and scaled input.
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
    // Runs before this frame's MoveUpdate, so it measures the height gained since the previous
    // frame's call.
    CalcHeightChange();
    if (spriteChild) PrepareSpriteChild(SceneSettings::IsTopDown(), SceneSettings::IsNative2D());
    AnimUpdate();
    SpeedUpdate();
    PathUpdate();
    PhysicsUpdate();
    // In antiGlideMode the move waits for _LateUpdate, after the animation step.
    if (!antiGlideMode) MoveUpdate();
}

void Char::_LateUpdate() {
    const bool topDown = SceneSettings::IsTopDown();
    const bool native2D = SceneSettings::IsNative2D();
    if (antiGlideMode) {
        MoveUpdate();
        // The preparation in BaseUpdate used the position before this move, so it is done again.
        if (spriteChild) PrepareSpriteChild(topDown, native2D);
    }
    if (spriteChild) UpdateSpriteChild(topDown, native2D);
    UpdateScale();
}

void Char::_FixedUpdate() {
    MoveRigidbody();
    DoTurn(true);
}

std::string Char::ObjectName() const {
    // Falls back to the component's own name while there is no game object.
    return gameObject() ? gameObject()->name : name;
}

}  // namespace QV
