#pragma once
// The colliders a run of line probes may meet, fixed while nothing moves, and the answer for a
// whole line at once: whether every disc along it meets exactly one of them. A collider is
// asked only about the discs that could reach its box, and a polygon answers runs of discs in
// its clear cells together; only discs near an outline get the exact test. The answer is the
// one the discs tested one by one give.

#include <cstdint>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/physics2d/DiscLine.h"

namespace engine {
class Collider2D;
class PolygonShapeCache;
}  // namespace engine

namespace QV {

class DiscProbeSet {
public:
    void Clear();
    // A polygon's shape is brought up to date here, once.
    void Add(engine::Collider2D* collider);
    const std::vector<engine::Collider2D*>& colliders() const { return colliders_; }

    bool LineClear(engine::Vector2 from, engine::Vector2 to, float radius, float step);

private:
    struct Entry {
        engine::Collider2D* collider = nullptr;
        const engine::PolygonShapeCache* shape = nullptr;  // set for polygons
        engine::Vector2 lo{0.0f};
        engine::Vector2 hi{0.0f};
        // The discs of the current line that could reach the box: [first, last].
        std::int64_t first = 0;
        std::int64_t last = -1;
    };

    // Sets the entry's discs of the line among `count`.
    static void Reach(Entry& entry, const engine::DiscLine& line, std::int64_t count);
    static bool Meets(const Entry& entry, const engine::DiscLine& line, std::int64_t k,
                      std::int64_t& through);
    // Whether each of the line's `count` discs meets exactly one entry.
    bool EachMeetsOne(const engine::DiscLine& line, std::int64_t count);

    std::vector<engine::Collider2D*> colliders_;
    std::vector<Entry> entries_;
};

}  // namespace QV
