/*
 * Keeps a box, a hull and a ray outline for each collider slot, so that disc and ray queries run
 * exact tests on few colliders. Its arrays run parallel to the collider list passed in, and
 * Listed, Unlisted, Moved and Resized must follow that list's changes. Sync remakes what is out of
 * date before a query: boxes in the grid are Built, those remade since are Recent and looked over
 * one by one, and those without finite bounds are Loose and skip the box and hull tests. Near and
 * Along return candidate slots in the shared found_, which the next query overwrites, while
 * Nearest does the exact tests itself.
 */
#include "engine/physics2d/Collider2DIndex.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/ContactFilter2D.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

bool Finite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Far above the rounding of the exact tests at the coordinates' scale, so the index never
// leaves out a collider they would take.
float Margin(Vector2 a, Vector2 b) {
    return 1e-3f +
           1e-4f * std::max({std::fabs(a.x), std::fabs(a.y), std::fabs(b.x), std::fabs(b.y)});
}

// A word-by-word compare, where == on the arrays would call memcmp for 16 bytes.
bool SameKey(const std::array<std::uint32_t, 4>& a, const std::array<std::uint32_t, 4>& b) {
    return ((a[0] ^ b[0]) | (a[1] ^ b[1]) | (a[2] ^ b[2]) | (a[3] ^ b[3])) == 0;
}

}  // namespace

// The four arrays grow together, since one slot number indexes them all; the next Sync fills the
// new slot.
void Collider2DIndex::Listed() {
    tags_.emplace_back();
    entries_.emplace_back();
    made_.emplace_back();
    rays_.emplace_back();
    stale_ = true;
}

void Collider2DIndex::Unlisted(std::size_t slot) {
    // The slot is emptied but not removed, so the slots after it keep their numbers.
    if (slot < entries_.size()) Drop(slot);
    stale_ = true;
}

void Collider2DIndex::Moved(std::size_t from, std::size_t to) {
    if (from >= entries_.size() || to >= entries_.size()) return;
    tags_[to] = tags_[from];
    entries_[to] = entries_[from];
    made_[to] = made_[from];
    rays_[to] = rays_[from];
    Drop(from);
    // The grid stores slot numbers as ids, so its box for this collider still names the old slot;
    // the rebuild renames it.
    stale_ = rebuild_ = true;
}

void Collider2DIndex::Resized(std::size_t size) {
    tags_.resize(size);
    entries_.resize(size);
    made_.resize(size);
    rays_.resize(size);
    // After shrinking, the grid and recent_ may name slots past the end, so a rebuild has to come
    // before the next lookup.
    stale_ = rebuild_ = true;
}

void Collider2DIndex::Drop(std::size_t slot) {
    tags_[slot] = Tag();
    entries_[slot] = Entry();
    made_[slot] = Made();
    rays_[slot] = RayEntry();
    // The grid may still hold the slot's box; this flag makes queries check the slot's place
    // before they believe the grid.
    changedSinceBuild_ = true;
}

// A slot is current when it has been placed and its transform, that transform's stamp and the
// shape key all match what its box was made from. The stamp catches moves and the key catches
// edits to the offset or size.
bool Collider2DIndex::Current(std::size_t slot, const Collider2D& c) const {
    const Made& m = made_[slot];
    return tags_[slot].place != Place::None && m.transform == c.transform() &&
           m.stamp == c.transform()->worldStamp() && m.key == c.shapeKey();
}

