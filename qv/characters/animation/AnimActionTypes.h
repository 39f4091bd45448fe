#pragma once
// The choices the animation actions hold and the animation engines read: what an action does
// with a character's or an object's animation, how a clip plays, which standard animation or
// parameter it changes, and how a rendering setting is locked.

#include "engine/core/Reflect.h"

namespace QV {

// Legacy and state-named sprite engines.
enum class AnimMethodChar { PlayCustom = 0, StopCustom = 1, ResetToIdle = 2, SetStandard = 3 };
QV_ENUM_TABLE(AnimMethodChar, {AnimMethodChar::PlayCustom, "PlayCustom"},
              {AnimMethodChar::StopCustom, "StopCustom"},
              {AnimMethodChar::ResetToIdle, "ResetToIdle"},
              {AnimMethodChar::SetStandard, "SetStandard"})

// Animator engines.
enum class AnimMethodCharStateMachine { ChangeParameterValue = 0, SetStandard = 1, PlayCustom = 2 };
QV_ENUM_TABLE(AnimMethodCharStateMachine,
              {AnimMethodCharStateMachine::ChangeParameterValue, "ChangeParameterValue"},
              {AnimMethodCharStateMachine::SetStandard, "SetStandard"},
              {AnimMethodCharStateMachine::PlayCustom, "PlayCustom"})

enum class AnimMethod { PlayCustom = 0, StopCustom = 1, BlendShape = 2 };
QV_ENUM_TABLE(AnimMethod, {AnimMethod::PlayCustom, "PlayCustom"},
              {AnimMethod::StopCustom, "StopCustom"}, {AnimMethod::BlendShape, "BlendShape"})

enum class AnimMethodStateMachine { ChangeParameterValue = 0, PlayCustom = 1, BlendShape = 2 };
QV_ENUM_TABLE(AnimMethodStateMachine,
              {AnimMethodStateMachine::ChangeParameterValue, "ChangeParameterValue"},
              {AnimMethodStateMachine::PlayCustom, "PlayCustom"},
              {AnimMethodStateMachine::BlendShape, "BlendShape"})

// Which standard parameter SetStandard renames.
enum class StateMachineCharParameter { MoveSpeedFloat = 0, TalkBool = 1, TurnFloat = 2 };
QV_ENUM_TABLE(StateMachineCharParameter,
              {StateMachineCharParameter::MoveSpeedFloat, "MoveSpeedFloat"},
              {StateMachineCharParameter::TalkBool, "TalkBool"},
              {StateMachineCharParameter::TurnFloat, "TurnFloat"})

enum class StateMachineParameterType { Float = 0, Int = 1, Bool = 2, Trigger = 3 };
QV_ENUM_TABLE(StateMachineParameterType, {StateMachineParameterType::Float, "Float"},
              {StateMachineParameterType::Int, "Int"}, {StateMachineParameterType::Bool, "Bool"},
              {StateMachineParameterType::Trigger, "Trigger"})

enum class AnimPlayMode { PlayOnce = 0, PlayOnceAndClamp = 1, Loop = 2 };
QV_ENUM_TABLE(AnimPlayMode, {AnimPlayMode::PlayOnce, "PlayOnce"},
              {AnimPlayMode::PlayOnceAndClamp, "PlayOnceAndClamp"}, {AnimPlayMode::Loop, "Loop"})

// The play modes of the base layer, where a clip played once would leave no pose.
enum class AnimPlayModeBase { PlayOnceAndClamp = 1, Loop = 2 };
QV_ENUM_TABLE(AnimPlayModeBase, {AnimPlayModeBase::PlayOnceAndClamp, "PlayOnceAndClamp"},
              {AnimPlayModeBase::Loop, "Loop"})

enum class AnimStandard { Idle = 0, Walk = 1, Run = 2, Talk = 3 };
QV_ENUM_TABLE(AnimStandard, {AnimStandard::Idle, "Idle"}, {AnimStandard::Walk, "Walk"},
              {AnimStandard::Run, "Run"}, {AnimStandard::Talk, "Talk"})

enum class RenderLock { NoChange = 0, Set = 1, Release = 2 };
QV_ENUM_TABLE(RenderLock, {RenderLock::NoChange, "NoChange"}, {RenderLock::Set, "Set"},
              {RenderLock::Release, "Release"})

}  // namespace QV
