#include "engine/core/Random.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

namespace engine {

namespace {

Random::State MakeState(int seed) {
    // Spread the seed over the four words with the Mersenne Twister's initialisation step.
    Random::State s;
    s.s0 = static_cast<std::uint32_t>(seed);
    s.s1 = s.s0 * 1812433253u + 1u;
    s.s2 = s.s1 * 1812433253u + 1u;
    s.s3 = s.s2 * 1812433253u + 1u;
    return s;
}

// Fixed default seed: runs that never seed still repeat (nothing reads the wall clock).
Random::State& Current() {
    static Random::State state = MakeState(0);
    return state;
}

// Each game starts from the default seed, as in a fresh process.
[[maybe_unused]] const bool kReseededForNewGame =
    ProcessState::AddReset([] { Current() = MakeState(0); });

}  // namespace

void Random::InitState(int seed) {
    Current() = MakeState(seed);
}

Random::State Random::GetState() {
    return Current();
}

void Random::SetState(const State& state) {
    if (state == State{}) {
        Log::Error("Random.SetState: an all-zero state is not valid; the state is unchanged");
        return;
    }
    Current() = state;
}

std::uint32_t Random::Next() {
    State& s = Current();
    std::uint32_t t = s.s0 ^ (s.s0 << 11);
    s.s0 = s.s1;
    s.s1 = s.s2;
    s.s2 = s.s3;
    s.s3 = s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8);
    return s.s3;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // 64-bit span: the difference of two ints can exceed int's range.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) -
                                                 static_cast<std::int64_t>(minInclusive));
    const std::uint64_t offset = Next() % span;
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) +
                            static_cast<std::int64_t>(offset));
}

float Random::value() {
    // 23 bits map exactly onto the float grid, so both ends are reachable and nothing rounds.
    return static_cast<float>(Next() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu);
}

float Random::Range(float minInclusive, float maxInclusive) {
    const float t = value();
    // This form gives both bounds exactly at t = 0 and t = 1; the clamp absorbs rounding.
    const float v = (1.0f - t) * minInclusive + t * maxInclusive;
    return std::clamp(v, std::min(minInclusive, maxInclusive),
                      std::max(minInclusive, maxInclusive));
}

glm::vec2 Random::insideUnitCircle() {
    // Rejection rather than angle and radius: only + and * are used, which are exact IEEE
    // operations everywhere, whereas sin and cos vary between maths libraries.
    for (;;) {
        const float x = value() * 2.0f - 1.0f;
        const float y = value() * 2.0f - 1.0f;
        if (x * x + y * y <= 1.0f) return {x, y};
    }
}

glm::vec3 Random::insideUnitSphere() {
    // Rejection, as for the circle.
    for (;;) {
        const float x = value() * 2.0f - 1.0f;
        const float y = value() * 2.0f - 1.0f;
        const float z = value() * 2.0f - 1.0f;
        if (x * x + y * y + z * z <= 1.0f) return {x, y, z};
    }
}

}  // namespace engine
