#pragma once
// Small vector and text helpers that the character's source files share.

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/math/MathTypes.h"
#include "engine/math/VectorMath.h"

namespace QV::CharHelpers {

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr engine::Vector3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr engine::Vector3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr engine::Vector3 kWorldUp{0.0f, 1.0f, 0.0f};

inline bool IsZero(const engine::Vector3& v) {
    return v == engine::Vector3(0.0f);
}
inline bool Finite(const engine::Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
inline float SqrDistance(const engine::Vector3& a, const engine::Vector3& b) {
    return engine::VectorMath::SqrMagnitude(a - b);
}

// A copy with one letter swapped for another everywhere (direction suffixes are short).
inline std::string Swapped(const std::string& text, char from, char to) {
    std::string out = text;
    std::replace(out.begin(), out.end(), from, to);
    return out;
}

}  // namespace QV::CharHelpers
