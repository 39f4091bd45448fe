#pragma once
// 3D physics queries over the enabled colliders of the loaded scenes.

#include <optional>

#include "engine/math/Ray.h"
#include "engine/physics3d/RaycastHit.h"

namespace engine {

class Physics {
public:
    static constexpr int kAllLayers = -1;
    static constexpr float kInfinity = 1e30f;

    // The nearest hit along the ray within maxDistance on the given layers; triggers are hit too.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                             int layerMask = kAllLayers);
};

}  // namespace engine
