#pragma once
// The enabled 2D colliders, in the order they were enabled, so that queries never walk the
// scenes and never allocate. Each collider knows its slot in the list, so adding and removing
// take constant time: a removed collider leaves an empty link behind (readers skip those),
// and the list closes its gaps once they make up half of it. A box tree over the list
// (Collider2DIndex) hands the queries the colliders near them.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"

namespace engine {

class Collider2D;
struct ContactFilter2D;

class Collider2DRegistry {
public:
    // Lists the collider last; one already listed moves to the end.
    static void Add(Collider2D* collider);
    static void Remove(Collider2D* collider);
    // In enable order; may hold empty links.
    static const std::vector<Ref<Collider2D>>& All();
    // Whether the collider is listed now (constant time).
    static bool Contains(const Collider2D* collider);
    // Whether a collider at this address is listed now, never reading through the pointer (a
    // contact notice may name one that has gone since); constant time on average.
    static bool Listed(const Collider2D* collider);
    // The slots of All(), ascending, of the colliders that may meet the disc (a point: radius
    // 0), or the ray (unit direction) within `length`: every one that does, and few others.
    // The list is reused by the next query.
    static const std::vector<int>& Near(Vector2 centre, float radius);
    static const std::vector<int>& Along(Vector2 origin, Vector2 unit, float length);
    // The collider the ray (unit direction) hits first within `length` of those the filter
    // allows (of equals, the first listed), and the distance and normal of its hit; null for none.
    static Collider2D* Nearest(Vector2 origin, Vector2 unit, float length,
                               const ContactFilter2D& filter, float& distance, Vector2& normal);
    // A listed collider's outline changed.
    static void ShapeChanged();

private:
    static void CloseGaps();
};

}  // namespace engine
