#pragma once
// A collider's outline as the query index keeps it for exact ray tests, so that a ray reads
// nothing of a collider it passes by: a circle (its world centre and radius) or a box (its four
// world corners), made and tested by the colliders' own functions, so that both answer a ray
// alike to the last bit. Any other shape is asked of its collider.

#include <array>
#include <cstdint>

#include "engine/math/MathTypes.h"

namespace engine {

class Collider2D;

struct Collider2DRayShape {
    enum class Kind : std::uint8_t { Collider, Circle, Box };

    // A box's corners; a circle's centre, then its radius as the next point's x. (The kind is
    // kept beside, so that the outline with its owner's links fills one cache line.)
    std::array<Vector2, 4> points{};

    // Which of the kinds answers for the collider (by its exact type, since a kind of one's own
    // may test otherwise).
    static Kind KindOf(const Collider2D& collider);
    // The outline where the collider is now.
    static Collider2DRayShape Of(const Collider2D& collider, Kind kind);

    // Collider2D::Raycast's answer (unit direction; a start inside hits at distance 0, facing
    // back along the ray). Only for the kinds Circle and Box.
    bool Raycast(Kind kind, Vector2 origin, Vector2 unit, float maxDistance, float& distance,
                 Vector2& normal) const;
};

}  // namespace engine
