/*
 * Reads the system's time in whole seconds, or asks the replaced source when one is set.
 */
#include "engine/time/WallClock.h"

#include <chrono>

namespace engine {

namespace {

std::function<std::int64_t()>& Source() {
    static std::function<std::int64_t()> source;
    return source;
}

}  // namespace

std::int64_t WallClock::Now() {
    if (const auto& source = Source()) return source();
    // The cast drops the fraction: 12.9 seconds after the epoch reads as 12.
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void WallClock::SetSource(std::function<std::int64_t()> source) {
    Source() = std::move(source);
}

}  // namespace engine