// Remakes all that is kept for a slot, leaving the grid as it is: the slot becomes Recent, and the
// grid's old box for it is ignored until a rebuild.
void Collider2DIndex::Refresh(std::size_t slot, const Collider2D& c) {
    Tag& tag = tags_[slot];
    Entry& e = entries_[slot];
    Made& m = made_[slot];
    const Transform* t = c.transform();
    const Bounds b = c.bounds();
    m.transform = t;
    // Making the box read the transform's matrix, so its stamp now stands for that matrix.
    t->localToWorldMatrix();
    m.stamp = t->worldStamp();
    m.key = c.shapeKey();
    const Vector2 lo(b.min()), hi(b.max());
    // With bounds from (-10, 0) to (10, 5) the margin is 0.001 + 0.0001 * 10 = 0.002. Box and hull
    // share it, so neither turns away what the other would keep for rounding.
    const float margin = Margin(lo, hi);
    m.lo = lo - Vector2(margin);
    m.hi = hi + Vector2(margin);
    e.hull = c.queryHull();
    e.hull.margin = margin;
    e.collider = &c;
    e.anchor = c.anchor().get();
    // The kind is worked out again just when the slot holds another collider.
    if (m.collider != &c) {
        m.collider = &c;
        tag.kind = Collider2DRayShape::KindOf(c);
    }
    // The key is stored beside the outline so that Try can tell whether the outline still fits the
    // collider.
    rays_[slot] = {Collider2DRayShape::Of(c, tag.kind), m.key, &c, c.gameObject()};
    changedSinceBuild_ = true;
    // Build needs finite boxes, so such a slot stays out of the grid and of the world box.
    if (!Finite(m.lo) || !Finite(m.hi)) {
        tag.place = Place::Loose;
        return;
    }
    // A slot remade while still Recent is in the list already and isn't added again.
    if (tag.place != Place::Recent) recent_.push_back(static_cast<int>(slot));
    tag.place = Place::Recent;
}

void Collider2DIndex::Sync(const std::vector<Ref<Collider2D>>& colliders) {
    const int frame = Time::frameCount();
    // Edits to a collider's own fields don't raise the transform's change count, so the keys are
    // compared at least once in each new frame that has a query.
    if (!stale_ && seenChanges_ == Transform::worldChanges() && seenFrame_ == frame) return;
    // The loose list and the world box are made anew on each pass, because a collider may have
    // left either.
    loose_.clear();
    bool any = false;
    for (std::size_t slot = 0; slot < entries_.size() && slot < colliders.size(); ++slot) {
        const Collider2D* c = colliders[slot].get();
        if (!c) {
            // A slot whose collider is gone loses its place, so that no query reports it.
            if (tags_[slot].place != Place::None) Drop(slot);
            continue;
        }
        if (!Current(slot, *c)) Refresh(slot, *c);
        if (tags_[slot].place == Place::Loose) {
            loose_.push_back(static_cast<int>(slot));
            continue;
        }
        const Made& m = made_[slot];
        worldLo_ = any ? glm::min(worldLo_, m.lo) : m.lo;
        worldHi_ = any ? glm::max(worldHi_, m.hi) : m.hi;
        any = true;
    }
    // With nothing placed, the world box shrinks to the origin, which leaves Stretch finite values
    // to work with.
    if (!any) worldLo_ = worldHi_ = Vector2(0.0f);
    // Queries look over recent_ one by one, so it may grow just so far: 160 slots allow 8 + 10 =
    // 18 entries, and the 19th brings a rebuild.
    if (rebuild_ || recent_.size() > 8 + entries_.size() / 16) Rebuild();
    stale_ = false;
    seenChanges_ = Transform::worldChanges();
    seenFrame_ = frame;
}

// Puts the finite boxes, Built and Recent alike, into a new grid. Afterwards recent_ is empty and
// each slot the grid names is Built, which is what the cleared changedSinceBuild_ promises to the
// queries.
void Collider2DIndex::Rebuild() {
    boxes_.clear();
    for (std::size_t slot = 0; slot < entries_.size(); ++slot) {
        Place& place = tags_[slot].place;
        if (place != Place::Built && place != Place::Recent) continue;
        place = Place::Built;
        boxes_.push_back({made_[slot].lo, made_[slot].hi, static_cast<int>(slot)});
    }
    grid_.Build(boxes_);
    recent_.clear();
    rebuild_ = false;
    changedSinceBuild_ = false;
}

