// Linked into every fuzz program: the framework's messages about the bad input a target is fed
// are the expected answer, and shown on the console they would bury libFuzzer's own report
// under millions of lines. Sinks and log files still get them.

#include "engine/core/Log.h"

namespace {
[[maybe_unused]] const bool kQuiet = [] {
    engine::Log::SetStderr(false);
    return true;
}();
}  // namespace
