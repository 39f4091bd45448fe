#pragma once

#include "engine/math/MathTypes.h"

namespace engine {

class Collider;

struct RaycastHit {
    Vector3 point{0, 0, 0};
    float distance = 0;
    Collider* collider = nullptr;
    // Where a mesh collider's texture lies at the point (its mesh's uvs); zero elsewhere.
    Vector2 textureCoord{0, 0};
};

}  // namespace engine
