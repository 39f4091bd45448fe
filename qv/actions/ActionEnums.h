#pragma once
// The enumerations the action library shares with the components its kinds drive. Their
// values are stored in authored data and save files: never renumber them. Those that a
// component owned first stay in its folder and are included here, so one include names them
// all: ChooseSceneBy and MovementMethod (settings), CharDirection and MoveMethod (core),
// CameraSplitOrientation (cameras), ParameterType (action lists), VariableLocation
// (variables), AnimationEngine, PathSpeed and PlayerMoveLock (characters).

#include "engine/core/Reflect.h"
#include "qv/actionlists/ActionParameter.h"
#include "qv/cameras/CameraSplitOrientation.h"
#include "qv/characters/CharEnums.h"
#include "qv/characters/Paths.h"
#include "qv/core/CharDirection.h"
#include "qv/core/MoveMethod.h"
#include "qv/core/SettingsTypes.h"
#include "qv/variables/VariableType.h"

namespace QV {

// What a camera fade does while the game is paused: Cancel and Hold stand still (game
// time), Hide also stops drawing the overlay, Continue goes on in real time.
enum class CameraFadePauseBehaviour { Cancel = 0, Hold = 1, Hide = 2, Continue = 3 };
QV_ENUM_TABLE(CameraFadePauseBehaviour, {CameraFadePauseBehaviour::Cancel, "Cancel"},
              {CameraFadePauseBehaviour::Hold, "Hold"}, {CameraFadePauseBehaviour::Hide, "Hide"},
              {CameraFadePauseBehaviour::Continue, "Continue"})

// How the main camera shakes.
enum class CameraShakeEffect { Translate = 0, Rotate = 1, TranslateAndRotate = 2 };
QV_ENUM_TABLE(CameraShakeEffect, {CameraShakeEffect::Translate, "Translate"},
              {CameraShakeEffect::Rotate, "Rotate"},
              {CameraShakeEffect::TranslateAndRotate, "TranslateAndRotate"})

// What a sorting map sets on the renderers that follow it.
enum class SortingMapType { SortingLayer = 0, OrderInLayer = 1 };
QV_ENUM_TABLE(SortingMapType, {SortingMapType::SortingLayer, "SortingLayer"},
              {SortingMapType::OrderInLayer, "OrderInLayer"})

}  // namespace QV
