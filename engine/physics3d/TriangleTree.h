#pragma once
// A bounding-volume tree over a mesh's triangles, in the mesh's own space, so that a ray
// tests only the triangles whose boxes it passes through. Built once per mesh; a ray query
// allocates nothing.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/MathTypes.h"

namespace engine {

class TriangleTree {
public:
    // The nearest triangle a ray meets.
    struct Hit {
        float distance = 0.0f;  // in units of the ray's direction
        int triangleIndex = -1;
        // Barycentric weights of the triangle's second and third corner.
        float u = 0.0f;
        float v = 0.0f;
    };

    // Triangles whose three indices are not all valid vertices are left out.
    void Build(const std::vector<Vector3>& vertices, const std::vector<int>& triangles);
    void Clear();
    bool empty() const { return nodes_.empty(); }
    int triangleCount() const { return static_cast<int>(order_.size()); }

    // Rays hit triangles from either side; only hits within maxDistance count.
    std::optional<Hit> Raycast(const Vector3& origin, const Vector3& direction,
                               float maxDistance) const;
    // Whether the ray meets any triangle within maxDistance (stops at the first it finds).
    bool Intersects(const Vector3& origin, const Vector3& direction, float maxDistance) const;

private:
    struct Node {
        Vector3 lo{0.0f};
        Vector3 hi{0.0f};
        // A leaf holds triangles [first, first + count) of order_; an inner node (count 0)
        // has its children at index + 1 and at `first`.
        std::int32_t first = 0;
        std::int32_t count = 0;
    };
    // A corner and the two edges from it.
    struct Corners {
        Vector3 a, e1, e2;
    };

    int BuildNode(int begin, int end, std::vector<Vector3>& centres);
    // The distance along the ray to the triangle (u and v its weights), or -1 for a miss.
    static float HitTriangle(const Corners& c, const Vector3& origin, const Vector3& direction,
                             float& u, float& v);

    std::vector<Node> nodes_;
    std::vector<int> order_;        // triangle indices, grouped by leaf
    std::vector<Corners> corners_;  // by triangle index
};

}  // namespace engine
