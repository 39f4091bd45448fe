/*
 * Holds the settings, running state and step methods of an orbiting follow camera. The settings go
 * through Reflect, while the running state starts from the initializers here and is carried from
 * frame to frame in plain members. DoUpdate drives a chain of steps: an influence and an input
 * pair are obtained first and handed on as arguments, distance and angles follow, and position and
 * rotation come last. Snap, look-at and auto-move calls let other code steer the same angles from
 * outside that chain. Callers mostly read results back through small getters.
 */
#pragma once
// A camera that orbits a target (normally the player) at a distance: turned by input, pulled
// behind the target as it moves, tilted toward a rest pitch, zoomed, kept out of walls by
// sphere casts and optionally turned toward a look-at object. It moves itself in its own
// per-frame or late handler (updateMethod), not in the frame driver's camera step; the main
// camera then copies it. Angles are degrees: spin is the yaw about world up, pitch is
// positive looking down.

#include <string>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/EventConnection.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "qv/cameras/_Camera.h"
#include "qv/core/FloatLerp.h"
#include "qv/core/Vector3Lerp.h"

namespace QV {

// A forward declaration is enough because Player appears here only as a pointer parameter of
// OnSetPlayer; code that dereferences it needs the full type.
class Player;

// Settings and running state are public with no setters in front of them, so other code can write
// them between frames. Don't assume that a value changes only inside the update steps.
class GameCameraThirdPerson : public _Camera {
public:
    // Zero is BehindTarget here, not None as in ZoomMethod, so a zero-initialized value still
    // picks a direction.
    enum class InitialDirection {
        BehindTarget = 0,
        PreviousCameraSpin = 1,
        PreviousCameraDirection = 2,
        PreviousCameraRelativePosition = 3,
        SetAngles = 4,
        None = 5
    };
    enum class ZoomMethod { None = 0, AxisControlsDistance = 1, ButtonControlsFOV = 2 };
    enum class UpdateMethod { Update = 0, LateUpdate = 1 };

    // The pivot height and distance at one end (or the middle) of the pitch range.
    struct RegionInfluence {
        float heightOffset = 1.5f;
        float distance = 2.0f;
        float HeightOffset() const { return heightOffset; }
        float Distance() const { return distance; }
        template <class V>
        void Reflect(V& v) {
            QV_FIELD(heightOffset);
            QV_FIELD(distance);
        }
    };

