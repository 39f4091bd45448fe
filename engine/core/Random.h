#pragma once
// The engine's random numbers: one global xorshift128 generator, so that a run started from
// the same seed (or a saved state) repeats exactly on every platform and library version.
// Standard distributions are not used: their output differs between implementations.

#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

class Random {
public:
    struct State {
        std::uint32_t s0 = 0;
        std::uint32_t s1 = 0;
        std::uint32_t s2 = 0;
        std::uint32_t s3 = 0;
        bool operator==(const State&) const = default;
    };

    static void InitState(int seed);
    static State GetState();
    // An all-zero state would only ever produce zeros; it is refused with an error.
    static void SetState(const State& state);

    // An integer in [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive.
    static int Range(int minInclusive, int maxExclusive);
    // A float between the two bounds, both included (either order).
    static float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1], both included.
    static float value();
    // A point inside (or on) the circle of radius 1 around the origin.
    static glm::vec2 insideUnitCircle();
    // A point inside (or on) the sphere of radius 1 around the origin.
    static glm::vec3 insideUnitSphere();

private:
    static std::uint32_t Next();
};

}  // namespace engine
