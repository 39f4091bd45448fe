#include "qv/characters/navigation/DiscProbeSet.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/Bounds.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/PolygonShapeCache.h"

namespace QV {

using engine::DiscLine;
using engine::Vector2;

void DiscProbeSet::Clear() {
    colliders_.clear();
    entries_.clear();
}

void DiscProbeSet::Add(engine::Collider2D* collider) {
    if (!collider) return;
    Entry entry;
    entry.collider = collider;
    entry.shape = collider->polygonShape();
    const engine::Bounds box = entry.shape ? entry.shape->bounds() : collider->bounds();
    entry.lo = Vector2(box.min());
    entry.hi = Vector2(box.max());
    colliders_.push_back(collider);
    entries_.push_back(entry);
}

// Worked in doubles on the line as a real one, with a margin far above the rounding of the
// float centres and of the colliders' own tests, and a disc more at each end.
void DiscProbeSet::Reach(Entry& entry, const DiscLine& line, std::int64_t count) {
    entry.first = 0;
    entry.last = count - 1;
    const double scale = std::max({std::fabs(entry.lo.x), std::fabs(entry.lo.y),
                                   std::fabs(entry.hi.x), std::fabs(entry.hi.y),
                                   std::fabs(line.from.x), std::fabs(line.from.y)}) +
                         static_cast<double>(line.length);
    const double reach = std::max(static_cast<double>(line.radius), 0.0) + 1e-4 * (1.0 + scale);
    if (!(reach < 1e30)) return;
    double t0 = -std::numeric_limits<double>::infinity();
    double t1 = std::numeric_limits<double>::infinity();
    for (int axis = 0; axis < 2; ++axis) {
        const double origin = line.from[axis];
        const double speed = line.direction[axis];
        const double lo = entry.lo[axis] - reach;
        const double hi = entry.hi[axis] + reach;
        if (speed == 0.0) {
            if (origin < lo || origin > hi) t0 = t1 + 1.0;
            continue;
        }
        const double a = (lo - origin) / speed;
        const double b = (hi - origin) / speed;
        t0 = std::max(t0, std::min(a, b));
        t1 = std::min(t1, std::max(a, b));
    }
    if (!(t0 <= t1)) {
        entry.first = 1;
        entry.last = 0;
        return;
    }
    const double step = line.step;
    const double k0 = std::floor(t0 / step) - 1.0;
    const double k1 = std::ceil(t1 / step) + 1.0;
    if (k0 > 0.0) entry.first = k0 < static_cast<double>(count) ? static_cast<std::int64_t>(k0) : count;
    if (k1 < static_cast<double>(count - 1)) entry.last = k1 >= 0.0 ? static_cast<std::int64_t>(k1) : -1;
}

bool DiscProbeSet::Meets(const Entry& entry, const DiscLine& line, std::int64_t k,
                         std::int64_t& through) {
    if (entry.shape) return entry.shape->MeetsDiscAlong(line, k, entry.last, through);
    through = k;
    return entry.collider->OverlapCircle(line.Centre(k), line.radius);
}

// Disc by disc in order, each collider answering the longest run it can vouch for, so that
// the next disc asked is the first at which some answer may change.
bool DiscProbeSet::EachMeetsOne(const DiscLine& line, std::int64_t count) {
    const Entry* alone = nullptr;
    int reaching = 0;
    for (Entry& entry : entries_) {
        Reach(entry, line, count);
        if (entry.first <= entry.last && ++reaching == 1) alone = &entry;
    }
    // With one collider in reach, each disc has to meet it: a polygon answers the whole line
    // (a radius below zero, where only the centres count, goes disc by disc).
    if (reaching == 1 && alone->shape && line.radius >= 0.0f) {
        return alone->first == 0 && alone->last == count - 1 &&
               alone->shape->MeetsEveryDisc(line, count);
    }
    std::int64_t k = 0;
    while (k < count) {
        int meeting = 0;
        std::int64_t until = count - 1;
        for (const Entry& entry : entries_) {
            if (k > entry.last) continue;
            if (k < entry.first) {
                until = std::min(until, entry.first - 1);
                continue;
            }
            std::int64_t through = k;
            if (Meets(entry, line, k, through) && ++meeting > 1) return false;
            until = std::min(until, through);
        }
        if (meeting != 1) return false;
        k = until + 1;
    }
    return true;
}

bool DiscProbeSet::LineClear(Vector2 from, Vector2 to, float radius, float step) {
    const DiscLine line = DiscLine::Between(from, to, radius, step);
    if (!(line.length > 0.0f)) return true;
    if (!std::isfinite(line.length)) return false;
    const std::int64_t count = line.Count();
    if (count == 0) return true;
    // No disc of an unknown size, nor one off the number line, meets anything; between two
    // finite centres every centre is finite.
    if (count < 0 || std::isnan(radius)) return false;
    const Vector2 end = line.Centre(count - 1);
    if (!std::isfinite(from.x) || !std::isfinite(from.y) || !std::isfinite(end.x) ||
        !std::isfinite(end.y)) {
        return false;
    }
    return EachMeetsOne(line, count);
}

}  // namespace QV
