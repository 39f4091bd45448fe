#pragma once
// Whether a named input is a button or an axis.

#include "engine/core/Reflect.h"

namespace QV {

enum class SimulateInputType { Button = 0, Axis = 1 };
QV_ENUM_TABLE(SimulateInputType, {SimulateInputType::Button, "Button"},
              {SimulateInputType::Axis, "Axis"})

}  // namespace QV
