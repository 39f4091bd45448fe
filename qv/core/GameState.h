#pragma once
// The game state, worked out by StateHandler on every query. Stored in data: never renumber.

#include "engine/core/Reflect.h"

namespace QV {

enum class GameState { Normal = 0, Cutscene = 1, DialogOptions = 2, Paused = 3 };
QV_ENUM_TABLE(GameState, {GameState::Normal, "Normal"}, {GameState::Cutscene, "Cutscene"},
              {GameState::DialogOptions, "DialogOptions"}, {GameState::Paused, "Paused"})

}  // namespace QV
