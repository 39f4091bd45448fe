#pragma once
// Which colliders a 2D query considers: by layer, by depth (world Z), and triggers or not.

#include <limits>

namespace engine {

class Collider2D;

struct ContactFilter2D {
    bool useTriggers = true;
    bool useLayerMask = false;
    int layerMask = -1;
    bool useDepth = false;
    float minDepth = -std::numeric_limits<float>::infinity();
    float maxDepth = std::numeric_limits<float>::infinity();

    void SetLayerMask(int mask) {
        layerMask = mask;
        useLayerMask = true;
    }
    void ClearLayerMask() { useLayerMask = false; }
    void SetDepth(float minimum, float maximum) {
        minDepth = minimum;
        maxDepth = maximum;
        useDepth = true;
    }
    void ClearDepth() {
        useDepth = false;
        minDepth = -std::numeric_limits<float>::infinity();
        maxDepth = std::numeric_limits<float>::infinity();
    }
    // Whether a query through this filter sees the collider (enabled, trigger rule, layer,
    // depth).
    bool Allows(const Collider2D& collider) const;
};

}  // namespace engine
