#pragma once

#include "engine/math/MathTypes.h"

namespace engine {

class Collider;

struct RaycastHit {
    Vector3 point{0, 0, 0};
    float distance = 0;
    Collider* collider = nullptr;
    // Mesh colliders only: the triangle hit and the mesh's texture coordinate there.
    int triangleIndex = -1;
    Vector2 textureCoord{0, 0};
};

}  // namespace engine
