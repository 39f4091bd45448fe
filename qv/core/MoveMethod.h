#pragma once
// The easing of timed moves and camera transitions (see QuelGame::Interpolate).

#include "engine/core/Reflect.h"

namespace QV {

enum class MoveMethod {
    Linear = 0,
    Smooth = 1,
    Curved = 2,
    EaseIn = 3,
    EaseOut = 4,
    CustomCurve = 5
};
QV_ENUM_TABLE(MoveMethod, {MoveMethod::Linear, "Linear"}, {MoveMethod::Smooth, "Smooth"},
              {MoveMethod::Curved, "Curved"}, {MoveMethod::EaseIn, "EaseIn"},
              {MoveMethod::EaseOut, "EaseOut"}, {MoveMethod::CustomCurve, "CustomCurve"})

}  // namespace QV
