#pragma once
// The eight screen-relative directions a character can be told to face.

#include "engine/core/Reflect.h"

namespace QV {

enum class CharDirection {
    Up = 0,
    Down = 1,
    Left = 2,
    Right = 3,
    UpLeft = 4,
    DownLeft = 5,
    UpRight = 6,
    DownRight = 7
};
QV_ENUM_TABLE(CharDirection, {CharDirection::Up, "Up"}, {CharDirection::Down, "Down"},
              {CharDirection::Left, "Left"}, {CharDirection::Right, "Right"},
              {CharDirection::UpLeft, "UpLeft"}, {CharDirection::DownLeft, "DownLeft"},
              {CharDirection::UpRight, "UpRight"}, {CharDirection::DownRight, "DownRight"})

}  // namespace QV
