#pragma once
// A stretch of a ray, widened on each side by a tolerance, as the query index hands it to its
// grid and its shapes.

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/math/MathTypes.h"

namespace engine {

struct GridSegment {
    Vector2 from{0.0f}, to{0.0f};
    float tolerance = 0.0f;
    float length = 0.0f;         // from `from` to `to`
    Vector2 lo{0.0f}, hi{0.0f};  // the widened box around the stretch

    GridSegment() = default;
    // With its length known (to within the rounding of a and b, far below any tolerance).
    GridSegment(Vector2 a, Vector2 b, float widen, float known)
        : from(a),
          to(b),
          tolerance(widen),
          length(known),
          lo(glm::min(a, b) - Vector2(widen)),
          hi(glm::max(a, b) + Vector2(widen)) {}

    // Whether the box [boxLo, boxHi] comes within the tolerance of the stretch: the boxes
    // meet, and the box's centre lies within its half-width of the line through the stretch
    // (both measured across the line, scaled by the stretch's length).
    bool Meets(Vector2 boxLo, Vector2 boxHi) const {
        if (boxLo.x > hi.x || lo.x > boxHi.x || boxLo.y > hi.y || lo.y > boxHi.y) return false;
        const Vector2 d = to - from;
        const Vector2 centre = (boxLo + boxHi) * 0.5f - from;
        const Vector2 half = (boxHi - boxLo) * 0.5f;
        const float ax = std::fabs(d.y), ay = std::fabs(d.x);
        return std::fabs(d.x * centre.y - d.y * centre.x) <=
               ax * half.x + ay * half.y + tolerance * (ax + ay);
    }
};

}  // namespace engine
