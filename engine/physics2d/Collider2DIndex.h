#pragma once
// A grid over the registry's colliders, so that a query visits only the colliders near it,
// and each collider's shape as it was last seen (Collider2DHull), so that of those only the
// ones that may meet the query are handed on to the exact tests. Entries go by registry slot. A
// collider's box is made again when its transform's world stamp moves, when its shape key (offset,
// size or radius, outline version) changes, or when the registry lists it; the colliders are looked
// over for such changes before a query whenever any transform has moved, the registry or an outline
// changed, or a new frame began, and never otherwise, so a run of queries with nothing moving in
// between costs no pass over all of them. A box made since the grid was built waits in a short list
// of its own (the grid's old copy is then passed over) until there are enough of those to build the
// grid again. What a query may see (enabled, layer, trigger, depth) is read from each collider it
// meets, never from the index.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/physics2d/Collider2DGrid.h"
#include "engine/physics2d/Collider2DHull.h"
#include "engine/physics2d/Collider2DRayShape.h"

namespace engine {

class Collider2D;
class GameObject;
class Transform;
struct ContactFilter2D;

class Collider2DIndex {
public:
    // The registry's changes, by slot: a new last slot; an emptied one; a survivor moved down
    // when the list closes its gaps, then the new length.
    void Listed();
    void Unlisted(std::size_t slot);
    void Moved(std::size_t from, std::size_t to);
    void Resized(std::size_t size);
    // Something the boxes depend on changed without a transform moving (an outline).
    void Touched() { stale_ = true; }

    // The slots, ascending, whose shapes may meet the disc (a point: radius 0).
    const std::vector<int>& Near(const std::vector<Ref<Collider2D>>& colliders, Vector2 centre,
                                 float radius);
    // The slots, ascending, whose shapes the ray (unit direction) may meet within `length`.
    const std::vector<int>& Along(const std::vector<Ref<Collider2D>>& colliders, Vector2 origin,
                                  Vector2 unit, float length);
    // The collider the ray (unit direction) hits first within `length` of those the filter
    // allows (of equals, the lowest slot), its distance and normal as its own Raycast gives them;
    // null for none. Walks the cells from the ray's start and stops past the nearest hit; a
    // circle's or a box's hit comes from its kept outline, and only a hit that may win reads its
    // collider (the filter's switches, and whether its shape changed since).
    Collider2D* Nearest(const std::vector<Ref<Collider2D>>& colliders, Vector2 origin, Vector2 unit,
                        float length, const ContactFilter2D& filter, float& distance,
                        Vector2& normal);

private:
    enum class Place : std::uint8_t {
        None,    // no box yet (or no collider)
        Built,   // in the grid as it was built
        Recent,  // made since: in recent_
        Loose,   // not finite: met by every query
    };
    // Where each slot's box is and which kind of kept outline answers its rays: two bytes a
    // slot, so that a query's look at them stays in the nearest cache.
    struct Tag {
        Place place = Place::None;
        Collider2DRayShape::Kind kind = Collider2DRayShape::Kind::Collider;
    };
    // What each disc query reads of the colliders the grid hands it, kept apart from the rest.
    // (A cache line each.) The links are only ever asked for ahead of a read through the
    // registry's link (which tells a destroyed one), never read through.
    struct alignas(64) Entry {
        Collider2DHull hull;
        const Collider2D* collider = nullptr;
        const void* anchor = nullptr;  // the registry link's
    };
    // All that a ray's exact test reads of a circle or a box until it wins, in one cache line:
    // the kept outline, the shape key it was made with and, asked for ahead of the win, the
    // collider and its object.
    struct alignas(64) RayEntry {
        Collider2DRayShape shape;
        std::array<std::uint32_t, 4> key{};
        const Collider2D* collider = nullptr;
        const GameObject* object = nullptr;
    };
    struct Made {
        std::uint64_t stamp = 0;             // the transform's world stamp the box was made at
        std::array<std::uint32_t, 4> key{};  // the shape key it was made with
        Vector2 lo{0.0f}, hi{0.0f};          // widened a little past the shape's bounds
        const Transform* transform = nullptr;
        const Collider2D* collider = nullptr;  // the one whose kind the tag holds
    };
    // The nearest hit so far of a Nearest search.
    struct Hit {
        Collider2D* collider = nullptr;
        int slot = -1;
        float distance = 0.0f;
        Vector2 normal{0.0f};
    };
    struct Ray {
        const std::vector<Ref<Collider2D>>& colliders;
        Vector2 origin, unit;
        float length;
        const ContactFilter2D& filter;
    };

    void Sync(const std::vector<Ref<Collider2D>>& colliders);
    bool Current(std::size_t slot, const Collider2D& c) const;
    void Refresh(std::size_t slot, const Collider2D& c);
    void Drop(std::size_t slot);
    void Rebuild();
    // The grid's, the recent and the loose slots whose boxes pass `box` and whose shapes pass
    // `shape`, sorted (`ahead` asks for what follows of each grid slot as it comes); or every
    // slot's shape looked over.
    template <class GridWalk, class Early, class BoxTest, class ShapeTest>
    const std::vector<int>& Gather(GridWalk&& walk, Early&& ahead, BoxTest&& box,
                                   ShapeTest&& shape);
    template <class BoxTest, class ShapeTest>
    const std::vector<int>& Scan(BoxTest&& box, ShapeTest&& shape);
    const std::vector<int>& Everything(const std::vector<Ref<Collider2D>>& colliders);
    // The stretch of the ray a query walks: up to `length`, or to the far corner of the world.
    bool Stretch(Vector2 origin, Vector2 unit, float length, GridSegment& segment) const;
    // Whether the slot's collider hits the ray nearer than `best` (or as near, in a lower slot)
    // and the filter allows it; if so, it becomes `best`.
    void Try(const Ray& ray, int slot, bool kept, Hit& best);
    // Tries the loose, the recent and the grid's colliders along the stretch.
    void Walk(const Ray& ray, const GridSegment& segment, Hit& best);
    static bool Nearer(const Hit& best, int slot, float distance);
    // Asks ahead for what a query reads of the slot's collider, once its entries are in.
    void Ahead(std::size_t slot) const;
    // Asks for what the filter and the shape key read: the collider and its object.
    static void AheadOfFilter(const Collider2D* collider, const GameObject* object);

    // Up to this many colliders a ray looks over every shape rather than walk the cells it
    // crosses (a short ray in so small a world crosses most of them).
    static constexpr std::size_t kRayScanUpTo = 32;

    Collider2DGrid grid_;
    std::vector<Tag> tags_;
    std::vector<Entry> entries_;
    std::vector<Made> made_;
    std::vector<RayEntry> rays_;
    std::vector<int> recent_;
    std::vector<int> loose_;
    std::vector<int> found_;
    std::vector<GridBox> boxes_;  // scratch for building the grid
    Vector2 worldLo_{0.0f}, worldHi_{0.0f};
    bool stale_ = true;
    bool rebuild_ = true;  // the slots changed under the grid
    bool changedSinceBuild_ = false;
    std::uint64_t seenChanges_ = 0;
    int seenFrame_ = -1;
};

}  // namespace engine
