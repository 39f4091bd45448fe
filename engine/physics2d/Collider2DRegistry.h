#pragma once
// The enabled 2D colliders, in the order they were enabled, so that queries never walk the
// scenes and never allocate.

#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Collider2D;

class Collider2DRegistry {
public:
    static void Add(Collider2D* collider);
    static void Remove(Collider2D* collider);
    static const std::vector<Ref<Collider2D>>& All();
};

}  // namespace engine
