#pragma once
// The date and time of day, for save labels and file times. The game runs on its own clock
// (Clock); this is the one reader of the system's wall clock, and tests replace it.

#include <cstdint>
#include <functional>

namespace engine {

class WallClock {
public:
    WallClock() = delete;

    // Seconds since 1970-01-01 00:00 UTC.
    static std::int64_t Now();
    // Replaces the system clock (nullptr: the system clock again). Set it before threads that
    // read the clock start.
    static void SetSource(std::function<std::int64_t()> source);
};

}  // namespace engine
