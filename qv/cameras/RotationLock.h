#pragma once
// How a drag camera's axis may move.

#include "engine/core/Reflect.h"

namespace QV {

enum class RotationLock { Free = 0, Locked = 1, Limited = 2 };
QV_ENUM_TABLE(RotationLock, {RotationLock::Free, "Free"}, {RotationLock::Locked, "Locked"},
              {RotationLock::Limited, "Limited"})

}  // namespace QV
