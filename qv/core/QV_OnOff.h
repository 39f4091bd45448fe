#pragma once
// A switch between two states, as authored fields name them.

#include "engine/core/Reflect.h"

namespace QV {

enum class QV_OnOff { On = 0, Off = 1 };
QV_ENUM_TABLE(QV_OnOff, {QV_OnOff::On, "On"}, {QV_OnOff::Off, "Off"})

}  // namespace QV
