#pragma once
// Where a highlight (of a scene object or an inventory item) is in its fade.

#include "engine/core/Reflect.h"

namespace QV {

enum class HighlightState { None = 0, Normal = 1, Flash = 2, Pulse = 3, On = 4 };
QV_ENUM_TABLE(HighlightState, {HighlightState::None, "None"}, {HighlightState::Normal, "Normal"},
              {HighlightState::Flash, "Flash"}, {HighlightState::Pulse, "Pulse"},
              {HighlightState::On, "On"})

}  // namespace QV
