#pragma once
// A box tree over the registry's colliders, so that a query visits only the colliders near
// it. Entries go by registry slot. A collider's box is made again when its transform's world
// stamp moves, when its shape key (offset, size or radius, outline version) changes, or when
// the registry lists it; the colliders are looked over for such changes before a query
// whenever any transform has moved, the registry or an outline changed, or a new frame began,
// and never otherwise, so a run of queries with nothing moving in between costs no pass over
// all of them. What a query may see (enabled, layer, trigger, depth) is read from each
// collider it meets, never from the tree.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"

class b2DynamicTree;

namespace engine {

class Collider2D;
class Transform;

class Collider2DIndex {
public:
    Collider2DIndex();
    ~Collider2DIndex();
    Collider2DIndex(const Collider2DIndex&) = delete;
    Collider2DIndex& operator=(const Collider2DIndex&) = delete;

    // The registry's changes, by slot: a new last slot; an emptied one; a survivor moved down
    // when the list closes its gaps, then the new length.
    void Listed();
    void Unlisted(std::size_t slot);
    void Moved(std::size_t from, std::size_t to);
    void Resized(std::size_t size);
    // Something the boxes depend on changed without a transform moving (an outline).
    void Touched() { stale_ = true; }

    // The slots, ascending, whose boxes may meet the box [lo, hi].
    const std::vector<int>& Near(const std::vector<Ref<Collider2D>>& colliders, Vector2 lo,
                                 Vector2 hi);
    // The slots, ascending, whose boxes the ray (unit direction) may meet within `length`.
    const std::vector<int>& Along(const std::vector<Ref<Collider2D>>& colliders, Vector2 origin,
                                  Vector2 unit, float length);

private:
    struct Entry {
        int proxy = -1;             // in the tree; -1 when not in it
        bool loose = false;         // a box that is not finite: met by every query
        std::uint64_t stamp = 0;    // the transform's world stamp the box was made at
        std::array<std::uint32_t, 4> key{};  // the shape key it was made with
        Vector2 lo{0.0f}, hi{0.0f};
        const Transform* transform = nullptr;
    };

    void Sync(const std::vector<Ref<Collider2D>>& colliders);
    bool Current(const Entry& e, const Collider2D& c) const;
    void Refresh(Entry& e, const Collider2D& c, int slot);
    void Drop(Entry& e);
    void Finish();

    std::unique_ptr<b2DynamicTree> tree_;
    std::vector<Entry> entries_;
    std::vector<int> slotOfProxy_;
    std::vector<int> loose_;
    std::vector<int> found_;
    Vector2 worldLo_{0.0f}, worldHi_{0.0f};
    bool stale_ = true;
    std::uint64_t seenChanges_ = 0;
    int seenFrame_ = -1;
};

}  // namespace engine
