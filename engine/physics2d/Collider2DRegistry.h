#pragma once
// The enabled 2D colliders, in the order they were enabled, so that queries never walk the
// scenes and never allocate. Each collider knows its slot in the list, so adding and removing
// take constant time: a removed collider leaves an empty link behind (readers skip those),
// and the list closes its gaps once they make up half of it.

#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Collider2D;

class Collider2DRegistry {
public:
    // Lists the collider last; one already listed moves to the end.
    static void Add(Collider2D* collider);
    static void Remove(Collider2D* collider);
    // In enable order; may hold empty links.
    static const std::vector<Ref<Collider2D>>& All();
    // Whether the collider is listed now (constant time).
    static bool Contains(const Collider2D* collider);

private:
    static void CloseGaps();
};

}  // namespace engine