// Collects candidates from the grid, the recent list and the loose list. The walk has already
// tested the grid's boxes, so those slots need the hull test alone, while recent ones need both.
template <class GridWalk, class Early, class BoxTest, class ShapeTest>
const std::vector<int>& Collider2DIndex::Gather(GridWalk&& walk, Early&& ahead, BoxTest&& box,
                                                ShapeTest&& shape) {
    found_.clear();
    // The grid's slots first, their entries asked for as they come, then tested: the reads of
    // the entries overlap instead of each waiting on the last.
    walk([&](int slot) {
        ahead(static_cast<std::size_t>(slot));
        found_.push_back(slot);
    });
    // When nothing changed since the build, the grid's slots are all Built and their tags needn't
    // be read.
    const bool changed = changedSinceBuild_;
    // The slots that pass are moved to the front of the same list; kept never overtakes the slot
    // being read.
    std::size_t kept = 0;
    for (const int slot : found_) {
        const auto at = static_cast<std::size_t>(slot);
        if ((!changed || tags_[at].place == Place::Built) && shape(entries_[at].hull))
            found_[kept++] = slot;
    }
    found_.resize(kept);
    for (const int slot : recent_) {
        const auto at = static_cast<std::size_t>(slot);
        const Made& m = made_[at];
        if (tags_[at].place == Place::Recent && box(m.lo, m.hi) && shape(entries_[at].hull))
            found_.push_back(slot);
    }
    // Loose slots have no usable box to test, so they go in as they are.
    found_.insert(found_.end(), loose_.begin(), loose_.end());
    std::sort(found_.begin(), found_.end());
    // A slot that left Recent and came back before a rebuild stands in recent_ twice. Sorting
    // first brings the copies together and gives the ascending order that Scan has too.
    found_.erase(std::unique(found_.begin(), found_.end()), found_.end());
    return found_;
}

// Does Gather's work without the grid, for a small number of slots. Going through them in order
// makes the result ascending and free of duplicates by itself.
template <class BoxTest, class ShapeTest>
const std::vector<int>& Collider2DIndex::Scan(BoxTest&& box, ShapeTest&& shape) {
    found_.clear();
    for (std::size_t slot = 0; slot < entries_.size(); ++slot) {
        const Place place = tags_[slot].place;
        const bool placed = place == Place::Built || place == Place::Recent;
        if (place == Place::Loose ||
            (placed && box(made_[slot].lo, made_[slot].hi) && shape(entries_[slot].hull)))
            found_.push_back(static_cast<int>(slot));
    }
    return found_;
}

void Collider2DIndex::AheadOfFilter(const Collider2D* collider, const GameObject* object) {
    // The cast is just for counting in bytes: the second request is for the next 64-byte line. A
    // prefetch is a hint and doesn't fault on a null pointer, so empty slots need no check.
    const auto* bytes = reinterpret_cast<const char*>(collider);
    __builtin_prefetch(bytes);
    __builtin_prefetch(bytes + 64);
    __builtin_prefetch(object);
}

void Collider2DIndex::Ahead(std::size_t slot) const {
    const Entry& e = entries_[slot];
    AheadOfFilter(e.collider, rays_[slot].object);
    __builtin_prefetch(e.anchor);
    const auto* transform = reinterpret_cast<const char*>(made_[slot].transform);
    __builtin_prefetch(transform);
    __builtin_prefetch(transform + 64);
    __builtin_prefetch(transform + 128);
}

const std::vector<int>& Collider2DIndex::Near(const std::vector<Ref<Collider2D>>& colliders,
                                              Vector2 centre, float radius) {
    Sync(colliders);
    // Widened for the rounding at the query's own scale too.
    const float r = std::max(radius, 0.0f);
    const float reach = r + Margin(centre - Vector2(r), centre + Vector2(r));
    // The grid and the recent boxes are tested against this square, then the hulls against the
    // disc inside it, which drops colliders near the square's corners.
    const Vector2 lo = centre - Vector2(reach), hi = centre + Vector2(reach);
    // The exact tests that follow read each collider, its link, its object and its transform:
    // what leads to them is asked for with the entry, and they for the ones it lets through.
    Gather([&](auto&& found) { grid_.Near(lo, hi, found); },
           [&](std::size_t at) {
               __builtin_prefetch(&entries_[at]);
               __builtin_prefetch(&rays_[at].object);
               __builtin_prefetch(&made_[at].transform);
               if (at < colliders.size()) __builtin_prefetch(&colliders[at]);
           },
           [&](Vector2 a, Vector2 b) { return Collider2DGrid::Meets(a, b, lo, hi); },
           [&](const Collider2DHull& h) { return h.MayMeetDisc(centre, reach); });
    // These reads are asked for after the hull test, so that no memory traffic goes to colliders
    // already turned away.
    for (const int slot : found_) Ahead(static_cast<std::size_t>(slot));
    return found_;
}

// The fallback for a ray the grid can't follow: each slot with a collider, in order, with no Sync
// and no test of shape.
const std::vector<int>& Collider2DIndex::Everything(const std::vector<Ref<Collider2D>>& colliders) {
    found_.clear();
    for (std::size_t slot = 0; slot < colliders.size(); ++slot) {
        if (colliders[slot]) found_.push_back(static_cast<int>(slot));
    }
    return found_;
}

