#pragma once

namespace QV {

// The framework's version, shown by the runner at start.
const char* FrameworkVersion();

}  // namespace QV
