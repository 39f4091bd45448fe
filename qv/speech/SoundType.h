#pragma once
// The kind of a sound, which picks the options volume it follows.

#include "engine/core/Reflect.h"

namespace QV {

enum class SoundType { SFX = 0, Music = 1, Other = 2, Speech = 3 };
QV_ENUM_TABLE(SoundType, {SoundType::SFX, "SFX"}, {SoundType::Music, "Music"},
              {SoundType::Other, "Other"}, {SoundType::Speech, "Speech"})

}  // namespace QV