bool Collider2DIndex::Stretch(Vector2 origin, Vector2 unit, float length,
                              GridSegment& segment) const {
    // Nothing lies past the far corner of the world box, so an endless ray stops there.
    // (A ray no longer than that distance itself needs no root taken.)
    const Vector2 far = glm::max(glm::abs(worldLo_ - origin), glm::abs(worldHi_ - origin));
    float reach = length;
    // Written as a negation so that a NaN length also takes this branch; an infinite one is cut to
    // a finite reach here.
    if (!(length * length <= far.x * far.x + far.y * far.y)) {
        reach = std::min(length, glm::length(far) + 1.0f);
    }
    // Negative and NaN lengths both end as 0, which leaves the start point alone.
    if (!(reach > 0.0f)) reach = 0.0f;
    const Vector2 tip = origin + unit * reach;
    // Adding the reach can overflow at huge coordinates; callers then fall back to Everything.
    if (!Finite(tip)) return false;
    // The unit direction makes the stretch as long as its reach.
    segment = GridSegment{origin, tip, Margin(origin, tip), reach};
    return true;
}

const std::vector<int>& Collider2DIndex::Along(const std::vector<Ref<Collider2D>>& colliders,
                                               Vector2 origin, Vector2 unit, float length) {
    // Non-finite values would fail the box comparisons and lose candidates, so all colliders are
    // handed to the exact tests instead.
    if (!Finite(origin) || !Finite(unit)) return Everything(colliders);
    Sync(colliders);
    GridSegment segment;
    if (!Stretch(origin, unit, length, segment)) return Everything(colliders);
    const auto box = [&](Vector2 a, Vector2 b) { return segment.Meets(a, b); };
    const auto shape = [&](const Collider2DHull& h) { return h.MayMeet(segment); };
    if (entries_.size() <= kRayScanUpTo) return Scan(box, shape);
    // The stop test is always false because the caller wants the candidates of the whole stretch,
    // not just the nearest.
    return Gather([&](auto&& found) { grid_.Along(segment, found, [](float) { return false; }); },
                  [&](std::size_t at) { __builtin_prefetch(&entries_[at]); }, box, shape);
}

// Ties go to the lower slot, so the winner doesn't depend on the order of visits: of slots 7 and 3
// both hit at distance 2, 3 wins whichever comes first.
bool Collider2DIndex::Nearer(const Hit& best, int slot, float distance) {
    return !best.collider || distance < best.distance ||
           (distance == best.distance && slot < best.slot);
}

// Tests one slot against the ray and replaces best if its hit is nearer. With kept set, a circle
// or box is answered from its stored outline; otherwise the collider's own Raycast decides.
void Collider2DIndex::Try(const Ray& ray, int slot, bool kept, Hit& best) {
    const auto at = static_cast<std::size_t>(slot);
    float d = 0.0f;
    Vector2 n{0.0f};
    const auto allowed = [&]() -> Collider2D* {
        Collider2D* c = at < ray.colliders.size() ? ray.colliders[at].get() : nullptr;
        return c && ray.filter.Allows(*c) ? c : nullptr;
    };
    Collider2D* c = nullptr;
    const Collider2DRayShape::Kind kind = tags_[at].kind;
    if (kept && kind != Collider2DRayShape::Kind::Collider) {
        const RayEntry& r = rays_[at];
        // The geometry goes first and the filter last, because the filter has to read the collider
        // itself and many slots miss or lie behind the best hit.
        if (!r.shape.Raycast(kind, ray.origin, ray.unit, ray.length, d, n) ||
            !Nearer(best, slot, d))
            return;
        if (!(c = allowed())) return;
        // The outline counts just while the key it was made from still matches the collider's.
        if (SameKey(r.key, c->shapeKey())) {
            best = {c, slot, d, n};
            return;
        }
        // Its size changed since it was kept, with nothing else to tell of it: its own answer
        // now, and a fresh look before the next query.
        stale_ = true;
    } else if (!(c = allowed())) {
        return;
    }
    // Reached by other shapes, by slots tried without a kept outline and by outlines found out of
    // date.
    if (c->Raycast(ray.origin, ray.unit, ray.length, d, n) && Nearer(best, slot, d))
        best = {c, slot, d, n};
}

