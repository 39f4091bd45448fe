#pragma once
// Which way a menu element's list of slots is shifted.

#include "engine/core/Reflect.h"

namespace QV {

enum class QV_ShiftInventory { ShiftPrevious = 0, ShiftNext = 1 };
QV_ENUM_TABLE(QV_ShiftInventory, {QV_ShiftInventory::ShiftPrevious, "ShiftPrevious"},
              {QV_ShiftInventory::ShiftNext, "ShiftNext"})

}  // namespace QV
