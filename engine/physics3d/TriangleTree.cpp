/*
 * Builds a binary tree of boxes over a mesh's triangles and walks it to answer ray queries. Build
 * copies the triangles into corner-and-edge form, then BuildNode reorders `order_` in place so
 * that each leaf owns one contiguous run of it. Both queries prepare the ray once, walk the nodes
 * with a fixed stack on the call stack, skip boxes the ray misses and run the exact triangle test
 * in the leaves. Intersects stops at the first hit, while Raycast keeps shrinking its limit to
 * find the nearest. The queries change no member; Build replaces all of them.
 */
#include "engine/physics3d/TriangleTree.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr int kLeafSize = 4;

// A ray prepared for box tests: the inverse direction, and the axes it runs parallel to.
struct SlabRay {
    Vector3 origin;
    Vector3 inverse;
    bool parallel[3];
};

SlabRay MakeSlabRay(const Vector3& origin, const Vector3& direction) {
    SlabRay ray{origin, Vector3(0.0f), {false, false, false}};
    for (int axis = 0; axis < 3; ++axis) {
        ray.parallel[axis] = direction[axis] == 0.0f;
        // A parallel axis gets 0 in place of an infinite inverse, which could turn into NaN when
        // multiplied by a zero offset. SlabTest checks the flag and never uses this 0.
        ray.inverse[axis] = ray.parallel[axis] ? 0.0f : 1.0f / direction[axis];
    }
    return ray;
}

// Where the ray enters the box, or nothing when it misses it within [0, maxDistance].
inline bool SlabTest(const Vector3& lo, const Vector3& hi, const SlabRay& ray, float maxDistance,
                     float& entry) {
    // Starting at 0 rather than at minus infinity cuts off what lies behind the origin, and makes
    // the entry 0 for a ray that starts inside the box.
    float near = 0.0f;
    float far = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        if (ray.parallel[axis]) {
            // The ray never crosses this pair of planes, so it lies between them along its whole
            // length or nowhere.
            if (ray.origin[axis] < lo[axis] || ray.origin[axis] > hi[axis]) return false;
            continue;
        }
        // Distances are in units of the direction: with origin 0 and direction 2 on this axis, a
        // box from 2 to 4 gives t0 = 1 and t1 = 2.
        float t0 = (lo[axis] - ray.origin[axis]) * ray.inverse[axis];
        float t1 = (hi[axis] - ray.origin[axis]) * ray.inverse[axis];
        // A negative direction meets the high plane first.
        if (t0 > t1) std::swap(t0, t1);
        near = std::max(near, t0);
        far = std::min(far, t1);
        // Strictly greater, so a box with no thickness, as around an axis-aligned flat triangle,
        // can still be entered when near equals far.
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
    // One or two indices left over at the end are ignored.
    const size_t count = triangles.size() / 3;
    const int n = static_cast<int>(vertices.size());
    corners_.resize(count);
    std::vector<Vector3> centres(count, Vector3(0.0f));
    for (size_t t = 0; t < count; ++t) {
        const int i0 = triangles[3 * t];
        const int i1 = triangles[3 * t + 1];
        const int i2 = triangles[3 * t + 2];
        // The skipped triangle keeps its empty slot in `corners_`, so later triangles keep their
        // mesh index, but it never enters `order_` and no query reaches it.
        if (i0 < 0 || i1 < 0 || i2 < 0 || i0 >= n || i1 >= n || i2 >= n) continue;
        const Vector3& a = vertices[static_cast<size_t>(i0)];
        const Vector3& b = vertices[static_cast<size_t>(i1)];
        const Vector3& c = vertices[static_cast<size_t>(i2)];
        corners_[t] = {a, b - a, c - a};
        centres[t] = (a + b + c) / 3.0f;
        order_.push_back(static_cast<int>(t));
    }
    if (order_.empty()) return;
    // An estimate, not a bound: 20 triangles split down to 8 leaves and 15 nodes, while this
    // reserves 12, so the vector may still grow during the build.
    nodes_.reserve(2 * order_.size() / kLeafSize + 2);
    BuildNode(0, static_cast<int>(order_.size()), centres);
}

