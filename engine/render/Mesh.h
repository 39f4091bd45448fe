#pragma once
// Triangle geometry: vertices in the owner's local space, three indices per triangle.

#include <vector>

#include "engine/core/ScriptableObject.h"
#include "engine/math/MathTypes.h"

namespace engine {

class Mesh : public ScriptableObject {
public:
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    // Texture coordinates, one per vertex (or none).
    std::vector<Vector2> uv;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(ScriptableObject);
        QV_FIELD(vertices);
        QV_FIELD(triangles);
        QV_FIELD(uv);
    }
};

}  // namespace engine
