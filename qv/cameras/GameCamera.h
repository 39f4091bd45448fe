/*
 * Declares the settings and working state of a camera whose channels are worked out independently.
 * The locks, constrain types, gradients, offsets and limits are inputs that Reflect hands to its
 * visitor; the desired, original and kept values are runtime state and are left out of it.
 * SetDesired and SetDesiredFOV combine inputs and state, and _Update or MoveCameraInstant applies
 * the outcome. The Y names need care: those ending in Loc concern height, while yGradient,
 * yOffset, limitY and constrainY concern spin.
 */
#pragma once
// The general 3D follow camera: each position axis, the pitch, the spin and the field of view
// is locked or follows the target by a gradient from reference values, with side-scrolling
// dead zones, limits and damping; the spin can instead look at the target.

#include "engine/core/Reflect.h"
#include "engine/math/MathTypes.h"
#include "qv/cameras/CursorInfluenceCamera.h"

namespace QV {

// Used for the position axes and also for the pitch. Values 0 to 3 must stay equal to those of
// CameraRotConstrainType, because both are cast to int for the same switch.
enum class CameraLocConstrainType {
    TargetX = 0,
    TargetZ = 1,
    TargetAcrossScreen = 2,
    TargetIntoScreen = 3,
    // On a position axis this selects the dead zone; for the pitch it means the desired value is
    // left alone.
    SideScrolling = 4,
    TargetHeight = 5
};
QV_ENUM_TABLE(CameraLocConstrainType, {CameraLocConstrainType::TargetX, "TargetX"},
              {CameraLocConstrainType::TargetZ, "TargetZ"},
              {CameraLocConstrainType::TargetAcrossScreen, "TargetAcrossScreen"},
              {CameraLocConstrainType::TargetIntoScreen, "TargetIntoScreen"},
              {CameraLocConstrainType::SideScrolling, "SideScrolling"},
              {CameraLocConstrainType::TargetHeight, "TargetHeight"})

enum class CameraRotConstrainType {
    TargetX = 0,
    TargetZ = 1,
    TargetAcrossScreen = 2,
    TargetIntoScreen = 3,
    // Shares the number 4 with SideScrolling, which TargetDelta has no case for, so the spin gets
    // no movement term from it.
    LookAtTarget = 4
};
QV_ENUM_TABLE(CameraRotConstrainType, {CameraRotConstrainType::TargetX, "TargetX"},
              {CameraRotConstrainType::TargetZ, "TargetZ"},
              {CameraRotConstrainType::TargetAcrossScreen, "TargetAcrossScreen"},
              {CameraRotConstrainType::TargetIntoScreen, "TargetIntoScreen"},
              {CameraRotConstrainType::LookAtTarget, "LookAtTarget"})

class GameCamera : public CursorInfluenceCamera {
public:
    // With the default locks the camera stays where it is placed; a channel has to be unlocked
    // before its type, gradient, offset or limit has an effect.
    bool lockXLocAxis = true;
    bool lockYLocAxis = true;
    bool lockZLocAxis = true;
    bool lockXRotAxis = true;
    bool lockYRotAxis = true;
    bool lockFOV = true;
    CameraLocConstrainType xLocConstrainType = CameraLocConstrainType::TargetX;
    CameraLocConstrainType yLocConstrainType = CameraLocConstrainType::TargetHeight;
    CameraLocConstrainType zLocConstrainType = CameraLocConstrainType::TargetX;
    CameraLocConstrainType xRotConstrainType = CameraLocConstrainType::TargetHeight;
    CameraRotConstrainType yRotConstrainType = CameraRotConstrainType::TargetX;
    // Change of the camera per unit the target moves: world units for the position axes, degrees
    // for pitch and spin, and lens units for FOVGradient. A spin gradient of 2 turns the camera 6
    // degrees when the target moves 3.
    float xGradient = 1.0f;
    float yGradientLoc = 1.0f;
    float zGradient = 1.0f;
    float xGradientRot = 2.0f;
    float yGradient = 2.0f;
    float FOVGradient = 2.0f;
    float xOffset = 0.0f;
    float yOffsetLoc = 0.0f;
    float zOffset = 0.0f;
    float xOffsetRot = 0.0f;
    float yOffset = 0.0f;
    float FOVOffset = 0.0f;
    // Half-widths of the side-scrolling dead zones: 2 lets the target roam a band 4 units wide.
    // The other constrain types ignore them.
    float xFreedom = 2.0f;
    float yFreedom = 2.0f;
    float zFreedom = 2.0f;
    bool limitX = false;
    bool limitYLoc = false;
    bool limitZ = false;
    bool limitXRot = false;
    bool limitY = false;
    bool limitFOV = false;
    // In these ranges x is the low end and y the high end. Each one counts while its limit flag is
    // set and its channel is unlocked.
    engine::Vector2 constrainX{0.0f, 0.0f};
    engine::Vector2 constrainYLoc{0.0f, 0.0f};
    engine::Vector2 constrainZ{0.0f, 0.0f};
    engine::Vector2 constrainXRot{0.0f, 0.0f};
    engine::Vector2 constrainY{0.0f, 0.0f};
    engine::Vector2 constrainFOV{0.0f, 0.0f};
    // This and the two offsets below shift the point looked at, so they matter for LookAtTarget
    // alone.
    float targetHeight = 0.0f;
    float targetXOffset = 0.0f;
    float targetZOffset = 0.0f;
    // For a followed spin this is the number of degrees added when the target faces fully to the
    // camera's right; for LookAtTarget it is how far the point looked at moves along the target's
    // facing. About 0 turns it off.
    float directionInfluence = 0.0f;
    float dampSpeed = 0.9f;
    bool focalPointIsTarget = false;
    bool actFromDefaultPlayerStart = true;

