#pragma once
// Debug drawing into the current host's frames (nothing without a host renderer).

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"

namespace engine {

class Debug {
public:
    // Kept for duration seconds of game time; 0 or less: this frame only.
    static void DrawLine(const Vector3& start, const Vector3& end,
                         const Color& color = Color::white(), float duration = 0.0f);
    // From start along dir, as long as dir is.
    static void DrawRay(const Vector3& start, const Vector3& dir,
                        const Color& color = Color::white(), float duration = 0.0f);
};

}  // namespace engine
