#pragma once
// A 64-bit count of 100-nanosecond ticks since 0001-01-01 00:00 UTC, for ordering moments that
// outlive a run (saved update times). Each reading is later than the one before it, so two
// changes in one frame still sort in order. Tests replace the source.

#include <cstdint>
#include <functional>

namespace engine {

class TickCount {
public:
    TickCount() = delete;

    static constexpr std::int64_t kTicksPerSecond = 10'000'000;

    static std::int64_t Now();
    // Replaces the system clock (nullptr: the system clock again). A replaced source is read as
    // it is, without the step that keeps readings apart.
    static void SetSource(std::function<std::int64_t()> source);
};

}  // namespace engine
