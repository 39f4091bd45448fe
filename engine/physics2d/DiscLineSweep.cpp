#include "engine/physics2d/DiscLineSweep.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics2d/EdgeChunks.h"
#include "engine/physics2d/PolygonShapeCache.h"

namespace engine {

namespace {

constexpr double kNone = std::numeric_limits<double>::infinity();

// The line from + direction * t in doubles; `speed` is |direction|^2.
struct LineD {
    double ox, oy, dx, dy, speed, perSpeed;
    double end;        // the last disc's t
    double radius[2];  // wide, narrow
    double across;     // the wide radius times |direction|
};

void Widen(double& lo, double& hi, double t0, double t1) {
    lo = std::min(lo, t0);
    hi = std::max(hi, t1);
}

// Where the line is within each of the two radii of the point.
void NearPoint(const LineD& l, double px, double py, double lo[2], double hi[2]) {
    const double wx = l.ox - px;
    const double wy = l.oy - py;
    const double b = l.dx * wx + l.dy * wy;
    const double w2 = wx * wx + wy * wy;
    for (int i = 0; i < 2; ++i) {
        const double d = b * b - l.speed * (w2 - l.radius[i] * l.radius[i]);
        if (d < 0.0) return;  // the narrow radius reaches no further than the wide one
        const double s = std::sqrt(d);
        Widen(lo[i], hi[i], (-b - s) * l.perSpeed, (-b + s) * l.perSpeed);
    }
}

// Narrows [t0, t1] to where lo <= v0 + v1 * t <= hi; `inverse` is 1 / v1.
bool Between(double v0, double v1, double inverse, double lo, double hi, double& t0, double& t1) {
    if (v1 == 0.0) return v0 >= lo && v0 <= hi;
    const double a = (lo - v0) * inverse;
    const double b = (hi - v0) * inverse;
    t0 = std::max(t0, std::min(a, b));
    t1 = std::min(t1, std::max(a, b));
    return t0 <= t1;
}

// Where the line is within each of the two radii of the edge (lo > hi for nowhere): the discs
// round its ends and the band along it.
void NearSegment(const LineD& l, const EdgeChunks::Edge& e, double lo[2], double hi[2]) {
    for (int i = 0; i < 2; ++i) {
        lo[i] = kNone;
        hi[i] = -kNone;
    }
    NearPoint(l, e.ax, e.ay, lo, hi);
    NearPoint(l, e.bx, e.by, lo, hi);
    if (!(e.lengthSqr > 0.0)) return;
    const double wx = l.ox - e.ax;
    const double wy = l.oy - e.ay;
    double t0 = -kNone;
    double t1 = kNone;
    // Along the edge, then across it: the second narrows what the first allows.
    const double alongSpeed = l.dx * e.ex + l.dy * e.ey;
    if (!Between(wx * e.ex + wy * e.ey, alongSpeed, 1.0 / alongSpeed, 0.0, e.lengthSqr, t0, t1))
        return;
    const double across = e.ex * wy - e.ey * wx;
    const double acrossSpeed = e.ex * l.dy - e.ey * l.dx;
    const double perAcross = 1.0 / acrossSpeed;
    for (int i = 0; i < 2; ++i) {
        double s0 = t0;
        double s1 = t1;
        const double side = l.radius[i] * e.length;
        if (Between(across, acrossSpeed, perAcross, -side, side, s0, s1))
            Widen(lo[i], hi[i], s0, s1);
    }
}

// Whether the whole edge lies farther than the wide radius to one side of the line's stretch
// [0, end], or beyond one of its ends: two cross and two dot products settle most edges.
bool ClearlyFar(const LineD& l, const EdgeChunks::Edge& e) {
    const double ax = e.ax - l.ox, ay = e.ay - l.oy;
    const double bx = e.bx - l.ox, by = e.by - l.oy;
    const double reach = l.across;
    const double sa = l.dx * ay - l.dy * ax;
    const double sb = l.dx * by - l.dy * bx;
    if ((sa > reach && sb > reach) || (sa < -reach && sb < -reach)) return true;
    const double pa = l.dx * ax + l.dy * ay;
    const double pb = l.dx * bx + l.dy * by;
    const double far = l.end * l.speed + reach;
    return (pa < -reach && pb < -reach) || (pa > far && pb > far);
}

}  // namespace

bool DiscLineSweep::Meets(std::int64_t k) const {
    return shape_->MeetsDisc(line_.Centre(k), line_.radius);
}

bool DiscLineSweep::ProbeMiddles(const EdgeChunks& chunks, std::int64_t count) const {
    const Vector2 d = line_.direction;
    const float perDisc = 1.0f / (glm::dot(d, d) * line_.step);
    const float last = static_cast<float>(count - 1);
    const Vector2 end = line_.Centre(count - 1);
    for (const int c : chunks_) {
        // Only where the line passes through the chunk's box: a disc there may lie deep in a
        // hole; by a corner or from an end it is seldom worth a test. A box holding the whole
        // line is an outline round the floor, not a hole in it.
        if (chunks.Holds(c, line_.from) && chunks.Holds(c, end)) continue;
        const float k = std::floor(glm::dot(chunks.middle(c) - line_.from, d) * perDisc + 0.5f);
        if (!(k > 0.0f && k < last)) continue;
        const auto disc = static_cast<std::int64_t>(k);
        if (!chunks.Holds(c, line_.Centre(disc))) continue;
        if (!Meets(disc)) return false;
    }
    return true;
}

void DiscLineSweep::Gather(const EdgeChunks& chunks, const DiscLine& line, std::int64_t count,
                           double margin) {
    const double step = line.step;
    LineD l;
    l.ox = line.from.x;
    l.oy = line.from.y;
    l.dx = line.direction.x;
    l.dy = line.direction.y;
    l.speed = l.dx * l.dx + l.dy * l.dy;
    l.perSpeed = 1.0 / l.speed;
    l.end = static_cast<double>(count - 1) * step;
    const double narrow = static_cast<double>(line.radius) - margin;
    // Below zero the narrow radius stands for no sure discs at all.
    l.radius[0] = static_cast<double>(line.radius) + margin;
    l.radius[1] = std::max(narrow, 0.0);
    l.across = l.radius[0] * std::sqrt(l.speed);
    const auto disc = [&](double t, bool up) {
        const double k = up ? std::ceil(t / step) : std::floor(t / step);
        return static_cast<std::int64_t>(std::clamp(k, -1.0, static_cast<double>(count)));
    };
    stretches_.clear();
    for (const int c : chunks_) {
        for (const EdgeChunks::Edge& e : chunks.edges(c)) {
            if (ClearlyFar(l, e)) continue;
            double lo[2];
            double hi[2];
            NearSegment(l, e, lo, hi);
            if (!(lo[0] <= hi[0]) || hi[0] < 0.0 || lo[0] > l.end) continue;
            Stretch s;
            s.t0 = lo[0];
            s.t1 = hi[0];
            if (narrow > 0.0 && lo[1] <= hi[1]) {
                s.sure = {disc(std::max(lo[1], 0.0), true), disc(std::min(hi[1], l.end), false)};
            }
            stretches_.push_back(s);
        }
    }
    std::sort(stretches_.begin(), stretches_.end(),
              [](const Stretch& a, const Stretch& b) { return a.t0 < b.t0; });
}

bool DiscLineSweep::Covered(std::int64_t first, std::int64_t last) {
    std::sort(sure_.begin(), sure_.end(),
              [](const Range& a, const Range& b) { return a.first < b.first; });
    std::int64_t k = first;
    for (const Range& r : sure_) {
        for (; k <= last && k < r.first; ++k) {
            if (!Meets(k)) return false;
        }
        k = std::max(k, r.last + 1);
    }
    for (; k <= last; ++k) {
        if (!Meets(k)) return false;
    }
    return true;
}

bool DiscLineSweep::EveryDiscMeets(const PolygonShapeCache& shape, const EdgeChunks& chunks,
                                   const DiscLine& line, std::int64_t count, double margin) {
    shape_ = &shape;
    line_ = line;
    const double step = line.step;
    const double end = static_cast<double>(count - 1) * step;
    chunks_.clear();
    chunks.Near(line.from, line.direction, end, static_cast<double>(line.radius) + 2.0 * margin,
                chunks_);
    if (!ProbeMiddles(chunks, count)) return false;
    Gather(chunks, line, count, margin);
    // The discs before `next` are known to meet.
    std::int64_t next = 0;
    for (size_t i = 0; i < stretches_.size();) {
        // Overlapping stretches make one: the discs from its start to its end.
        double until = stretches_[i].t1;
        sure_.clear();
        size_t j = i;
        for (; j < stretches_.size() && stretches_[j].t0 <= until; ++j) {
            until = std::max(until, stretches_[j].t1);
            sure_.push_back(stretches_[j].sure);
        }
        const auto first =
            static_cast<std::int64_t>(std::max(std::ceil(stretches_[i].t0 / step), 0.0));
        const std::int64_t last = std::min<std::int64_t>(
            static_cast<std::int64_t>(std::floor(std::min(until, end) / step)), count - 1);
        // The gap before it: far from every edge, all inside or all outside.
        if (first > next && !Meets(next)) return false;
        if (!Covered(std::max(first, next), last)) return false;
        next = std::max(next, last + 1);
        i = j;
    }
    return next >= count || Meets(next);
}

}  // namespace engine