    // Goals of the easing, recomputed while there is a target. Without one, the unlocked channels
    // keep their last values.
    engine::Vector3 desiredPosition{0.0f};
    float desiredSpin = 0.0f;
    float desiredPitch = 0.0f;
    float desiredFOV = 0.0f;
    engine::Vector3 originalPosition{0.0f};
    float originalSpin = 0.0f;
    float originalPitch = 0.0f;
    float originalFOV = 0.0f;
    // Zero doubles as the mark for not yet recorded; see SetTargetOriginalPosition.
    engine::Vector3 originalTargetPosition{0.0f};
    bool haveSetOriginalPosition = false;

    void Awake() override;
    void Start() override;

    void _Update() override;
    void MoveCameraInstant() override;
    void SwitchTarget(engine::Transform* newTarget) override;
    void SetDesired();
    void SetDesiredFOV();
    float GetDesiredPosition(float reference, float gradient, float offset,
                             CameraLocConstrainType type);
    float GetDesiredPosition(float reference, float gradient, float offset,
                             CameraRotConstrainType type);
    float TrackTarget2D_X();
    float TrackTarget2D_Y();
    float TrackTarget2D_Z();
    void SetFocalPoint();
    void SetOriginalPosition();
    void SetTargetOriginalPosition();
    bool AllLocked() const;
    using CursorInfluenceCamera::LerpSpeed;
    // The overload without arguments would hide the base version, which is why the using
    // declaration above brings that one back.
    float LerpSpeed() const { return CursorInfluenceCamera::LerpSpeed(dampSpeed); }

    template <class V>
    void Reflect(V& v) {
        QV_BASE(CursorInfluenceCamera);
        QV_FIELD(lockXLocAxis);
        QV_FIELD(lockYLocAxis);
        QV_FIELD(lockZLocAxis);
        QV_FIELD(lockXRotAxis);
        QV_FIELD(lockYRotAxis);
        QV_FIELD(lockFOV);
        QV_FIELD(xLocConstrainType);
        QV_FIELD(yLocConstrainType);
        QV_FIELD(zLocConstrainType);
        QV_FIELD(xRotConstrainType);
        QV_FIELD(yRotConstrainType);
        QV_FIELD(xGradient);
        QV_FIELD(yGradientLoc);
        QV_FIELD(zGradient);
        QV_FIELD(xGradientRot);
        QV_FIELD(yGradient);
        QV_FIELD(FOVGradient);
        QV_FIELD(xOffset);
        QV_FIELD(yOffsetLoc);
        QV_FIELD(zOffset);
        QV_FIELD(xOffsetRot);
        QV_FIELD(yOffset);
        QV_FIELD(FOVOffset);
        QV_FIELD(xFreedom);
        QV_FIELD(yFreedom);
        QV_FIELD(zFreedom);
        QV_FIELD(limitX);
        QV_FIELD(limitYLoc);
        QV_FIELD(limitZ);
        QV_FIELD(limitXRot);
        QV_FIELD(limitY);
        QV_FIELD(limitFOV);
        QV_FIELD(constrainX);
        QV_FIELD(constrainYLoc);
        QV_FIELD(constrainZ);
        QV_FIELD(constrainXRot);
        QV_FIELD(constrainY);
        QV_FIELD(constrainFOV);
        QV_FIELD(targetHeight);
        QV_FIELD(targetXOffset);
        QV_FIELD(targetZOffset);
        QV_FIELD(directionInfluence);
        QV_FIELD(dampSpeed);
        QV_FIELD(focalPointIsTarget);
        QV_FIELD(actFromDefaultPlayerStart);
    }

private:
    // The target's movement along a channel since the reference.
    float TargetDelta(int type);
    // Updates kept through the reference, so each axis must pass its own field; sharing one would
    // mix up their dead zones.
    float TrackTarget2D(int axis, float freedom, float offset, float& kept);
    engine::Vector3 LookAtPoint() const;
    float CurrentFOV();
    void SetFOV(float value);
    // Followed values without the offsets, carried from frame to frame so that the camera holds
    // still while the target stays inside its dead zone.
    float keptX_ = 0.0f, keptY_ = 0.0f, keptZ_ = 0.0f;
};

}  // namespace QV
