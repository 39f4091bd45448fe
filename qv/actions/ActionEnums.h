#pragma once
// The enumerations the action library shares with the components its kinds drive. Their
// values are stored in authored data and save files: never renumber them. Those that a
// component owned first stay in its folder and are included here, so one include names them
// all: ChooseSceneBy and MovementMethod (settings), CharDirection and MoveMethod (core),
// CameraSplitOrientation, CameraShakeEffect and CameraFadePauseBehaviour (cameras), ParameterType
// (action lists), VariableLocation (variables), AnimationEngine, PathSpeed, PlayerMoveLock and
// SortingMapType (characters).

#include "engine/core/Reflect.h"
#include "qv/actionlists/ActionParameter.h"
#include "qv/cameras/CameraSplitOrientation.h"
#include "qv/cameras/CamerasEnums.h"
#include "qv/characters/CharEnums.h"
#include "qv/characters/Paths.h"
#include "qv/characters/SortingMap.h"
#include "qv/core/CharDirection.h"
#include "qv/core/MoveMethod.h"
#include "qv/core/SettingsTypes.h"
#include "qv/variables/VariableType.h"
