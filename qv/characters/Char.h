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
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/routines/Routine.h"
#include "qv/characters/CharEnums.h"
#include "qv/characters/Expression.h"
#include "qv/characters/Paths.h"
#include "qv/core/FloatLerp.h"
#include "qv/core/Vector2Lerp.h"
#include "qv/core/Vector3Lerp.h"
#include "qv/speech/LipSyncShape.h"
#include "engine/core/Transform.h"
#include "qv/characters/Hand.h"

namespace engine {
class Animator;
class CapsuleCollider;
class CharacterController;
class Collider;
class Rigidbody;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace QV {

class ActionList;
class ActionListAsset;
class AnimEngine;
class Cutscene;
class FollowSortingMap;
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

    // ---- Presentation (the animation hand-off and sprites build on these) ----
    engine::Ref<engine::Transform> spriteChild;
    bool turn2DCharactersIn3DSpace = true;
    std::string spriteDirection = "D";
    std::string currentSpriteName;
    QV_2DFrameFlipping frameFlipping = QV_2DFrameFlipping::None;
    bool lockScale = false;
    float spriteScale = 1.0f;
    engine::Vector3 originalScale{1.0f};
    engine::Ref<engine::Animator> customAnimator;
    bool animatorIsOnRoot = false;
    bool ikHeadTurning = false;
    engine::Ref<FollowSortingMap> followSortingMap;

    // ---- Head turning ----
    HeadFacing headFacing = HeadFacing::None;
    engine::Ref<engine::Transform> headTurnTarget;
    engine::Vector3 headTurnTargetOffset{0.0f};

    // ---- Speech ----
    // The display name and its translation line, the subtitle colour, the voice source, the
    // scroll sound, the expressions and the lip-sync timeline of the current line.
    std::string speechLabel;
    int lineID = -1;
    int displayLineID = -1;
    engine::Color speechColor = engine::Color::white();
    engine::Ref<engine::AudioSource> speechAudioSource;
    engine::Ref<engine::AudioClip> textScrollClip;
    std::vector<Expression> expressions;
    std::vector<LipSyncShape> lipSyncShapes;
    bool isLipSyncing = false;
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
    // Turns the head toward a target plus offset; a Hotspot request is ignored while the
    // facing is Manual. The angles follow in the head-turning step of the frame.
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

    // ---- Head turning ----
    void ClearHeadTurnTarget(bool isInstant);
    // Clears only a facing of that kind.
    void ClearHeadTurnTarget(bool isInstant, HeadFacing facing);

    // ---- Speech ----
    // The display name in a language: the object's name without a label.
    std::string GetName(int languageNumber = 0) const;
    // A blank name is refused; a negative line ID keeps the label's own line.
    void SetName(const std::string& newName, int lineID);
    // The active line exists and animates.
    bool isTalking() const;
    void SetSpeechVolume(float volume);
    void StartLipSync(std::vector<LipSyncShape> shapes);
    // Ends the talking: the lip-sync timeline and the voice stop.
    void StopSpeaking();
    // 99 for "None"; -1 when no expression has the label.
    int GetExpressionID(const std::string& label) const;
    void SetExpression(int ID);
    void ClearExpression();
    const Expression* CurrentExpression() const;

    // The bones held objects are parented to.
    engine::Ref<engine::Transform> leftHandBone;
    engine::Ref<engine::Transform> rightHandBone;
    // The hand's bone; none for any other hand value.
    engine::Transform* GetHandTransform(Hand hand) const;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(leftHandBone);
        QV_FIELD(rightHandBone);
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
        QV_FIELD(spriteChild);
        QV_FIELD(turn2DCharactersIn3DSpace);
        QV_FIELD(spriteDirection);
        QV_FIELD(frameFlipping);
        QV_FIELD(lockScale);
        QV_FIELD(spriteScale);
        QV_FIELD(customAnimator);
        QV_FIELD(ikHeadTurning);
        QV_FIELD(speechLabel);
        QV_FIELD(lineID);
        QV_FIELD(displayLineID);
        QV_FIELD(speechColor);
        QV_FIELD(speechAudioSource);
        QV_FIELD(textScrollClip);
        QV_FIELD(expressions);
    }

protected:
    // The per-frame work of a plain character, which the kinds call from their own _Update.
    void BaseUpdate();
    void SpeedUpdate();
    void Decelerate();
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

    // The animation hand-off, sprite and head-turn steps of the frame; the animation Parts
    // fill them in.
    void CalculateHeadTurn() {}
    void PrepareSpriteChild(bool /*isTopDown*/, bool /*isUnity2D*/) {}
    void AnimUpdate() {}
    void UpdateSpriteChild(bool /*isTopDown*/, bool /*isUnity2D*/) {}
    void UpdateScale() {}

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

private:
    void MoveToPoint(const engine::Vector3& point, bool run, bool usePathfinding, bool keepPath);
    void MoveBody();
    // How much faster running is than walking.
    float RunFactor() const;
    engine::Routine RunNodeListCo(float delay, engine::Ref<Cutscene> cutscene,
                                  engine::Ref<ActionListAsset> asset);
    void OnManuallyTurnOff();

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
};

}  // namespace QV
