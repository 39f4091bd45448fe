#pragma once
// The base of every character: its data, its fixed per-frame, late and physics-step work, its
// movement state and speed, path following, turning toward its look direction and moving its
// body (by transform, character controller, or 3D or 2D rigid body). Players and non-player
// characters derive from it.

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/EventConnection.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/routines/Routine.h"
#include "qv/characters/CharEnums.h"
#include "qv/characters/Expression.h"
#include "qv/characters/Hand.h"
#include "qv/characters/IKLimbController.h"
#include "qv/characters/Paths.h"
#include "qv/characters/SpriteDirectionData.h"
#include "qv/core/CharDirection.h"
#include "qv/core/FloatLerp.h"
#include "qv/core/Vector2Lerp.h"
#include "qv/core/Vector3Lerp.h"
#include "qv/cursors/CursorIconBase.h"
#include "qv/speech/LipSyncShape.h"

namespace engine {
class Animation;
class AnimationClip;
class Animator;
class CapsuleCollider;
class CharacterController;
class Collider;
class Rigidbody;
class Rigidbody2D;
class Sprite;
class SpriteRenderer;
class PlayableDirector;
class Transform;
}  // namespace engine

namespace QV {

class ActionList;
class ActionListAsset;
class AnimEngine;
class Cutscene;
class FollowSortingMap;
class LipSyncTexture;
class Shapeable;
class Sound;
class Speech;

class Char : public engine::Behaviour {
public:
    Char();
    ~Char() override;

    // ---- State ----
    CharState charState = CharState::Idle;
    std::unique_ptr<AnimEngine> animEngine;
    bool isRunning = false;
    float moveSpeed = 0.0f;
    engine::Vector3 moveDirection{0.0f};
    engine::Vector3 lookDirection{0.0f};
    engine::Quaternion newRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 newVel{0.0f};
    bool isReversing = false;
    float turnFloat = 0.0f;
    bool tankTurning = false;
    bool isJumping = false;
    bool isTurningBeforeWalking = false;
    float lastDist = std::numeric_limits<float>::infinity();
    bool isExactLerping = false;
    engine::Vector3 exactDestination{0.0f};
    // Marks "no exact destination".
    engine::Vector3 defaultExactDestination{0.0f, 0.0f, 1234.5f};

    // ---- Animation choice ----
    AnimationEngine animationEngine = AnimationEngine::SpritesNative;
    std::string customAnimationClass;
    MotionControl motionControl = MotionControl::Automatic;
    TalkingAnimation talkingAnimation = TalkingAnimation::Standard;
    bool separateTalkingLayer = false;

    // ---- Speeds ----
    float walkSpeedScale = 2.0f;
    float runSpeedScale = 6.0f;
    float reverseSpeedFactor = 1.0f;
    bool canRunInReverse = true;
    float turnSpeed = 7.0f;
    float acceleration = 6.0f;
    // 0 or less: acceleration serves instead.
    float deceleration = 0.0f;
    bool turnBeforeWalking = false;
    float runDistanceThreshold = 1.0f;
    float turningAngleThreshold = 4.0f;
    float rootTurningFactor = 0.0f;
    // Move only when the displayed sprite changes.
    bool antiGlideMode = false;
    bool retroPathfinding = false;
    // Below zero: the settings' value serves instead.
    float pathfindUpdateFrequency = -1.0f;

    // ---- Scale and reduction ----
    float sortingMapScale = 1.0f;
    bool affectedByVerticalReduction = true;
    float nonFacingFactor = 1.0f;
    bool doWallReduction = false;
    std::string wallLayer = "Default";
    float wallDistance = 0.5f;
    bool wallReductionOnlyParameter = true;
    float wallReductionFactor = 1.0f;
    engine::Vector3 wallRayOrigin{0.0f};
    float wallRayForward = 0.0f;

    // ---- Body and physics ----
    engine::Vector3 upDirection{0.0f, 1.0f, 0.0f};
    float prevHeight = 0.0f;
    float heightChange = 0.0f;
    bool ignoreGravity = false;
    bool freezeRigidbodyWhenIdle = false;
    bool useRigidbodyForMovement = true;
    bool useRigidbody2DForMovement = false;
    float originalGravityScale = 1.0f;
    float simulatedMass = 1.0f;
    float simulatedVerticalSpeed = 0.0f;
    int groundCheckLayerMask = 1;

