/*
 * Answers ray, disc and point queries against the registered colliders, after turning away
 * unusable input. Overlaps and multi-hit casts take candidate slots from the registry, drop empty
 * or filtered ones and let the collider make the exact test. Those casts are then sorted by
 * distance, while overlaps keep the registry's order. The single-hit ray leaves the whole search
 * to the registry. Layer masks are turned into a contact filter first, so both kinds of overload
 * share the same helpers.
 */
#include "engine/physics2d/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collider2DRegistry.h"

namespace engine {

bool Physics2D::queriesHitTriggers = true;
Vector2 Physics2D::gravity{0.0f, -9.81f};

namespace {

bool UnitDirection(Vector2 direction, float distance, Vector2& unit) {
    const float length = glm::length(direction);
    // Written as !(length > 0) so that a NaN length fails too. An infinite distance passes, as
    // does zero; `unit` is left alone on failure.
    if (!(length > 0.0f) || !std::isfinite(length) || std::isnan(distance) || distance < 0.0f) {
        return false;
    }
    unit = direction / length;
    return true;
}

// Calls f(collider, distance, normal) for every collider the filter allows that the ray
// meets, in enable order.
template <class F>
void Cast(Vector2 origin, Vector2 unit, float distance, const ContactFilter2D& filter, F&& f) {
    const auto& all = Collider2DRegistry::All();
    // The registry only proposes slots: the collider's own Raycast decides whether there is a hit
    // and fills in its distance and normal.
    for (const int slot : Collider2DRegistry::Along(origin, unit, distance)) {
        Collider2D* collider = all[static_cast<size_t>(slot)].get();
        if (!collider || !filter.Allows(*collider)) continue;
        float d = 0.0f;
        Vector2 normal{0.0f, 0.0f};
        if (collider->Raycast(origin, unit, distance, d, normal)) f(collider, d, normal);
    }
}

RaycastHit2D Hit(Collider2D* collider, Vector2 origin, Vector2 unit, float distance, float d,
                 Vector2 normal) {
    RaycastHit2D hit;
    hit.collider = collider;
    hit.distance = d;
    hit.point = origin + unit * d;
    hit.normal = normal;
    // A hit 2.5 along a ray of 10 gives 0.25. An infinite or zero distance gives 0, which avoids
    // dividing zero by zero.
    hit.fraction = std::isfinite(distance) && distance > 0.0f ? d / distance : 0.0f;
    return hit;
}

std::vector<RaycastHit2D> CastAll(Vector2 origin, Vector2 direction, float distance,
                                  const ContactFilter2D& filter) {
    std::vector<RaycastHit2D> hits;
    Vector2 unit{0.0f};
    if (!UnitDirection(direction, distance, unit)) return hits;
    Cast(origin, unit, distance, filter, [&](Collider2D* collider, float d, Vector2 normal) {
        hits.push_back(Hit(collider, origin, unit, distance, d, normal));
    });
    // Stable, so colliders hit at the same distance stay in enable order.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        return a.distance < b.distance;
    });
    return hits;
}

ContactFilter2D MaskFilter(int layerMask) {
    ContactFilter2D filter;
    filter.SetLayerMask(layerMask);
    return filter;
}

// The colliders that may meet the disc, that the filter allows and that pass the test, in
// enable order.
template <class Test>
int Overlap(Vector2 centre, float radius, const ContactFilter2D& filter,
            std::span<Collider2D*> results, Test&& test) {
    int count = 0;
    const auto& all = Collider2DRegistry::All();
    for (const int slot : Collider2DRegistry::Near(centre, radius)) {
        Collider2D* collider = all[static_cast<size_t>(slot)].get();
        if (!collider || !filter.Allows(*collider) || !test(*collider)) continue;
        // Counting goes on after `results` is full: three matches with room for one store the
        // first and return 3, so a caller must not read past the span's size.
        if (static_cast<size_t>(count) < results.size())
            results[static_cast<size_t>(count)] = collider;
        ++count;
    }
    return count;
}

}  // namespace

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    Vector2 unit{0.0f};
    if (!UnitDirection(direction, distance, unit)) return {};
    float at = 0.0f;
    Vector2 facing{0.0f};
    Collider2D* nearest =
        Collider2DRegistry::Nearest(origin, unit, distance, MaskFilter(layerMask), at, facing);
    // `at` and `facing` are used only when a collider was found.
    return nearest ? Hit(nearest, origin, unit, distance, at, facing) : RaycastHit2D();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                int layerMask) {
    return CastAll(origin, direction, distance, MaskFilter(layerMask));
}

int Physics2D::Raycast(Vector2 origin, Vector2 direction, const ContactFilter2D& contactFilter,
                       std::vector<RaycastHit2D>& results, float distance) {
    // Replaces whatever the caller's vector held; a rejected direction or distance leaves it
    // empty.
    results = CastAll(origin, direction, distance, contactFilter);
    return static_cast<int>(results.size());
}

int Physics2D::OverlapCircle(Vector2 point, float radius, const ContactFilter2D& contactFilter,
                             std::span<Collider2D*> results) {
    // An infinite radius is let through; only NaN is refused.
    if (!std::isfinite(point.x) || !std::isfinite(point.y) || std::isnan(radius)) return 0;
    return Overlap(point, radius, contactFilter, results,
                   [&](const Collider2D& c) { return c.OverlapCircle(point, radius); });
}

int Physics2D::OverlapPoint(Vector2 point, const ContactFilter2D& contactFilter,
                            std::span<Collider2D*> results) {
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return 0;
    return Overlap(point, 0.0f, contactFilter, results,
                   [&](const Collider2D& c) { return c.OverlapPoint(point); });
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    Collider2D* first = nullptr;
    // A span of one keeps the first match in enable order, and `first` stays null when there is
    // none, so the returned count is not needed.
    OverlapPoint(point, MaskFilter(layerMask), std::span<Collider2D*>(&first, 1));
    return first;
}

}  // namespace engine
