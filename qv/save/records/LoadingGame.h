#pragma once
// Whether, and how, the current scene change is part of loading a save.

#include "engine/core/Reflect.h"

namespace QV {

enum class LoadingGame { No = 0, InSameScene = 1, InNewScene = 2, JustSwitchingPlayer = 3 };
QV_ENUM_TABLE(LoadingGame, {LoadingGame::No, "No"}, {LoadingGame::InSameScene, "InSameScene"},
              {LoadingGame::InNewScene, "InNewScene"},
              {LoadingGame::JustSwitchingPlayer, "JustSwitchingPlayer"})

}  // namespace QV