    // ---- Rotation kept when the body cannot rotate ----
    engine::Quaternion actualRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 actualForward{0.0f, 0.0f, 1.0f};
    engine::Vector3 actualRight{1.0f, 0.0f, 0.0f};

    // ---- Paths ----
    engine::Ref<Paths> ownPath;
    engine::Ref<Paths> activePath;
    int targetNode = 0;
    int prevNode = 0;
    bool pausePath = false;
    float pausePathTime = 0.0f;
    engine::Ref<ActionList> nodeActionList;
    engine::Ref<Paths> lastPathActivePath;
    int lastPathTargetNode = 0;
    int lastPathPrevNode = 0;
    QV_PathType lockedPathType = QV_PathType::ForwardOnly;
    int lockedEndIndex = -1;
    // Seconds to the next recalculation of a pathfinding route; 0: none pending; -1: a
    // destination given without pathfinding.
    float pathfindUpdateTime = 0.0f;

    // ---- Presentation: legacy clips and their bones ----
    engine::Ref<engine::AnimationClip> idleAnim;
    engine::Ref<engine::AnimationClip> walkAnim;
    engine::Ref<engine::AnimationClip> runAnim;
    engine::Ref<engine::AnimationClip> talkAnim;
    engine::Ref<engine::AnimationClip> turnLeftAnim;
    engine::Ref<engine::AnimationClip> turnRightAnim;
    engine::Ref<engine::AnimationClip> headLookLeftAnim;
    engine::Ref<engine::AnimationClip> headLookRightAnim;
    engine::Ref<engine::AnimationClip> headLookUpAnim;
    engine::Ref<engine::AnimationClip> headLookDownAnim;
    engine::Ref<engine::Transform> upperBodyBone;
    engine::Ref<engine::Transform> leftArmBone;
    engine::Ref<engine::Transform> rightArmBone;
    engine::Ref<engine::Transform> neckBone;
    float animCrossfadeSpeed = 0.2f;

    // ---- Presentation: animator parameters (an empty name is not driven) ----
    std::string moveSpeedParameter = "Speed";
    std::string talkParameter = "IsTalking";
    std::string directionParameter = "Direction";
    std::string angleParameter = "Angle";
    std::string verticalMovementParameter;
    std::string isGroundedParameter;
    std::string jumpParameter;
    std::string turnParameter;
    std::string headYawParameter;
    std::string headPitchParameter;
    std::string expressionParameter;
    int headLayer = 1;
    int mouthLayer = 2;
    engine::Ref<engine::Animator> customAnimator;
    bool animatorIsOnRoot = false;

    // ---- Presentation: sprites ----
    engine::Ref<engine::Transform> spriteChild;
    bool turn2DCharactersIn3DSpace = true;
    RotateSprite3D rotateSprite3D = RotateSprite3D::CameraFacingDirection;
    std::string idleAnimSprite = "idle";
    std::string walkAnimSprite = "walk";
    std::string runAnimSprite = "run";
    std::string talkAnimSprite = "talk";
    bool lockScale = false;
    float spriteScale = 1.0f;
    bool lockDirection = false;
    std::string spriteDirection = "D";
    // Degrees anticlockwise from facing the camera.
    float spriteAngle = 0.0f;
    bool doDirections = true;
    bool doDiagonals = false;
    bool crossfadeAnims = false;
    QV_2DFrameFlipping frameFlipping = QV_2DFrameFlipping::None;
    bool flipCustomAnims = false;
    // The frames shown are mirrored.
    bool flipFrames = false;
    engine::Vector3 originalScale{1.0f};
    AngleSnapping angleSnapping = AngleSnapping::None;
    SpriteDirectionData _spriteDirectionData;
    engine::Ref<FollowSortingMap> followSortingMap;
    std::string currentSpriteName;

    // ---- Head turning ----
    HeadFacing headFacing = HeadFacing::None;
    engine::Ref<engine::Transform> headTurnTarget;
    engine::Vector3 headTurnTargetOffset{0.0f};
    // x yaw, y pitch.
    engine::Vector2 targetHeadAngles{0.0f};
    engine::Vector2 actualHeadAngles{0.0f};
    float headTurnWeight = 0.0f;
    float headTurnSpeed = 4.0f;
    // The head turns by the animator's IK (angles in degrees) instead of animation.
    bool ikHeadTurning = false;
    float headIKTurnFactor = 1.0f;
    float bodyIKTurnFactor = 0.0f;
    float eyesIKTurnFactor = 1.0f;

