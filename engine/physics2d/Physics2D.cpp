#include "engine/physics2d/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Find.h"
#include "engine/core/Transform.h"

namespace engine {

bool Physics2D::queriesHitTriggers = true;

namespace {

std::vector<RaycastHit2D> Cast(Vector2 origin, Vector2 direction, float distance,
                               const ContactFilter2D& filter) {
    std::vector<RaycastHit2D> hits;
    const float length = glm::length(direction);
    if (!(length > 0.0f) || !std::isfinite(length) || std::isnan(distance) || distance < 0.0f) {
        return hits;
    }
    const Vector2 unit = direction / length;
    for (Collider2D* collider : FindAll<Collider2D>(true)) {
        if (!collider->isActiveAndEnabled()) continue;
        if (collider->isTrigger && !(filter.useTriggers && Physics2D::queriesHitTriggers)) continue;
        if (filter.useLayerMask && !LayerMask::Contains(filter.layerMask, collider->layer()))
            continue;
        if (filter.useDepth) {
            const float z = collider->transform()->position().z;
            if (z < filter.minDepth || z > filter.maxDepth) continue;
        }
        float d = 0.0f;
        Vector2 normal{0.0f, 0.0f};
        if (!collider->Raycast(origin, unit, distance, d, normal)) continue;
        RaycastHit2D hit;
        hit.collider = collider;
        hit.distance = d;
        hit.point = origin + unit * d;
        hit.normal = normal;
        hit.fraction = std::isfinite(distance) && distance > 0.0f ? d / distance : 0.0f;
        hits.push_back(hit);
    }
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        return a.distance < b.distance;
    });
    return hits;
}

ContactFilter2D MaskFilter(int layerMask) {
    ContactFilter2D filter;
    filter.SetLayerMask(layerMask);
    return filter;
}

}  // namespace

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    std::vector<RaycastHit2D> hits = Cast(origin, direction, distance, MaskFilter(layerMask));
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                int layerMask) {
    return Cast(origin, direction, distance, MaskFilter(layerMask));
}

int Physics2D::Raycast(Vector2 origin, Vector2 direction, const ContactFilter2D& contactFilter,
                       std::vector<RaycastHit2D>& results, float distance) {
    results = Cast(origin, direction, distance, contactFilter);
    return static_cast<int>(results.size());
}

}  // namespace engine
