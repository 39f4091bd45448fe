#pragma once
// The game state, worked out by StateHandler on every query. Stored in data: never renumber.

#include "engine/core/Reflect.h"

namespace QV {

enum class GameState { Normal = 0, Cutscene = 1, DialogOptions = 2, Paused = 3 };
QV_ENUM_TABLE(GameState, {GameState::Normal, "Normal"}, {GameState::Cutscene, "Cutscene"},
              {GameState::DialogOptions, "DialogOptions"}, {GameState::Paused, "Paused"})

}  // namespace QV

namespace QV {

// The bit-set form of GameState for settings that name several states.
enum class FlagsGameState { Normal = 1, Cutscene = 2, DialogOptions = 4, Paused = 8 };
QV_ENUM_TABLE(FlagsGameState, {FlagsGameState::Normal, "Normal"},
              {FlagsGameState::Cutscene, "Cutscene"},
              {FlagsGameState::DialogOptions, "DialogOptions"}, {FlagsGameState::Paused, "Paused"})
QV_ENUM_FLAGS(FlagsGameState)

}  // namespace QV