    // ---- Hands ----
    engine::Ref<engine::Transform> leftHandBone;
    engine::Ref<engine::Transform> rightHandBone;
    engine::Ref<engine::GameObject> leftHandHeldObject;
    engine::Ref<engine::GameObject> rightHandHeldObject;
    IKLimbController leftHandIKController;
    IKLimbController rightHandIKController;

    // ---- Speech ----
    // The display name and its translation line, the subtitle colour, the voice source, the
    // scroll sound, the expressions and the lip-sync timeline of the current line.
    std::string speechLabel;
    int lineID = -1;
    int displayLineID = -1;
    // The label in the current language.
    std::string cachedLabel;
    engine::Color speechColor = engine::Color::white();
    // Where subtitles anchor.
    engine::Ref<engine::Transform> speechMenuPlacement;
    CursorIconBase portraitIcon;
    bool useExpressions = false;
    std::vector<Expression> expressions;
    bool mapExpressionsToShapeable = false;
    int expressionGroupID = 0;
    float expressionTransitionTime = 0.2f;
    std::vector<LipSyncShape> lipSyncShapes;
    bool isLipSyncing = false;
    std::string phonemeParameter;
    std::string phonemeNormalisedParameter;
    int lipSyncGroupID = 0;
    float lipSyncBlendShapeSpeedFactor = 1.0f;
    engine::Ref<Shapeable> shapeable;
    engine::Ref<LipSyncTexture> lipSyncTexture;
    engine::Ref<engine::AudioClip> walkSound;
    engine::Ref<engine::AudioClip> runSound;
    engine::Ref<engine::AudioClip> textScrollClip;
    engine::Ref<Sound> soundChild;
    // Plays the walk and run sounds.
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::AudioSource> speechAudioSource;
    engine::Ref<Sound> speechSound;
    // The line this character is speaking, followed through the speech events.
    Speech* activeSpeech = nullptr;

    // ---- Engine callbacks ----
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    // ---- Virtual operations, in their fixed order ----
    virtual std::string GetTranslatableString(int index) const;
    virtual int GetTranslationID(int index) const;
    // Prepares the character when it is created.
    virtual void _Awake();
    virtual bool IsPlayer() const;
    virtual bool IsCapableOfJumping() const;
    virtual bool IsActivePlayer() const;
    virtual void _Update();
    virtual void _LateUpdate();
    virtual void _FixedUpdate();
    virtual void Accelerate();
    virtual void StopTankTurning();
    // Ends the active path and stops turning.
    virtual void EndPath();
    // Turns the head toward a target plus offset (at once when instant); a Hotspot request is
    // ignored while the facing is Manual.
    virtual void SetHeadTurnTarget(engine::Transform* target, const engine::Vector3& offset,
                                   bool isInstant, HeadFacing facing = HeadFacing::Manual);
    virtual bool CanBeDirectControlled() const;
    virtual float GetTurnFloat() const;

    // ---- Derived values ----
    engine::Transform* Transform() const;
    bool CanPhysicallyRotate() const;
    engine::Quaternion TransformRotation() const;
    void TransformRotation(const engine::Quaternion& value);
    engine::Vector3 TransformForward() const;
    engine::Vector3 TransformRight() const;
    engine::Vector3 Flatten3D(const engine::Vector3& v) const;
    engine::Vector3 GetSmartPosition(const engine::Vector3& point) const;
    float GetVerticalReductionFactor() const;
    RootMotionType GetRootMotionType() const;
    float GetScriptTurningFactor() const;
    float GetDeceleration() const;
    engine::Quaternion GetTargetRotation() const;
    bool IsTurning(float angleThreshold) const;
    bool IsTurning() const { return IsTurning(turningAngleThreshold); }
    bool IsMovingAlongPath() const;
    float GetTargetSpeed() const;
    float GetMoveSpeed(bool reduceNonFacing = false);
    float GetNonFacingReductionFactor() const;
    float GetUpAmount(const engine::Vector3& v) const;

    // ---- Animation engine ----
    void ResetAnimationEngine();
    AnimEngine* GetAnimEngine();
    void SetAnimEngine(AnimationEngine animationEngineType,
                       const std::string& customClassName = "");
    engine::Animator* GetAnimator();
    void ResetAnimator();

