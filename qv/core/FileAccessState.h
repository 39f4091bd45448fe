#pragma once
// The stage of a save, load or import, passed to the file-operation events.

#include "engine/core/Reflect.h"

namespace QV {

enum class FileAccessState { Before = 0, After = 1, Fail = 2 };
QV_ENUM_TABLE(FileAccessState, {FileAccessState::Before, "Before"},
              {FileAccessState::After, "After"}, {FileAccessState::Fail, "Fail"})

}  // namespace QV
