#include "engine/physics2d/Collider2DRegistry.h"

#include <algorithm>
#include <unordered_map>

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collider2DIndex.h"

namespace engine {

namespace {

struct Listing {
    std::vector<Ref<Collider2D>> colliders;
    // Each listed collider's slot by address (kept by Add and Remove, remade by CloseGaps);
    // a destroyed one may linger, which its emptied link tells.
    std::unordered_map<const Collider2D*, int> slotOf;
    // Slots emptied by Remove (links emptied by a destruction are not counted).
    std::size_t gaps = 0;
    // The length at which the list is next swept of empty links of either kind.
    std::size_t sweepAt = 64;
    Collider2DIndex index;
};

Listing& Colliders() {
    // Never freed, so that what a host kept in a static destroys at exit still unregisters.
    static auto* listing = new Listing();
    return *listing;
}

}  // namespace

bool Collider2DRegistry::Contains(const Collider2D* collider) {
    const Listing& l = Colliders();
    const int slot = collider ? collider->registrySlot_ : -1;
    return slot >= 0 && static_cast<std::size_t>(slot) < l.colliders.size() &&
           l.colliders[static_cast<std::size_t>(slot)].get() == collider;
}

bool Collider2DRegistry::Listed(const Collider2D* collider) {
    const Listing& l = Colliders();
    const auto it = l.slotOf.find(collider);
    return it != l.slotOf.end() && static_cast<std::size_t>(it->second) < l.colliders.size() &&
           l.colliders[static_cast<std::size_t>(it->second)].get() == collider;
}

void Collider2DRegistry::Add(Collider2D* collider) {
    if (!collider) return;
    Listing& l = Colliders();
    if (Contains(collider)) {
        const auto slot = static_cast<std::size_t>(collider->registrySlot_);
        l.colliders[slot] = Ref<Collider2D>();
        l.index.Unlisted(slot);
        ++l.gaps;
    }
    collider->registrySlot_ = static_cast<int>(l.colliders.size());
    l.slotOf[collider] = collider->registrySlot_;
    l.colliders.emplace_back(collider);
    l.index.Listed();
    if (l.colliders.size() >= l.sweepAt) CloseGaps();
}

void Collider2DRegistry::Remove(Collider2D* collider) {
    if (!Contains(collider)) return;
    Listing& l = Colliders();
    const auto slot = static_cast<std::size_t>(collider->registrySlot_);
    l.colliders[slot] = Ref<Collider2D>();
    l.index.Unlisted(slot);
    l.slotOf.erase(collider);
    collider->registrySlot_ = -1;
    ++l.gaps;
    if (l.gaps * 2 > l.colliders.size()) CloseGaps();
}

const std::vector<Ref<Collider2D>>& Collider2DRegistry::All() {
    return Colliders().colliders;
}

const std::vector<int>& Collider2DRegistry::Near(Vector2 centre, float radius) {
    Listing& l = Colliders();
    return l.index.Near(l.colliders, centre, radius);
}

const std::vector<int>& Collider2DRegistry::Along(Vector2 origin, Vector2 unit, float length) {
    Listing& l = Colliders();
    return l.index.Along(l.colliders, origin, unit, length);
}

void Collider2DRegistry::ShapeChanged() {
    Colliders().index.Touched();
}

// Keeps the order; each survivor learns its new slot. Runs when the gaps are half the list or
// the list has doubled since the last sweep, so its cost spreads over the adds and removes.
void Collider2DRegistry::CloseGaps() {
    Listing& l = Colliders();
    std::size_t kept = 0;
    l.slotOf.clear();
    for (std::size_t i = 0; i < l.colliders.size(); ++i) {
        Collider2D* c = l.colliders[i].get();
        if (!c) continue;
        c->registrySlot_ = static_cast<int>(kept);
        l.slotOf[c] = static_cast<int>(kept);
        if (kept != i) {
            l.colliders[kept] = std::move(l.colliders[i]);
            l.index.Moved(i, kept);
        }
        ++kept;
    }
    l.colliders.resize(kept);
    l.index.Resized(kept);
    l.gaps = 0;
    l.sweepAt = std::max<std::size_t>(64, kept * 2);
}

}  // namespace engine