    // ---- Turning and body movement ----
    void Teleport(const engine::Vector3& position, bool recalculateActivePathfind = false);
    void SetRotation(const engine::Quaternion& rotation);
    void SetRotation(float angle);
    void SetLookDirection(const engine::Vector3& direction, bool isInstant = false);
    void SetMoveDirection(const engine::Vector3& direction, bool smooth = false);
    void SetMoveDirectionAsForward();
    void SetMoveDirectionAsBackward();
    void StopTurning();
    bool IsGrounded(bool reportError = false);
    bool IsTurningBeforeWalking();

    // ---- State accessors ----
    void Halt(bool stopTurning = true);
    void StartDecelerating();
    void ForceIdle() { charState = CharState::Idle; }
    MotionControl GetMotionControl() const { return motionControl; }
    float GetHeightChange() const { return heightChange; }
    engine::Quaternion GetFrameRotation() const { return newRotation; }
    bool IsReversing() const { return isReversing; }
    engine::Vector3 GetMoveDirection() const { return moveDirection; }
    float MoveSpeed() const { return moveSpeed; }
    bool IsJumping() const { return isJumping; }
    engine::Vector3 UpDirection() const { return upDirection; }
    void UpDirection(const engine::Vector3& value) { upDirection = value; }
    void AffectedByVerticalReduction(bool value) { affectedByVerticalReduction = value; }
    float PathfindUpdateFrequency() const;
    void PathfindUpdateFrequency(float value) { pathfindUpdateFrequency = value; }
    // The timeline clip that drives the character's animation, or none.
    engine::Object* ActiveCharacterAnimationShot() const {
        return activeCharacterAnimationShot.get();
    }
    void ActiveCharacterAnimationShot(engine::Object* shot) { activeCharacterAnimationShot = shot; }

    // ---- Path following ----
    void MoveToPoint(const engine::Vector3& point, bool run = false, bool usePathfinding = false);
    void MoveAlongPoints(const std::vector<engine::Vector3>& pointData, bool run,
                         bool allowPathfinding = false);
    void SetPath(Paths* path, PathSpeed speed);
    void SetPath(Paths* path);
    void SetPath(Paths* path, int targetNode, int prevNode);
    void SetPath(Paths* path, int targetNode, int prevNode, bool affectY);
    void SetPath(Paths* path, PathSpeed speed, int targetNode, int prevNode);
    void EndPath(Paths* path, bool stopTurning = true);
    void ResumeLastPath();
    void SetLastPath(Paths* path, int targetNode, int prevNode);
    void ForgetLastPath() { lastPathActivePath = nullptr; }
    Paths* GetPath() const { return activePath.get(); }
    int GetTargetNode() const { return targetNode; }
    int GetPreviousNode() const { return prevNode; }
    Paths* GetLastPath() const { return lastPathActivePath.get(); }
    int GetLastTargetNode() const { return lastPathTargetNode; }
    int GetLastPrevNode() const { return lastPathPrevNode; }
    void ReverseDirection();
    bool IsPathfinding() const;
    bool WillStopAtNextNode() const;
    engine::Vector3 GetTargetPosition(bool getLastNode = false) const;
    void PausePath(float delay, Cutscene* cutscene);
    void PausePath(float delay, ActionListAsset* actionListAsset);
    void PausePath(float delay);
    void RecalculateActivePathfind();

    // ---- Animation hand-off and sprites ----
    // The legacy clip player on the character (cached).
    engine::Animation* GetAnimation();
    // Removes every clip but the idle, walk and run ones from the clip players.
    void ResetBaseClips();
    // The blend-shape group on the character, else in its children.
    Shapeable* GetShapeable();
    // "_" + the direction suffix.
    std::string GetSpriteDirection(bool ignoreFrameFlipping = false) const;
    std::string GetSpriteDirectionSuffix(bool ignoreFrameFlipping = false) const;
    // D 0, L 1, R 2, U 3, DL 4, DR 5, UL 6, UR 7; anything else 0.
    int GetSpriteDirectionInt(bool ignoreFrameFlipping = false) const;
    float GetSpriteAngle() const { return spriteAngle; }
    // Locks the direction.
    void SetSpriteDirection(CharDirection direction);
    // A locked, mirrored direction is saved as the direction it mirrors.
    std::string GetSpriteDirectionToSave() const;
    // The direction set, made from doDirections and doDiagonals when missing.
    SpriteDirectionData& spriteDirectionData();
    void spriteDirectionData(const SpriteDirectionData& value) { _spriteDirectionData = value; }
    // Locks the sorting through the sorting-map follower, else on the first renderer below.
    void SetSorting(int order);
    void SetSorting(const std::string& layerName);
    void ReleaseSorting();
    void UpdateFrameFlipping(bool force = false);
    // An angle (degrees) snapped to the nearest 90 or 45 degrees ("above 315" gives 360).
    static float SnapAngle(float angle, AngleSnapping snapping);
    void InitSpriteChild();
    // The frame's render scale and speed from the sorting map (or the scale lock).
    void UpdateScale();

