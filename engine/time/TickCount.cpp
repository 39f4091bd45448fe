/*
 * Gives tick readings that keep rising even when the system clock does not, or the bare value of a
 * replaced source.
 */
#include "engine/time/TickCount.h"

#include <chrono>
#include <utility>

namespace engine {

namespace {

// Seconds from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr std::int64_t kUnixEpochSeconds = 62'135'596'800;

// The static is made on first use, so a call during static initialisation finds it ready.
std::function<std::int64_t()>& Source() {
    static std::function<std::int64_t()> source;
    return source;
}

std::int64_t SystemTicks() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks = std::chrono::duration_cast<
        std::chrono::duration<std::int64_t, std::ratio<1, TickCount::kTicksPerSecond>>>(sinceEpoch);
    return kUnixEpochSeconds * TickCount::kTicksPerSecond + ticks.count();
}

}  // namespace

std::int64_t TickCount::Now() {
    if (Source()) return Source()();
    static std::int64_t last = 0;
    const std::int64_t now = SystemTicks();
    // A clock that stands still or steps back gives the last reading plus one: after 500, a system
    // reading of 480 returns 501.
    last = now > last ? now : last + 1;
    return last;
}

void TickCount::SetSource(std::function<std::int64_t()> source) {
    Source() = std::move(source);
}

}  // namespace engine
