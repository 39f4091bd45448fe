#pragma once
// The enabled 3D colliders, kept as they enable, so queries never walk the scenes.

#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Collider;

class ColliderRegistry {
public:
    static void Add(Collider* collider);
    static void Remove(Collider* collider);
    static const std::vector<Ref<Collider>>& All();
};

}  // namespace engine