// Tries loose slots, then recent ones, then the grid. Nearer makes the result independent of that
// order, but a hit found early lets the grid walk end sooner.
void Collider2DIndex::Walk(const Ray& ray, const GridSegment& segment, Hit& best) {
    for (const int slot : loose_) Try(ray, slot, false, best);
    // A circle or a box goes straight to the exact test of its kept outline, the rest through
    // their hulls first; what a hit reads of the collider comes in while the outline is tested.
    const auto candidate = [&](int slot) {
        const auto at = static_cast<std::size_t>(slot);
        if (tags_[at].kind == Collider2DRayShape::Kind::Collider) {
            if (!entries_[at].hull.MayMeet(segment)) return;
            Ahead(at);
        } else {
            AheadOfFilter(rays_[at].collider, rays_[at].object);
        }
        Try(ray, slot, true, best);
    };
    const auto boxMeets = [&](int slot) {
        const Made& m = made_[static_cast<std::size_t>(slot)];
        return segment.Meets(m.lo, m.hi);
    };
    // With few slots, a plain pass over the boxes takes the place of the grid and the recent list.
    if (entries_.size() <= kRayScanUpTo) {
        for (std::size_t slot = 0; slot < entries_.size(); ++slot) {
            const Place place = tags_[slot].place;
            const int s = static_cast<int>(slot);
            if ((place == Place::Built || place == Place::Recent) && boxMeets(s)) candidate(s);
        }
        return;
    }
    for (const int slot : recent_) {
        if (tags_[static_cast<std::size_t>(slot)].place == Place::Recent && boxMeets(slot))
            candidate(slot);
    }
    // The grid's boxes of a band are asked for together and tried at the band's end, so that
    // their entries come in side by side.
    const bool changed = changedSinceBuild_;
    std::array<int, 16> pending;
    std::size_t count = 0;
    const auto flush = [&] {
        for (std::size_t k = 0; k < count; ++k) {
            const int slot = pending[k];
            // A slot remade since the build is left out here: its grid box is old, and the recent
            // loop has tried it already.
            if (!changed || tags_[static_cast<std::size_t>(slot)].place == Place::Built)
                candidate(slot);
        }
        count = 0;
    };
    grid_.Along(
        segment,
        [&](int slot) {
            // A band can hold more than 16 boxes; the full batch is then tried early to make room.
            if (count == pending.size()) flush();
            const auto at = static_cast<std::size_t>(slot);
            if (tags_[at].kind == Collider2DRayShape::Kind::Collider) {
                __builtin_prefetch(&entries_[at]);
            } else {
                __builtin_prefetch(&rays_[at]);
            }
            if (at < ray.colliders.size()) __builtin_prefetch(&ray.colliders[at]);
            pending[count++] = slot;
        },
        // A band the ray enters beyond the nearest hit (and the rounding of either) holds
        // nothing nearer.
        [&](float part) {
            // The waiting slots belong to earlier bands and may improve best, so they are tried
            // before the comparison. With a stretch of 100 and a hit at 20, a band entered at part
            // 0.25 starts at 25 and ends the walk.
            flush();
            return best.collider && part * segment.length > best.distance + segment.tolerance;
        });
    // No stop test follows the last band, so its slots are still waiting here.
    flush();
}

// Returns the nearest collider the filter allows, or null, in which case distance and normal keep
// the caller's values.
Collider2D* Collider2DIndex::Nearest(const std::vector<Ref<Collider2D>>& colliders, Vector2 origin,
                                     Vector2 unit, float length, const ContactFilter2D& filter,
                                     float& distance, Vector2& normal) {
    const Ray ray{colliders, origin, unit, length, filter};
    Hit best;
    GridSegment segment;
    bool walks = false;
    if (Finite(origin) && Finite(unit)) {
        Sync(colliders);
        walks = Stretch(origin, unit, length, segment);
    }
    if (walks) {
        Walk(ray, segment, best);
    } else {
        // Without a usable stretch, each collider answers for itself; kept outlines aren't used,
        // since Sync may not have run.
        for (const int slot : Everything(colliders)) Try(ray, slot, false, best);
    }
    if (best.collider) {
        distance = best.distance;
        normal = best.normal;
    }
    return best.collider;
}

}  // namespace engine
