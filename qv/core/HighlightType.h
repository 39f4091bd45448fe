#pragma once
// How a highlight (of a scene object or an inventory item) is changed.

#include "engine/core/Reflect.h"

namespace QV {

enum class HighlightType { Enable = 0, Disable = 1, PulseOnce = 2, PulseContinually = 3 };
QV_ENUM_TABLE(HighlightType, {HighlightType::Enable, "Enable"},
              {HighlightType::Disable, "Disable"}, {HighlightType::PulseOnce, "PulseOnce"},
              {HighlightType::PulseContinually, "PulseContinually"})

}  // namespace QV
