#pragma once
// The answer of a navigation-mesh sample or cast.

#include "engine/math/MathTypes.h"

namespace engine {

struct NavMeshHit {
    Vector3 position{0.0f};
    float distance = 0.0f;
    bool hit = false;
};

}  // namespace engine
