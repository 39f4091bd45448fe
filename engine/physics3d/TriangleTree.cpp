#include "engine/physics3d/TriangleTree.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr int kLeafSize = 4;

// Where the ray enters the box, or nothing when it misses it within [0, maxDistance].
bool SlabTest(const Vector3& lo, const Vector3& hi, const Vector3& origin, const Vector3& inverse,
              float maxDistance, float& entry) {
    float near = 0.0f;
    float far = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        float t0 = (lo[axis] - origin[axis]) * inverse[axis];
        float t1 = (hi[axis] - origin[axis]) * inverse[axis];
        // A ray parallel to the slab and outside it gives NaN or infinities of one sign.
        if (std::isnan(t0) || std::isnan(t1)) {
            if (origin[axis] < lo[axis] || origin[axis] > hi[axis]) return false;
            continue;
        }
        if (t0 > t1) std::swap(t0, t1);
        near = std::max(near, t0);
        far = std::min(far, t1);
        if (near > far) return false;
    }
    entry = near;
    return true;
}

}  // namespace

void TriangleTree::Clear() {
    nodes_.clear();
    order_.clear();
    corners_.clear();
}

void TriangleTree::Build(const std::vector<Vector3>& vertices, const std::vector<int>& triangles) {
    Clear();
    const size_t count = triangles.size() / 3;
    const int n = static_cast<int>(vertices.size());
    corners_.resize(count);
    std::vector<Vector3> centres(count, Vector3(0.0f));
    for (size_t t = 0; t < count; ++t) {
        const int i0 = triangles[3 * t];
        const int i1 = triangles[3 * t + 1];
        const int i2 = triangles[3 * t + 2];
        if (i0 < 0 || i1 < 0 || i2 < 0 || i0 >= n || i1 >= n || i2 >= n) continue;
        corners_[t] = {vertices[static_cast<size_t>(i0)], vertices[static_cast<size_t>(i1)],
                       vertices[static_cast<size_t>(i2)]};
        centres[t] = (corners_[t].a + corners_[t].b + corners_[t].c) / 3.0f;
        order_.push_back(static_cast<int>(t));
    }
    if (order_.empty()) return;
    nodes_.reserve(2 * order_.size() / kLeafSize + 2);
    BuildNode(0, static_cast<int>(order_.size()), centres);
}

int TriangleTree::BuildNode(int begin, int end, std::vector<Vector3>& centres) {
    const int index = static_cast<int>(nodes_.size());
    nodes_.emplace_back();
    Vector3 lo(std::numeric_limits<float>::infinity());
    Vector3 hi(-std::numeric_limits<float>::infinity());
    Vector3 centreLo = lo;
    Vector3 centreHi = hi;
    for (int i = begin; i < end; ++i) {
        const int t = order_[static_cast<size_t>(i)];
        const Corners& c = corners_[static_cast<size_t>(t)];
        lo = glm::min(lo, glm::min(c.a, glm::min(c.b, c.c)));
        hi = glm::max(hi, glm::max(c.a, glm::max(c.b, c.c)));
        centreLo = glm::min(centreLo, centres[static_cast<size_t>(t)]);
        centreHi = glm::max(centreHi, centres[static_cast<size_t>(t)]);
    }
    nodes_[static_cast<size_t>(index)].lo = lo;
    nodes_[static_cast<size_t>(index)].hi = hi;
    if (end - begin <= kLeafSize) {
        nodes_[static_cast<size_t>(index)].first = begin;
        nodes_[static_cast<size_t>(index)].count = end - begin;
        return index;
    }
    // Split at the median along the widest spread of the centres; halving by count keeps the
    // depth logarithmic even when every centre coincides.
    const Vector3 spread = centreHi - centreLo;
    const int axis =
        spread.x >= spread.y && spread.x >= spread.z ? 0 : (spread.y >= spread.z ? 1 : 2);
    const int middle = begin + (end - begin) / 2;
    std::nth_element(order_.begin() + begin, order_.begin() + middle, order_.begin() + end,
                     [&centres, axis](int a, int b) {
                         const float ca = centres[static_cast<size_t>(a)][axis];
                         const float cb = centres[static_cast<size_t>(b)][axis];
                         return ca < cb || (ca == cb && a < b);
                     });
    BuildNode(begin, middle, centres);
    const int right = BuildNode(middle, end, centres);
    nodes_[static_cast<size_t>(index)].first = right;
    nodes_[static_cast<size_t>(index)].count = 0;
    return index;
}

std::optional<TriangleTree::Hit> TriangleTree::Raycast(const Vector3& origin,
                                                       const Vector3& direction,
                                                       float maxDistance) const {
    if (nodes_.empty() || !(maxDistance >= 0.0f)) return std::nullopt;
    const Vector3 inverse(1.0f / direction.x, 1.0f / direction.y, 1.0f / direction.z);
    std::optional<Hit> best;
    float limit = maxDistance;
    // The depth is at most log2 of the triangle count, far below the stack's size.
    std::array<int, 64> stack{};
    int top = 0;
    stack[top++] = 0;
    while (top > 0) {
        const Node& node = nodes_[static_cast<size_t>(stack[--top])];
        float entry = 0.0f;
        if (!SlabTest(node.lo, node.hi, origin, inverse, limit, entry)) continue;
        if (node.count == 0) {
            if (top + 2 > static_cast<int>(stack.size())) continue;
            stack[top++] = node.first;
            stack[top++] = static_cast<int>(&node - nodes_.data()) + 1;
            continue;
        }
        for (int i = node.first; i < node.first + node.count; ++i) {
            const int t = order_[static_cast<size_t>(i)];
            const Corners& c = corners_[static_cast<size_t>(t)];
            // Moller-Trumbore, both faces.
            const Vector3 e1 = c.b - c.a;
            const Vector3 e2 = c.c - c.a;
            const Vector3 p = glm::cross(direction, e2);
            const float det = glm::dot(e1, p);
            if (std::fabs(det) < 1e-12f) continue;
            const float inv = 1.0f / det;
            const Vector3 s = origin - c.a;
            const float u = glm::dot(s, p) * inv;
            if (u < 0.0f || u > 1.0f) continue;
            const Vector3 q = glm::cross(s, e1);
            const float v = glm::dot(direction, q) * inv;
            if (v < 0.0f || u + v > 1.0f) continue;
            const float d = glm::dot(e2, q) * inv;
            if (d < 0.0f || d > limit) continue;
            // Equal distances go to the lower triangle index, whatever the visiting order.
            if (best && d == best->distance && t > best->triangleIndex) continue;
            best = Hit{d, t, u, v};
            limit = d;
        }
    }
    return best;
}

}  // namespace engine
