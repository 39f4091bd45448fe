#pragma once
// The layout of a split screen.

#include "engine/core/Reflect.h"

namespace QV {

enum class CameraSplitOrientation { Horizontal = 0, Vertical = 1, Overlay = 2 };
QV_ENUM_TABLE(CameraSplitOrientation, {CameraSplitOrientation::Horizontal, "Horizontal"},
              {CameraSplitOrientation::Vertical, "Vertical"},
              {CameraSplitOrientation::Overlay, "Overlay"})

}  // namespace QV
