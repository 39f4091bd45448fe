#include "engine/physics3d/Physics.h"

#include "engine/core/GameObject.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/ColliderRegistry.h"

namespace engine {

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    const float length = glm::length(ray.direction);
    if (!(length > 0.0f) || !(maxDistance >= 0.0f)) return std::nullopt;
    const Ray unit{ray.origin, ray.direction / length};
    std::optional<RaycastHit> best;
    for (const auto& ref : ColliderRegistry::All()) {
        Collider* collider = ref.get();
        if (!collider || !collider->isActiveAndEnabled()) continue;
        const int layer = collider->gameObject()->layer;
        if ((layerMask & (1 << layer)) == 0) continue;
        const auto distance = collider->Intersect(unit);
        if (!distance || *distance > maxDistance) continue;
        if (!best || *distance < best->distance) {
            best = RaycastHit{unit.GetPoint(*distance), *distance, collider};
        }
    }
    return best;
}

}  // namespace engine
