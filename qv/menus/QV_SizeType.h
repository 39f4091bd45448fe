#pragma once
// How a menu or an element is sized: fitted to its content, in percent of the playable
// screen, or in pixels.

#include "engine/core/Reflect.h"

namespace QV {

enum class QV_SizeType { Automatic = 0, Manual = 1, AbsolutePixels = 2 };
QV_ENUM_TABLE(QV_SizeType, {QV_SizeType::Automatic, "Automatic"}, {QV_SizeType::Manual, "Manual"},
              {QV_SizeType::AbsolutePixels, "AbsolutePixels"})

}  // namespace QV