    std::string spinAxis = "CursorHorizontal";
    std::string pitchAxis = "CursorVertical";
    bool requireLockedCursor = false;
    bool allowCutsceneControl = false;
    bool allowConversationControl = false;
    InitialDirection initialDirection = InitialDirection::BehindTarget;
    // (spin, pitch) for SetAngles.
    engine::Vector2 intialDirectionAngles{0.0f, 0.0f};
    bool initialOnSwitch = false;
    engine::Vector2 inputInfluence{3.0f, 3.0f};
    engine::Vector2 maxInput{3.0f, 3.0f};
    engine::Vector2 inputSmoothing{0.3f, 0.3f};
    // All three regions start with the same height 1.5 and distance 2.0, so the ends and the
    // middle of the pitch range differ only once they are given different values.
    RegionInfluence topRegion;
    RegionInfluence midRegion;
    RegionInfluence bottomRegion;
    // The keys span a signed range, -1 to 1, whereas lookAtCurve and edgeCurve run from 0 to 1. An
    // input for one kind must be rescaled before it is used with the other.
    engine::AnimationCurve heightOffsetCurve{{{-1.0f, -1.0f}, {1.0f, 1.0f}}};
    float normalDistance = 2.0f;
    float fastDistanceFactor = 2.0f;
    float distanceAcceleration = 5.0f;
    float distanceInfluenceAcceleration = 10.0f;
    // This and distanceInfluence sit among the settings but are not in Reflect, so they are
    // running values that begin at 0.
    float actualDistance = 0.0f;
    float distanceInfluence = 0.0f;
    bool targetMovementInfluencesSpin = true;
    float targetSpinAcceleration = 2.0f;
    float targetSpinInfluence = 1.0f;
    float targetSpinDelay = 2.0f;
    bool targetMovementInfluencesPitch = true;
    float targetPitchInfluence = 1.0f;
    // With pitch positive looking down, 0 is a level view and a positive angle rests the camera
    // above the target, looking down on it.
    float targetPitchRestAngle = 0.0f;
    float pitchAcceleration = 8.0f;
    // Both limits stop 10 degrees short of vertical. At exactly 90 degrees the view direction is
    // parallel to world up and no longer determines a spin.
    float minPitch = -80.0f;
    float maxPitch = 80.0f;
    bool doLimitSpin = false;
    float minSpin = -80.0f;
    float maxSpin = 80.0f;
    float spinLimitOffset = 0.0f;
    float spinAcceleration = 8.0f;
    float edgeCurvature = 0.0f;
    // The rise is held back to the end: at 0.715 the value is only 0.263, and at 0.9363 it is
    // 0.648, which leaves 0.352 of the climb for the last 0.0637 of the range.
    engine::AnimationCurve edgeCurve{{{0.0f, 0.0f},
                                      {0.2f, 0.003f},
                                      {0.715f, 0.263f, 1.0f, 1.0f},
                                      {0.9363f, 0.648f, 2.5f, 2.5f},
                                      {1.0f, 1.0f, 11.0f, 0.0f}}};
    float heightOffset = 0.0f;
    float pivotHeightOffset = 0.0f;
    float horizontalOffset = 0.0f;
    bool detectCollisions = true;
    int collisionLayerMask = 0;
    float minimumDistance = 0.2f;
    float wallSeparator = 0.1f;
    float maxRaycastDistance = 5.0f;
    float heightChangeInfluenceLimit = 10.0f;
    // Because this is reflected, it can be filled without a call to SetLookAtOverride;
    // lookAtInfluence still starts at 0 in that case.
    engine::Ref<engine::Transform> lookAtOverride;
    engine::AnimationCurve lookAtCurve{{{0.0f, 0.0f}, {1.0f, 1.0f}}};
    ZoomMethod zoomMethod = ZoomMethod::None;
    std::string zoomAxis = "Mouse ScrollWheel";
    float zoomSpeed = 1.0f;
    float zoomLimit = 0.5f;
    float originalFOV = 0.0f;
    // Not in Reflect, unlike the other zoom settings, so it starts at 1.
    float zoomAmount = 1.0f;
    bool focalPointIsTarget = true;
    UpdateMethod updateMethod = UpdateMethod::LateUpdate;

    // Runtime state.
    float actualSpinAngle = 0.0f;
    float targetSpinAngle = 0.0f;
    float actualPitchAngle = 0.0f;
    float targetPitchAngle = 0.0f;
    engine::Vector3 targetVelocity{0.0f};
    engine::Vector3 lastTargetPoint{0.0f};
    float targetSpinTimer = 0.0f;
    float heightChangeInfluence = 0.0f;
    float lookAtInfluence = 0.0f;
    float lookAtTransitionTime = 0.0f;
    float lookAtTransitionTotalTime = 0.0f;
    float autoMoveSpeed = 0.0f;
    engine::Vector2 autoMoveTargetAngles{0.0f, 0.0f};
    engine::Vector2 lastFrameInput{0.0f, 0.0f};
    // Each quantity has a lerp object of its own, so progress on one doesn't disturb another.
    FloatLerp spinLerp, pitchLerp, distanceLerp, distanceInfluenceLerp, zoomLerp, autoMoveSpinLerp,
        autoMovePitchLerp;
    Vector3Lerp targetVelocityLerp;
    bool isAutoMoving = false;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    // Update and LateUpdate are both overridden because updateMethod selects which one does the
    // work. Stepping in both would advance the camera twice in one frame.
    void Update() override;
    void LateUpdate() override;