    // ---- Head turning ----
    void ClearHeadTurnTarget(bool isInstant);
    // Only when the current facing is of that kind.
    void ClearHeadTurnTarget(bool isInstant, HeadFacing _headFacing);
    // The point looked at, or zero when not facing.
    engine::Vector3 GetHeadTurnTarget() const;
    bool IsMovingHead() const;
    void SnapHeadMovement();
    // The animator's IK pass: the head look-at and both hands' goals.
    void OnAnimatorIK(engine::Animator& animator);

    // ---- Hands ----
    IKLimbController& LeftHandIKController() { return leftHandIKController; }
    IKLimbController& RightHandIKController() { return rightHandIKController; }
    // Parents the object to the hand's bone; false without a bone (the object still counts as
    // held in that hand).
    bool HoldObject(engine::GameObject* objectToHold, Hand hand);
    // The object dropped (none when destroyed or when the hand held nothing).
    engine::GameObject* ReleaseHeldObject(Hand hand, bool destroy = false);
    void ReleaseHeldObjects(bool destroy = false);
    engine::Transform* GetHandTransform(Hand hand) const;

    // ---- Timeline control ----
    // A timeline track drives the character.
    bool isUnderTimelineControl = false;
    // A head-turn track aims the head; the IK pass applies it.
    bool timelineHeadTurnOverride = false;
    engine::Ref<engine::Transform> timelineHeadTurnTarget;
    engine::Vector3 timelineHeadTurnTargetOffset{0.0f};
    float timelineHeadTurnWeight = 0.0f;
    // No target releases the override.
    void SetTimelineHeadTurnOverride(engine::Transform* target, const engine::Vector3& offset,
                                     float weight);
    void ReleaseTimelineHeadTurnOverride();
    void OnEnterTimeline(engine::PlayableDirector* director, int trackIndex);
    void OnExitTimeline(engine::PlayableDirector* director, int trackIndex);

