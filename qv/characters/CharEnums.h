/*
 * Defines the modes that steer a character, each enum with fixed numbers and a table pairing its
 * values with their names. CharState changes as the character runs and selects the clip in
 * AnimUpdate and the speed rule in SpeedUpdate. The others mostly choose a branch in the motion,
 * head and sprite code. A new value needs its table row, and a case in the switches that handle
 * its enum.
 */
#pragma once
// The modes of a character: its movement state and how it is moved, animated and shown.

#include "engine/core/Reflect.h"

namespace QV {

// Decelerate turns into Idle once the speed reaches zero. Custom also loses its speed but stays
// Custom until something else, such as SetPath, changes it.
enum class CharState { Idle = 0, Custom = 1, Move = 2, Decelerate = 3 };
QV_ENUM_TABLE(CharState, {CharState::Idle, "Idle"}, {CharState::Custom, "Custom"},
              {CharState::Move, "Move"}, {CharState::Decelerate, "Decelerate"})

enum class AnimationEngine {
    Legacy = 0,
    // The numbering skips 1, so these values can't serve as indices into a packed array.
    SpritesNative = 2,
    StateMachine = 3,
    SpritesNativeComplex = 4,
    Custom = 5
};
QV_ENUM_TABLE(AnimationEngine, {AnimationEngine::Legacy, "Legacy"},
              {AnimationEngine::SpritesNative, "SpritesNative"},
              {AnimationEngine::StateMachine, "StateMachine"},
              {AnimationEngine::SpritesNativeComplex, "SpritesNativeComplex"},
              {AnimationEngine::Custom, "Custom"})

// Automatic: the framework moves and turns the body; JustTurning: it only turns it; Manual:
// neither.
enum class MotionControl { Automatic = 0, JustTurning = 1, Manual = 2 };
QV_ENUM_TABLE(MotionControl, {MotionControl::Automatic, "Automatic"},
              {MotionControl::JustTurning, "JustTurning"}, {MotionControl::Manual, "Manual"})

enum class TalkingAnimation { Standard = 0, CustomFace = 1 };
// Standard is what lets AnimUpdate start the talking clip, except that the Custom engine gets it
// in both modes.
QV_ENUM_TABLE(TalkingAnimation, {TalkingAnimation::Standard, "Standard"},
              {TalkingAnimation::CustomFace, "CustomFace"})

enum class RootMotionType { None = 0, TwoD = 1, ThreeD = 2 };
QV_ENUM_TABLE(RootMotionType, {RootMotionType::None, "None"}, {RootMotionType::TwoD, "TwoD"},
              {RootMotionType::ThreeD, "ThreeD"})

enum class AngleSnapping { None = 0, NinetyDegrees = 1, FortyFiveDegrees = 2 };
QV_ENUM_TABLE(AngleSnapping, {AngleSnapping::None, "None"},
              {AngleSnapping::NinetyDegrees, "NinetyDegrees"},
              {AngleSnapping::FortyFiveDegrees, "FortyFiveDegrees"})

enum class QV_2DFrameFlipping { None = 0, LeftMirrorsRight = 1, RightMirrorsLeft = 2 };
// The side named first has no frames of its own: LeftMirrorsRight shows the right-hand frames with
// the sprite's x scale negated.
QV_ENUM_TABLE(QV_2DFrameFlipping, {QV_2DFrameFlipping::None, "None"},
              {QV_2DFrameFlipping::LeftMirrorsRight, "LeftMirrorsRight"},
              {QV_2DFrameFlipping::RightMirrorsLeft, "RightMirrorsLeft"})

enum class RotateSprite3D {
    // These modes matter in scenes that are neither top-down nor 2D; UpdateSpriteChild returns
    // earlier for those two.
    CameraFacingDirection = 0,
    RelativePositionToCamera = 1,
    FullCameraRotation = 2
};
QV_ENUM_TABLE(RotateSprite3D, {RotateSprite3D::CameraFacingDirection, "CameraFacingDirection"},
              {RotateSprite3D::RelativePositionToCamera, "RelativePositionToCamera"},
              {RotateSprite3D::FullCameraRotation, "FullCameraRotation"})

enum class HeadFacing { None = 0, Hotspot = 1, Manual = 2 };
// Manual outranks Hotspot: SetHeadTurnTarget ignores a hotspot request while a manual one is in
// force.
QV_ENUM_TABLE(HeadFacing, {HeadFacing::None, "None"}, {HeadFacing::Hotspot, "Hotspot"},
              {HeadFacing::Manual, "Manual"})

// The player's run lock; NoChange lets an action leave the current lock as it is.
enum class PlayerMoveLock { Free = 0, AlwaysWalk = 1, AlwaysRun = 2, NoChange = 3 };
QV_ENUM_TABLE(PlayerMoveLock, {PlayerMoveLock::Free, "Free"},
              {PlayerMoveLock::AlwaysWalk, "AlwaysWalk"}, {PlayerMoveLock::AlwaysRun, "AlwaysRun"},
              {PlayerMoveLock::NoChange, "NoChange"})

}  // namespace QV