    // The whole per-frame step.
    void DoUpdate();

    // Forwards to SwitchTarget, which is inherited, so both names lead to the same target change.
    void SetTarget(engine::Transform* newTarget) { SwitchTarget(newTarget); }
    engine::Vector3 TargetPoint() const;
    engine::Vector3 FocalPosition() const;

    void SetLookAtOverride(engine::Transform* t, float transitionTime);
    void ClearLookAtOverride(float transitionTime);
    // Tests for full influence, not for the end of a transition in general: it is false at the
    // start, when the influence is 0.
    bool IsLookAtInfluenceComplete() const { return lookAtInfluence >= 1.0f; }
    engine::Transform* LookAtOverride() const { return lookAtOverride.get(); }

    void SnapToCurrentCamera(bool fromRelativePosition);
    void SnapToCurrentCameraSpin(float newPitchAngle);
    void SnapToDirection(const engine::Vector3& forward, const engine::Vector3& right);
    // Takes spin before pitch, while ClampAngles takes pitch before spin. All are floats, so the
    // compiler won't catch a swap.
    void SnapToRotation(float spin, float pitch, bool spinIsRelativeToTarget);
    void SnapBehindTarget(float newDistance);
    void SnapToOwnCameraAngle();
    void SnapAngle();

    void BeginAutoMove(float speed, engine::Vector2 targetAngles, bool relativeToTarget);
    bool IsAutoMoving() const { return isAutoMoving; }

    // (spin, pitch) of the direction toward a transform.
    engine::Vector2 GenerateTargetAngles(engine::Transform* t);
    // Shifts both limits by the same offset without wrapping: -80 and 80 with an offset of 150
    // give 70 and 230, so a spin kept within -180 to 180 can't be compared directly. The limits
    // are returned even when doLimitSpin is false.
    engine::Vector2 OffsetSpinLimits() const {
        return {minSpin + spinLimitOffset, maxSpin + spinLimitOffset};
    }
    // Both getters report the actual angles, which can differ from targetSpinAngle and
    // targetPitchAngle.
    float SpinAngle() const { return actualSpinAngle; }
    float PitchAngle() const { return actualPitchAngle; }

    float GetSpinAngle(const engine::Vector3& direction, const engine::Vector3& right) const;
    float GetPitchAngle(const engine::Transform& t) const;
    float GetPitchAngle(const engine::Vector3& direction) const;
    // Writes the results back through its references and, being const, leaves the camera's own
    // angles alone unless they are the arguments passed in.
    void ClampAngles(float& pitch, float& spin) const;

    // Steps of the per-frame update, in their order.
    float GetOverrideInfluence();
    void UpdateZoom();
    engine::Vector2 FrameInput();
    void AddOverrideInfluence(float influence);
    void CalculateTargetVelocity();
    void AddTargetInfluence(const engine::Vector2& input);
    void CalculateDistance();
    // Takes its input by value, so changing it here doesn't alter the caller's pair.
    void AddInputInfluence(engine::Vector2 input);
    void CalculatePitchInfluence(bool instant);
    void UpdateActualAngles();
    void UpdatePosition();
    void UpdateRotation(float influence);

