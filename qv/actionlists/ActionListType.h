#pragma once
// Whether a list blocks gameplay, and where its actions come from.

#include "engine/core/Reflect.h"

namespace QV {

enum class ActionListType { PauseGameplay = 0, RunInBackground = 1 };
QV_ENUM_TABLE(ActionListType, {ActionListType::PauseGameplay, "PauseGameplay"},
              {ActionListType::RunInBackground, "RunInBackground"})

enum class ActionListSource { InScene = 0, AssetFile = 1 };
QV_ENUM_TABLE(ActionListSource, {ActionListSource::InScene, "InScene"},
              {ActionListSource::AssetFile, "AssetFile"})

}  // namespace QV
