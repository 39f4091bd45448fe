#pragma once
// The discs a line is probed with: of `radius`, centred at from + direction * (k * step) for
// every k >= 0 with k * step < length. The centres are worked out here alone, so that whoever
// tests a line, disc by disc or a run at a time, puts its discs at the same points, bit for bit.
//
// Along the line each coordinate of the centres moves one way only (every step of the sum is
// a rounded monotone operation), so the discs whose centres fall in any upright box are one
// unbroken run of indices: two of them in the box vouch for all between.

#include <cmath>
#include <cstdint>

#include "engine/math/MathTypes.h"

namespace engine {

struct DiscLine {
    // Lines needing more discs than this are not probed (no outline spans so many).
    static constexpr std::int64_t kMaxDiscs = std::int64_t{1} << 30;

    Vector2 from{0.0f};
    Vector2 direction{0.0f};  // unit, or zero for ends too close to tell apart
    float length = 0.0f;
    float radius = 0.0f;
    float step = 0.0f;

    static DiscLine Between(Vector2 from, Vector2 to, float radius, float step) {
        DiscLine line;
        line.from = from;
        line.radius = radius;
        line.step = step;
        line.length = glm::length(to - from);
        line.direction = line.length > 0.00001f ? (to - from) / line.length : Vector2(0.0f);
        return line;
    }

    Vector2 Centre(std::int64_t k) const {
        const float t = static_cast<float>(k) * step;
        return from + direction * t;
    }
    bool Within(std::int64_t k) const { return static_cast<float>(k) * step < length; }

    // How many discs a line of finite length has; -1 when it would need more than kMaxDiscs
    // (a step that is not above zero never gets anywhere).
    std::int64_t Count() const {
        if (!Within(0)) return 0;
        if (!(step > 0.0f)) return -1;
        const double estimate = std::ceil(static_cast<double>(length) / static_cast<double>(step));
        if (!(estimate <= static_cast<double>(kMaxDiscs))) return -1;
        std::int64_t n = static_cast<std::int64_t>(estimate);
        while (n > 0 && !Within(n - 1)) --n;
        while (Within(n)) {
            if (++n > kMaxDiscs) return -1;
        }
        return n;
    }
};

}  // namespace engine
