#pragma once
// The level of a debug-log message, as passed to the debug-log filter event.

#include "engine/core/Reflect.h"

namespace QV {

enum class DebugLogType { Info = 0, Warning = 1, Error = 2 };
QV_ENUM_TABLE(DebugLogType, {DebugLogType::Info, "Info"}, {DebugLogType::Warning, "Warning"},
              {DebugLogType::Error, "Error"})

}  // namespace QV
