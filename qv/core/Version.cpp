/*
 * Supplies the framework's version as a string literal, which callers must not free.
 */
#include "qv/core/Version.h"

namespace QV {

const char* FrameworkVersion() { return "0.1"; }

}  // namespace QV
