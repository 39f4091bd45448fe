#pragma once
// Which way a row of things runs: menu elements laid out, or the main camera's bars.

#include "engine/core/Reflect.h"

namespace QV {

enum class MenuOrientation { Horizontal = 0, Vertical = 1 };
QV_ENUM_TABLE(MenuOrientation, {MenuOrientation::Horizontal, "Horizontal"},
              {MenuOrientation::Vertical, "Vertical"})

}  // namespace QV