int TriangleTree::BuildNode(int begin, int end, std::vector<Vector3>& centres) {
    // The node is held by index, not by reference, because the recursive calls append to `nodes_`
    // and may move its storage.
    const int index = static_cast<int>(nodes_.size());
    nodes_.emplace_back();
    // The inverted infinite box is the neutral start: the first triangle replaces both ends.
    Vector3 lo(std::numeric_limits<float>::infinity());
    Vector3 hi(-std::numeric_limits<float>::infinity());
    Vector3 centreLo = lo;
    Vector3 centreHi = hi;
    for (int i = begin; i < end; ++i) {
        const int t = order_[static_cast<size_t>(i)];
        const Corners& c = corners_[static_cast<size_t>(t)];
        const Vector3 b = c.a + c.e1;
        const Vector3 d = c.a + c.e2;
        lo = glm::min(lo, glm::min(c.a, glm::min(b, d)));
        hi = glm::max(hi, glm::max(c.a, glm::max(b, d)));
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
    // Both halves are non-empty because at least five triangles get here: 5 split into 2 and 3. A
    // leaf therefore never has count 0, the mark of an inner node.
    const int middle = begin + (end - begin) / 2;
    std::nth_element(order_.begin() + begin, order_.begin() + middle, order_.begin() + end,
                     [&centres, axis](int a, int b) {
                         const float ca = centres[static_cast<size_t>(a)][axis];
                         const float cb = centres[static_cast<size_t>(b)][axis];
                         // Ties fall back to the triangle index, giving a strict total order, so
                         // which triangles land in each half does not depend on how nth_element
                         // treats equal centres.
                         return ca < cb || (ca == cb && a < b);
                     });
    // The left half must be built first, straight after its parent was appended: the queries find
    // the left child at index + 1, and only the right child's index is stored.
    BuildNode(begin, middle, centres);
    const int right = BuildNode(middle, end, centres);
    nodes_[static_cast<size_t>(index)].first = right;
    nodes_[static_cast<size_t>(index)].count = 0;
    return index;
}

// Moller-Trumbore, both faces.
float TriangleTree::HitTriangle(const Corners& c, const Vector3& origin, const Vector3& direction,
                                float& u, float& v) {
    const Vector3 p = glm::cross(direction, c.e2);
    const float det = glm::dot(c.e1, p);
    // The ray runs parallel to the triangle's plane or the triangle has no area; dividing by this
    // would blow up.
    if (std::fabs(det) < 1e-12f) return -1.0f;
    const float inv = 1.0f / det;
    const Vector3 s = origin - c.a;
    u = glm::dot(s, p) * inv;
    if (u < 0.0f || u > 1.0f) return -1.0f;
    const Vector3 q = glm::cross(s, c.e1);
    v = glm::dot(direction, q) * inv;
    if (v < 0.0f || u + v > 1.0f) return -1.0f;
    // Example: corner (0, 0, 0), edges along x and y of length 1, origin (0.25, 0.5, -2) and
    // direction (0, 0, 1) give det = -1, u = 0.25, v = 0.5 and a distance of 2.
    const float d = glm::dot(c.e2, q) * inv;
    return d >= 0.0f ? d : -1.0f;
}

bool TriangleTree::Intersects(const Vector3& origin, const Vector3& direction,
                              float maxDistance) const {
    // Written as a negated comparison so that a NaN distance is turned away along with negative
    // ones.
    if (nodes_.empty() || !(maxDistance >= 0.0f)) return false;
    const SlabRay ray = MakeSlabRay(origin, direction);
    std::array<int, 64> stack;  // not cleared: only pushed slots are read
    int top = 0;
    stack[top++] = 0;
    while (top > 0) {
        const int index = stack[--top];
        const Node& node = nodes_[static_cast<size_t>(index)];
        float entry = 0.0f;
        if (!SlabTest(node.lo, node.hi, ray, maxDistance, entry)) continue;
        if (node.count == 0) {
            if (top + 2 > static_cast<int>(stack.size())) continue;
            stack[top++] = node.first;
            stack[top++] = index + 1;
            continue;
        }
        for (int i = node.first; i < node.first + node.count; ++i) {
            float u = 0.0f;
            float v = 0.0f;
            const float d =
                HitTriangle(corners_[static_cast<size_t>(order_[static_cast<size_t>(i)])], origin,
                            direction, u, v);
            if (d >= 0.0f && d <= maxDistance) return true;
        }
    }
    return false;
}

std::optional<TriangleTree::Hit> TriangleTree::Raycast(const Vector3& origin,
                                                       const Vector3& direction,
                                                       float maxDistance) const {
    if (nodes_.empty() || !(maxDistance >= 0.0f)) return std::nullopt;
    const SlabRay ray = MakeSlabRay(origin, direction);
    std::optional<Hit> best;
    float limit = maxDistance;
    // Nodes whose boxes the ray enters, with where it enters them. The depth is at most log2
    // of the triangle count, far below the stack's size.
    struct Entry {
        int index;
        float entry;
    };
    std::array<Entry, 64> stack;  // not cleared: only pushed slots are read
    int top = 0;
    float rootEntry = 0.0f;
    if (!SlabTest(nodes_.front().lo, nodes_.front().hi, ray, limit, rootEntry)) return best;
    stack[top++] = {0, rootEntry};
    while (top > 0) {
        const Entry current = stack[--top];
        // The limit may have shrunk since this node was pushed: after a hit at 5, a node entered
        // at 7 is dropped untested. One entered at exactly 5 is still searched, as it may hold an
        // equal hit with a lower index.
        if (current.entry > limit) continue;
        const Node& node = nodes_[static_cast<size_t>(current.index)];
        if (node.count == 0) {
            if (top + 2 > static_cast<int>(stack.size())) continue;
            // The nearer child goes last, so it is searched first and shortens the limit.
            const int left = current.index + 1;
            const int right = node.first;
            float leftEntry = 0.0f;
            float rightEntry = 0.0f;
            const Node& l = nodes_[static_cast<size_t>(left)];
            const Node& r = nodes_[static_cast<size_t>(right)];
            const bool hitLeft = SlabTest(l.lo, l.hi, ray, limit, leftEntry);
            const bool hitRight = SlabTest(r.lo, r.hi, ray, limit, rightEntry);
            if (hitLeft && hitRight) {
                const bool leftFirst = leftEntry <= rightEntry;
                stack[top++] = leftFirst ? Entry{right, rightEntry} : Entry{left, leftEntry};
                stack[top++] = leftFirst ? Entry{left, leftEntry} : Entry{right, rightEntry};
            } else if (hitLeft) {
                stack[top++] = {left, leftEntry};
            } else if (hitRight) {
                stack[top++] = {right, rightEntry};
            }
            continue;
        }
        for (int i = node.first; i < node.first + node.count; ++i) {
            const int t = order_[static_cast<size_t>(i)];
            float u = 0.0f;
            float v = 0.0f;
            const float d = HitTriangle(corners_[static_cast<size_t>(t)], origin, direction, u, v);
            if (d < 0.0f || d > limit) continue;
            // Equal distances go to the lower triangle index, whatever the visiting order.
            if (best && d == best->distance && t > best->triangleIndex) continue;
            best = Hit{d, t, u, v};
            // From here on boxes and triangles beyond this hit are rejected, while equal distances
            // still reach the tie rule above.
            limit = d;
        }
    }
    return best;
}

}  // namespace engine