    // Visits the base class's fields first, then this class's. A new setting needs a line here or
    // visitors won't see it; running state such as angles, timers and lerps is left out.
    template <class V>
    void Reflect(V& v) {
        QV_BASE(_Camera);
        QV_FIELD(spinAxis);
        QV_FIELD(pitchAxis);
        QV_FIELD(requireLockedCursor);
        QV_FIELD(allowCutsceneControl);
        QV_FIELD(allowConversationControl);
        QV_FIELD(initialDirection);
        QV_FIELD(intialDirectionAngles);
        QV_FIELD(initialOnSwitch);
        QV_FIELD(inputInfluence);
        QV_FIELD(maxInput);
        QV_FIELD(inputSmoothing);
        QV_FIELD(topRegion);
        QV_FIELD(midRegion);
        QV_FIELD(bottomRegion);
        QV_FIELD(heightOffsetCurve);
        QV_FIELD(normalDistance);
        QV_FIELD(fastDistanceFactor);
        QV_FIELD(distanceAcceleration);
        QV_FIELD(distanceInfluenceAcceleration);
        QV_FIELD(targetMovementInfluencesSpin);
        QV_FIELD(targetSpinAcceleration);
        QV_FIELD(targetSpinInfluence);
        QV_FIELD(targetSpinDelay);
        QV_FIELD(targetMovementInfluencesPitch);
        QV_FIELD(targetPitchInfluence);
        QV_FIELD(targetPitchRestAngle);
        QV_FIELD(pitchAcceleration);
        QV_FIELD(minPitch);
        QV_FIELD(maxPitch);
        QV_FIELD(doLimitSpin);
        QV_FIELD(minSpin);
        QV_FIELD(maxSpin);
        QV_FIELD(spinLimitOffset);
        QV_FIELD(spinAcceleration);
        QV_FIELD(edgeCurvature);
        QV_FIELD(edgeCurve);
        QV_FIELD(heightOffset);
        QV_FIELD(horizontalOffset);
        QV_FIELD(detectCollisions);
        QV_FIELD(collisionLayerMask);
        QV_FIELD(minimumDistance);
        QV_FIELD(wallSeparator);
        QV_FIELD(maxRaycastDistance);
        QV_FIELD(heightChangeInfluenceLimit);
        QV_FIELD(lookAtOverride);
        QV_FIELD(lookAtCurve);
        QV_FIELD(zoomMethod);
        QV_FIELD(zoomAxis);
        QV_FIELD(zoomSpeed);
        QV_FIELD(zoomLimit);
        QV_FIELD(originalFOV);
        QV_FIELD(focalPointIsTarget);
        QV_FIELD(updateMethod);
    }

private:
    void OnSetPlayer(Player* player);
    void SetInitialDirection();
    engine::Vector2 RawInput();
    bool InAllowedState() const;
    // Kept as members so that a subscription made in one method can still be reached from another.
    engine::EventConnection setPlayer_, switchCamera_, occupyStart_, finishLoading_;
};

// The tables follow the class because the nested enums can be named from outside only once it is
// defined. A new enumerator needs an entry here as well.
QV_ENUM_TABLE(GameCameraThirdPerson::InitialDirection,
              {GameCameraThirdPerson::InitialDirection::BehindTarget, "BehindTarget"},
              {GameCameraThirdPerson::InitialDirection::PreviousCameraSpin, "PreviousCameraSpin"},
              {GameCameraThirdPerson::InitialDirection::PreviousCameraDirection,
               "PreviousCameraDirection"},
              {GameCameraThirdPerson::InitialDirection::PreviousCameraRelativePosition,
               "PreviousCameraRelativePosition"},
              {GameCameraThirdPerson::InitialDirection::SetAngles, "SetAngles"},
              {GameCameraThirdPerson::InitialDirection::None, "None"})
QV_ENUM_TABLE(GameCameraThirdPerson::ZoomMethod, {GameCameraThirdPerson::ZoomMethod::None, "None"},
              {GameCameraThirdPerson::ZoomMethod::AxisControlsDistance, "AxisControlsDistance"},
              {GameCameraThirdPerson::ZoomMethod::ButtonControlsFOV, "ButtonControlsFOV"})
QV_ENUM_TABLE(GameCameraThirdPerson::UpdateMethod,
              {GameCameraThirdPerson::UpdateMethod::Update, "Update"},
              {GameCameraThirdPerson::UpdateMethod::LateUpdate, "LateUpdate"})

}  // namespace QV