    // ---- Speech ----
    // The display name in a language: the object's name without a label.
    std::string GetName(int languageNumber = 0);
    // A blank name is refused. A negative line ID keeps the label's own.
    void SetName(const std::string& newName, int _lineID);
    void UpdateLabel(int language);
    int GetTranslationType(int index) const;
    // The active line exists and animates.
    bool isTalking() const;
    Speech* GetCurrentSpeech() const { return activeSpeech; }
    // Where subtitles anchor in the world, and on screen (viewport units).
    engine::Vector3 GetSpeechWorldPosition();
    engine::Vector2 GetSpeechScreenPosition(bool keepWithinScreen = false);
    void SetSpeechVolume(float volume);
    void StartLipSync(std::vector<LipSyncShape> shapes);
    int GetLipSyncFrame() const;
    float GetLipSyncNormalised() const;
    // Lip-syncing onto the character itself (portrait and game object output).
    bool LipSyncGameObject() const;
    void ProcessLipSync();
    // Ends the talking: the lip-sync timeline and the voice stop.
    void StopSpeaking();
    // The walk or run clip on the walk/run source while moving.
    void PlayStandardAudio();
    void StopStandardAudio();
    // 99 for "None"; -1 when no expression has the label.
    int GetExpressionID(const std::string& label) const;
    // The current expression's ID; 0 without one.
    int GetExpressionID() const;
    void SetExpression(int ID);
    void SetExpression(const std::string& label);
    void ClearExpression();
    const Expression* CurrentExpression() const;
    // The current expression's portrait when expressions are used and it has one.
    CursorIconBase* GetPortrait();
    // The portrait as a sprite: the whole picture for a still icon, the lip-sync frame while
    // lip-syncing, else the animated frame (moving only while talking).
    engine::Sprite* GetPortraitSprite();

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(animationEngine);
        QV_FIELD(customAnimationClass);
        QV_FIELD(motionControl);
        QV_FIELD(talkingAnimation);
        QV_FIELD(separateTalkingLayer);
        QV_FIELD(walkSpeedScale);
        QV_FIELD(runSpeedScale);
        QV_FIELD(reverseSpeedFactor);
        QV_FIELD(canRunInReverse);
        QV_FIELD(turnSpeed);
        QV_FIELD(acceleration);
        QV_FIELD(deceleration);
        QV_FIELD(turnBeforeWalking);
        QV_FIELD(runDistanceThreshold);
        QV_FIELD(turningAngleThreshold);
        QV_FIELD(rootTurningFactor);
        QV_FIELD(antiGlideMode);
        QV_FIELD(retroPathfinding);
        QV_FIELD(pathfindUpdateFrequency);
        QV_FIELD(affectedByVerticalReduction);
        QV_FIELD(doWallReduction);
        QV_FIELD(wallLayer);
        QV_FIELD(wallDistance);
        QV_FIELD(wallReductionOnlyParameter);
        QV_FIELD(upDirection);
        QV_FIELD(ignoreGravity);
        QV_FIELD(freezeRigidbodyWhenIdle);
        QV_FIELD(useRigidbodyForMovement);
        QV_FIELD(useRigidbody2DForMovement);
        QV_FIELD(simulatedMass);
        QV_FIELD(groundCheckLayerMask);
        QV_FIELD(idleAnim);
        QV_FIELD(walkAnim);
        QV_FIELD(runAnim);
        QV_FIELD(talkAnim);
        QV_FIELD(turnLeftAnim);
        QV_FIELD(turnRightAnim);
        QV_FIELD(headLookLeftAnim);
        QV_FIELD(headLookRightAnim);
        QV_FIELD(headLookUpAnim);
        QV_FIELD(headLookDownAnim);
        QV_FIELD(upperBodyBone);
        QV_FIELD(leftArmBone);
        QV_FIELD(rightArmBone);
        QV_FIELD(neckBone);
        QV_FIELD(animCrossfadeSpeed);
        QV_FIELD(moveSpeedParameter);
        QV_FIELD(talkParameter);
        QV_FIELD(directionParameter);
        QV_FIELD(angleParameter);
        QV_FIELD(verticalMovementParameter);
        QV_FIELD(isGroundedParameter);
        QV_FIELD(jumpParameter);
        QV_FIELD(turnParameter);
        QV_FIELD(headYawParameter);
        QV_FIELD(headPitchParameter);
        QV_FIELD(expressionParameter);
        QV_FIELD(headLayer);
        QV_FIELD(mouthLayer);
        QV_FIELD(customAnimator);
        QV_FIELD(spriteChild);
        QV_FIELD(turn2DCharactersIn3DSpace);
        QV_FIELD(rotateSprite3D);
        QV_FIELD(idleAnimSprite);
        QV_FIELD(walkAnimSprite);
        QV_FIELD(runAnimSprite);
        QV_FIELD(talkAnimSprite);
        QV_FIELD(lockScale);
        QV_FIELD(spriteScale);
        QV_FIELD(lockDirection);
        QV_FIELD(spriteDirection);
        QV_FIELD(doDirections);
        QV_FIELD(doDiagonals);
        QV_FIELD(crossfadeAnims);
        QV_FIELD(frameFlipping);
        QV_FIELD(flipCustomAnims);
        QV_FIELD(angleSnapping);
        QV_FIELD(_spriteDirectionData);
        QV_FIELD(headTurnSpeed);
        QV_FIELD(ikHeadTurning);
        QV_FIELD(headIKTurnFactor);
        QV_FIELD(bodyIKTurnFactor);
        QV_FIELD(eyesIKTurnFactor);
        QV_FIELD(leftHandBone);
        QV_FIELD(rightHandBone);
        QV_FIELD(speechLabel);
        QV_FIELD(lineID);
        QV_FIELD(displayLineID);
        QV_FIELD(speechColor);
        QV_FIELD(speechMenuPlacement);
        QV_FIELD(portraitIcon);
        QV_FIELD(useExpressions);
        QV_FIELD(expressions);
        QV_FIELD(mapExpressionsToShapeable);
        QV_FIELD(expressionGroupID);
        QV_FIELD(expressionTransitionTime);
        QV_FIELD(phonemeParameter);
        QV_FIELD(phonemeNormalisedParameter);
        QV_FIELD(lipSyncGroupID);
        QV_FIELD(lipSyncBlendShapeSpeedFactor);
        QV_FIELD(walkSound);
        QV_FIELD(runSound);
        QV_FIELD(textScrollClip);
        QV_FIELD(soundChild);
        QV_FIELD(audioSource);
        QV_FIELD(speechAudioSource);
        QV_FIELD(speechSound);
    }

protected:
    // The per-frame work of a plain character, which the kinds call from their own _Update.
    void BaseUpdate();
    void SpeedUpdate();
    void Decelerate();
    // The speed eases toward the target at the character's acceleration.
    void EaseSpeedTo(float targetSpeed);
    bool AccurateDestination() const;
    void AccurateAcc(float speed, bool canStop);
    void PathUpdate();
    void SetNextNodes(bool turnFirst);
    bool CanTurnBeforeMoving() const;
    void TurnBeforeWalking();
    void Turn(bool isInstant);
    void DoTurn(bool isFixedUpdate);
    void PhysicsUpdate();
    void MoveUpdate();
    bool DoRigidbodyMovement() const;
    bool DoRigidbodyMovement2D() const;
    void MoveRigidbody();
    void UpdateWallReductionFactor();
    void CalcHeightChange();

