#pragma once

#include "engine/math/MathTypes.h"

namespace engine {

class Collider;

struct RaycastHit {
    Vector3 point{0, 0, 0};
    float distance = 0;
    Collider* collider = nullptr;
};

}  // namespace engine
