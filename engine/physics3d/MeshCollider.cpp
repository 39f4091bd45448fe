#include "engine/physics3d/MeshCollider.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

std::optional<float> MeshCollider::Intersect(const Ray& worldRay) const {
    const Mesh* mesh = sharedMesh.get();
    if (!mesh || !transform()) return std::nullopt;
    const Transform& t = *transform();
    const auto& v = mesh->vertices;
    const auto& tri = mesh->triangles;
    std::optional<float> best;
    for (size_t i = 0; i + 2 < tri.size(); i += 3) {
        const int i0 = tri[i];
        const int i1 = tri[i + 1];
        const int i2 = tri[i + 2];
        const int n = static_cast<int>(v.size());
        if (i0 < 0 || i1 < 0 || i2 < 0 || i0 >= n || i1 >= n || i2 >= n) continue;
        const Vector3 p0 = t.TransformPoint(v[static_cast<size_t>(i0)]);
        const Vector3 e1 = t.TransformPoint(v[static_cast<size_t>(i1)]) - p0;
        const Vector3 e2 = t.TransformPoint(v[static_cast<size_t>(i2)]) - p0;
        // Moller-Trumbore.
        const Vector3 pv = glm::cross(worldRay.direction, e2);
        const float det = glm::dot(e1, pv);
        if (std::fabs(det) < 1e-12f) continue;
        const float inv = 1.0f / det;
        const Vector3 tv = worldRay.origin - p0;
        const float u = glm::dot(tv, pv) * inv;
        if (u < 0.0f || u > 1.0f) continue;
        const Vector3 qv = glm::cross(tv, e1);
        const float w = glm::dot(worldRay.direction, qv) * inv;
        if (w < 0.0f || u + w > 1.0f) continue;
        const float d = glm::dot(e2, qv) * inv;
        if (d >= 0.0f && (!best || d < *best)) best = d;
    }
    return best;
}

Bounds MeshCollider::bounds() const {
    const Mesh* mesh = sharedMesh.get();
    if (!mesh || mesh->vertices.empty() || !transform()) {
        return Bounds(transform() ? transform()->position() : Vector3(0.0f), Vector3(0.0f));
    }
    Bounds b(transform()->TransformPoint(mesh->vertices.front()), Vector3(0.0f));
    for (const Vector3& p : mesh->vertices) b.Encapsulate(transform()->TransformPoint(p));
    return b;
}

}  // namespace engine
