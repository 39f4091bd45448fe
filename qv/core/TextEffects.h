#pragma once
// The outline and shadow effects of text drawn by the framework's own GUI.

#include "engine/core/Reflect.h"

namespace QV {

enum class TextEffects { None = 0, Outline = 1, Shadow = 2, OutlineAndShadow = 3 };
QV_ENUM_TABLE(TextEffects, {TextEffects::None, "None"}, {TextEffects::Outline, "Outline"},
              {TextEffects::Shadow, "Shadow"}, {TextEffects::OutlineAndShadow, "OutlineAndShadow"})

}  // namespace QV
