/*
 * Checks one collider against each rule in turn, rejecting it at the first that fails; layer and
 * depth count only when switched on.
 */
#include "engine/physics2d/ContactFilter2D.h"

#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/physics2d/Physics2D.h"

namespace engine {

bool ContactFilter2D::Allows(const Collider2D& collider) const {
    if (!collider.isActiveAndEnabled()) return false;
    // Triggers need both the filter's flag and the global switch.
    if (collider.isTrigger && !(useTriggers && Physics2D::queriesHitTriggers)) return false;
    if (useLayerMask && !LayerMask::Contains(layerMask, collider.layer())) return false;
    if (useDepth) {
        const float z = collider.transform()->position().z;
        if (z < minDepth || z > maxDepth) return false;
    }
    return true;
}

}  // namespace engine
