/*
 * Serves physics queries by two routes. Ray casts walk the ColliderRegistry and test each
 * collider's own geometry, while capsule checks, sphere sweeps and ignored pairs go to the current
 * host's Physics3DWorld, which is created on demand. Unusable arguments are turned away first, and
 * a direction is scaled to unit length, so distances are in world units however long the caller's
 * vector was. Without a host the second route reports no hit.
 */
#include "engine/physics3d/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/ColliderRegistry.h"
#include "engine/physics3d/Physics3DWorld.h"

namespace engine {

Vector3 Physics::gravity{0.0f, -9.81f, 0.0f};
bool Physics::queriesHitTriggers = true;

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    const float length = glm::length(ray.direction);
    // The tests are written as negations so that NaN fails too: NaN > 0 is false, which makes the
    // whole test true and ends the query.
    if (!(length > 0.0f) || !(maxDistance >= 0.0f)) return std::nullopt;
    const Ray unit{ray.origin, ray.direction / length};
    std::optional<RaycastHit> best;
    for (const auto& ref : ColliderRegistry::All()) {
        Collider* collider = ref.get();
        if (!collider || !collider->isActiveAndEnabled()) continue;
        const int layer = collider->gameObject()->layer;
        // One bit per layer: layer 3 is bit 8, so mask 12 lets it through and mask 4 does not.
        if ((layerMask & (1 << layer)) == 0) continue;
        std::optional<RaycastHit> hit = collider->Raycast(unit, maxDistance);
        // Strictly nearer wins, so of two equal distances the collider registered first is kept.
        if (hit && (!best || hit->distance < best->distance)) best = hit;
    }
    return best;
}

int Physics::RaycastNonAlloc(const Ray& ray, std::vector<RaycastHit>& hits, float maxDistance,
                             int layerMask) {
    // Cleared before the argument checks, so a refused query also leaves the buffer empty. Each
    // registered collider adds at most one hit.
    hits.clear();
    const float length = glm::length(ray.direction);
    if (!(length > 0.0f) || !(maxDistance >= 0.0f)) return 0;
    const Ray unit{ray.origin, ray.direction / length};
    for (const auto& ref : ColliderRegistry::All()) {
        Collider* collider = ref.get();
        if (!collider || !collider->isActiveAndEnabled()) continue;
        const int layer = collider->gameObject()->layer;
        if ((layerMask & (1 << layer)) == 0) continue;
        if (std::optional<RaycastHit> hit = collider->Raycast(unit, maxDistance)) hits.push_back(*hit);
    }
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return static_cast<int>(hits.size());
}

bool Physics::CheckCapsule(const Vector3& start, const Vector3& end, float radius, int layerMask) {
    // A NaN or infinity in any term carries into the sum, so one test covers all seven values.
    if (!std::isfinite(start.x + start.y + start.z + end.x + end.y + end.z + radius) ||
        radius < 0.0f) {
        return false;
    }
    Physics3DWorld* world = Physics3DWorld::Get(true);
    return world && world->CheckCapsule(start, end, radius, layerMask, queriesHitTriggers);
}

std::optional<RaycastHit> Physics::SphereCast(const Vector3& origin, float radius,
                                              const Vector3& direction, float maxDistance,
                                              int layerMask) {
    const float length = glm::length(direction);
    if (!(length > 0.0f) || !(maxDistance >= 0.0f) || !(radius >= 0.0f) ||
        !std::isfinite(origin.x + origin.y + origin.z + length + radius)) {
        return std::nullopt;
    }
    // Bullet sweeps need a finite end.
    const float distance = std::min(maxDistance, 1e6f);
    Physics3DWorld* world = Physics3DWorld::Get(true);
    return world ? world->SphereCast(origin, radius, direction / length, distance, layerMask)
                 : std::nullopt;
}

void Physics::IgnoreCollision(Collider* collider1, Collider* collider2, bool ignore) {
    if (!collider1 || !collider2 || collider1 == collider2) return;
    if (Physics3DWorld* world = Physics3DWorld::Get(true)) {
        world->IgnoreCollision(collider1, collider2, ignore);
    }
}

}  // namespace engine
