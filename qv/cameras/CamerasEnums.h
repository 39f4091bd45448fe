#pragma once
// The modes of the main camera: how it follows its game camera, which transform gives its
// directions, how a shake moves it, and how a fade behaves.

#include "engine/core/Reflect.h"
#include "qv/core/FadeType.h"

namespace QV {

enum class MainCameraMode { NormalSnap = 0, NormalTransition = 1 };
QV_ENUM_TABLE(MainCameraMode, {MainCameraMode::NormalSnap, "NormalSnap"},
              {MainCameraMode::NormalTransition, "NormalTransition"})

enum class MainCameraForwardDirection { MainCameraComponent = 0, CameraComponent = 1 };
QV_ENUM_TABLE(MainCameraForwardDirection,
              {MainCameraForwardDirection::MainCameraComponent, "MainCameraComponent"},
              {MainCameraForwardDirection::CameraComponent, "CameraComponent"})

enum class CameraShakeEffect { Translate = 0, Rotate = 1, TranslateAndRotate = 2 };
QV_ENUM_TABLE(CameraShakeEffect, {CameraShakeEffect::Translate, "Translate"},
              {CameraShakeEffect::Rotate, "Rotate"},
              {CameraShakeEffect::TranslateAndRotate, "TranslateAndRotate"})

// What a fade does while the game is paused.
enum class CameraFadePauseBehaviour { Cancel = 0, Hold = 1, Hide = 2, Continue = 3 };
QV_ENUM_TABLE(CameraFadePauseBehaviour, {CameraFadePauseBehaviour::Cancel, "Cancel"},
              {CameraFadePauseBehaviour::Hold, "Hold"}, {CameraFadePauseBehaviour::Hide, "Hide"},
              {CameraFadePauseBehaviour::Continue, "Continue"})


}  // namespace QV
