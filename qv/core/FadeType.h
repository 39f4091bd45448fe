#pragma once
// Which way a timed fade goes.

#include "engine/core/Reflect.h"

namespace QV {

enum class FadeType { fadeIn = 0, fadeOut = 1 };
QV_ENUM_TABLE(FadeType, {FadeType::fadeIn, "fadeIn"}, {FadeType::fadeOut, "fadeOut"})

}  // namespace QV