    // The animation hand-off, sprite and head-turn steps of the frame.
    void CalculateHeadTurn();
    void AnimateHeadTurn();
    void PrepareSpriteChild(bool isTopDown, bool isUnity2D);
    void AnimUpdate();
    void UpdateSpriteChild(bool isTopDown, bool isUnity2D);

    // Cached components.
    engine::Ref<engine::Transform> _transform;
    engine::Ref<engine::CharacterController> _characterController;
    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<engine::Rigidbody2D> _rigidbody2D;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::CapsuleCollider> _capsuleCollider;
    std::vector<engine::Ref<engine::CapsuleCollider>> capsuleColliders;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::Animator> _animator;
    bool animatorLooked_ = false;
    engine::Ref<engine::Animation> _animation;
    bool animationLooked_ = false;

private:
    void MoveToPoint(const engine::Vector3& point, bool run, bool usePathfinding, bool keepPath);
    void MoveBody();
    // How much faster running is than walking.
    float RunFactor() const;
    engine::Routine RunNodeListCo(float delay, engine::Ref<Cutscene> cutscene,
                                  engine::Ref<ActionListAsset> asset);
    void OnManuallyTurnOff();
    // The steps of _Awake, in order.
    void FindWallRayShape();
    void FindOwnPathAndScale();
    void SetUpAnimation();
    void FindSpriteChild();
    void SetUpRigidbodies();
    void FindColliders();
    void AssignMixerGroups();
    void ShowStartingPose();

    // Smoothing records.
    FloatLerp turnFloatLerp;
    FloatLerp newAngleLerp;
    FloatLerp newAngleLinearLerp{true};
    FloatLerp headTurnWeightLerp;
    FloatLerp nonFacingFactorLerp;
    FloatLerp wallReductionLerp;
    FloatLerp moveSpeedLerp;
    Vector2Lerp targetHeadAngleLerp;
    Vector2Lerp actualHeadAngleLerp;
    Vector3Lerp exactPositionLerp;

    engine::Ref<engine::Object> activeCharacterAnimationShot;
    engine::ScopedConnection turnOffConnection_;
    int currentExpression_ = -1;
    engine::ScopedConnection startSpeechConnection_;
    engine::ScopedConnection stopSpeechConnection_;
    engine::ScopedConnection languageConnection_;
    // The animator whose IK pass the character listens to.
    engine::Ref<engine::Animator> ikAnimator_;
    engine::ScopedConnection ikConnection_;

    // The head-turn angles toward the current target (CalculateHeadTurn step).
    engine::Vector2 HeadAnglesToTarget(const engine::Vector3& target);
    // The neck, else a point 0.8 of the body's height up, else the position.
    engine::Vector3 HeadBasePoint() const;
    engine::Vector3 CalculateIKHeadTurnPosition() const;
    void ListenToIK();
    // Whether a clip plays on the walk/run source.
    bool IsPlayingStandardClip() const;
    std::string ObjectName() const;
};

}  // namespace QV
