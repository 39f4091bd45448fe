#include "engine/physics2d/PolygonShapeCache.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Transform.h"

namespace engine {

namespace {
constexpr int kMaxBands = 64;
// Disc tests on one geometry before its grid is built (a shape that changes every frame and
// is asked a few times never pays for one).
constexpr int kTestsBeforeGrid = 64;
constexpr int kMaxCells = 16384;
// Cells are no narrower than this many disc radii.
constexpr float kCellsPerDisc = 2.0f;
// Cells counted in a cell's clearance at the most.
constexpr int kMaxClearance = 255;
// The smallest square, in cells each way past its middle one, worth finding a run's end in.
constexpr int kRunReach = 1;

// A margin far above the rounding of the exact tests, so that a cell said to be clear of the
// edges is clear for them too.
float Margin(const Bounds& b) {
    const Vector3 lo = b.min();
    const Vector3 hi = b.max();
    const float scale =
        std::max({std::fabs(lo.x), std::fabs(lo.y), std::fabs(hi.x), std::fabs(hi.y)});
    // Float rounding grows with the coordinates, so the margin does too, and the 1 keeps it above
    // zero near the origin. A largest coordinate of 99 gives 0.01.
    return 1e-4f * (1.0f + scale);
}
}  // namespace

void PolygonShapeCache::Update(const Transform& transform, Vector2 offset,
                               const std::vector<std::vector<Vector2>>& paths, unsigned version) {
    // The paths themselves are not compared, so a caller that changes them must also pass another
    // version.
    if (valid_ && version == version_ && offset == offset_ && placedBy_ == &transform &&
        placedAt_ == transform.worldStamp()) {
        return;
    }
    const glm::mat4 matrix = transform.localToWorldMatrix();
    placedBy_ = &transform;
    placedAt_ = transform.worldStamp();
    Update(matrix, offset, paths, version);
}

void PolygonShapeCache::Update(const glm::mat4& localToWorld, Vector2 offset,
                               const std::vector<std::vector<Vector2>>& paths, unsigned version) {
    if (valid_ && version == version_ && offset == offset_ && localToWorld == matrix_) return;
    valid_ = true;
    matrix_ = localToWorld;
    offset_ = offset;
    version_ = version;
    points_.clear();
    ends_.clear();
    next_.clear();
    for (const auto& path : paths) {
        const int begin = static_cast<int>(points_.size());
        for (const Vector2& p : path) {
            const glm::vec4 w =
                localToWorld * glm::vec4(p.x + offset.x, p.y + offset.y, 0.0f, 1.0f);
            points_.emplace_back(w.x, w.y);
        }
        const int end = static_cast<int>(points_.size());
        ends_.push_back(end);
        for (int i = begin; i < end; ++i) {
            next_.push_back(end - begin >= 2 ? (i + 1 < end ? i + 1 : begin) : -1);
        }
    }
    if (points_.empty()) {
        bounds_ = Bounds();
    } else {
        Vector2 lo = points_.front();
        Vector2 hi = points_.front();
        for (const Vector2& p : points_) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        const float z = localToWorld[3][2];
        bounds_.SetMinMax({lo.x, lo.y, z}, {hi.x, hi.y, z});
    }
    BuildBands();
    chunksMade_ = false;
    discTests_ = 0;
    gridReach_ = -1.0f;
}

// Edges are filed and looked up through this one function, so both round alike. With minY_ 0 and
// five bands of height 2, y = 10 gives 5, which is clamped to the last band, 4.
int PolygonShapeCache::BandOf(float y) const {
    const int band = static_cast<int>(std::floor((y - minY_) / bandHeight_));
    return std::clamp(band, 0, bandCount_ - 1);
}

void PolygonShapeCache::BuildBands() {
    int edges = 0;
    for (int n : next_) edges += n >= 0 ? 1 : 0;
    // One band for every two edges: 20 edges give 10 bands, and 128 or more give 64.
    bandCount_ = std::clamp(edges / 2, 1, kMaxBands);
    minY_ = bounds_.min().y;
    const float height = bounds_.size().y;
    // A flat outline has no height, and 1 avoids a division by zero in BandOf.
    bandHeight_ = height > 0.0f ? height / static_cast<float>(bandCount_) : 1.0f;
    bandStart_.assign(static_cast<size_t>(bandCount_) + 1, 0);
    for (int i = 0; i < static_cast<int>(next_.size()); ++i) {
        if (next_[i] < 0) continue;
        const float a = points_[i].y;
        const float b = points_[next_[i]].y;
        // Counts go one slot up so that the running sum turns them into starts: counts 2, 0, 3 are
        // stored as 0, 2, 0, 3 and become 0, 2, 2, 5.
        for (int k = BandOf(std::min(a, b)); k <= BandOf(std::max(a, b)); ++k) ++bandStart_[k + 1];
    }
    for (int k = 0; k < bandCount_; ++k) bandStart_[k + 1] += bandStart_[k];
    bandEdges_.resize(static_cast<size_t>(bandStart_[bandCount_]));
    std::vector<int>& fill = bandFill_;
    // A write cursor for each band, so bandStart_ stays intact.
    fill.assign(bandStart_.begin(), bandStart_.end() - 1);
    for (int i = 0; i < static_cast<int>(next_.size()); ++i) {
        if (next_[i] < 0) continue;
        const float a = points_[i].y;
        const float b = points_[next_[i]].y;
        // Must visit the same bands as the counting loop, or entries would spill into the next
        // band.
        for (int k = BandOf(std::min(a, b)); k <= BandOf(std::max(a, b)); ++k) {
            bandEdges_[fill[k]++] = i;
        }
    }
}

// One band is enough, because an edge that crosses the point's horizontal line is filed in the
// band of that y. The paths share one parity, so a path nested in another cuts a hole.
bool PolygonShapeCache::Inside(Vector2 point) const {
    if (points_.empty()) return false;
    const Vector3 lo = bounds_.min();
    const Vector3 hi = bounds_.max();
    if (point.x < lo.x || point.x > hi.x || point.y < lo.y || point.y > hi.y) return false;
    const int k = BandOf(point.y);
    bool inside = false;
    for (int e = bandStart_[k]; e < bandStart_[k + 1]; ++e) {
        const int i = bandEdges_[e];
        if (LoopGeometry::CrossesToTheRight(points_[i], points_[next_[i]], point)) inside = !inside;
    }
    return inside;
}

bool PolygonShapeCache::OutlineWithin(Vector2 point, float radius) const {
    if (points_.empty()) return false;
    const Vector3 lo = bounds_.min();
    const Vector3 hi = bounds_.max();
    if (point.x < lo.x - radius || point.x > hi.x + radius || point.y < lo.y - radius ||
        point.y > hi.y + radius) {
        return false;
    }
    const float r2 = radius * radius;
    // An edge spanning several bands may be tested more than once, which costs time but cannot
    // change the answer.
    const int last = BandOf(point.y + radius);
    for (int k = BandOf(point.y - radius); k <= last; ++k) {
        for (int e = bandStart_[k]; e < bandStart_[k + 1]; ++e) {
            const int i = bandEdges_[e];
            const Vector2 d =
                LoopGeometry::NearestOnSegment(points_[i], points_[next_[i]], point) - point;
            // A disc that just touches the outline counts. Squaring loses the radius's sign, so
            // MeetsDisc rules out negative radii before calling.
            if (glm::dot(d, d) <= r2) return true;
        }
    }
    return false;
}

bool PolygonShapeCache::CellXY(Vector2 p, int& x, int& y) const {
    const float fx = (p.x - gridLo_.x) * cellsPerUnit_.x;
    const float fy = (p.y - gridLo_.y) * cellsPerUnit_.y;
    if (!(fx >= 0.0f && fy >= 0.0f && fx < static_cast<float>(gridWidth_) &&
          fy < static_cast<float>(gridHeight_))) {
        return false;
    }
    x = static_cast<int>(fx);
    y = static_cast<int>(fy);
    return true;
}

// Calls f(cell) for each cell whose centre lies within `limit` of the edge. Row by row, only
// the columns the part of the edge level with the row can reach are measured.
template <class F>
void PolygonShapeCache::ForEachCellNear(int edge, float limit, F&& f) const {
    const Vector2 a = points_[static_cast<size_t>(edge)];
    const Vector2 b = points_[static_cast<size_t>(next_[static_cast<size_t>(edge)])];
    const auto column = [&](float wx) {
        return std::clamp(static_cast<int>(std::floor((wx - gridLo_.x) * cellsPerUnit_.x)), 0,
                          gridWidth_ - 1);
    };
    const auto row = [&](float wy) {
        return std::clamp(static_cast<int>(std::floor((wy - gridLo_.y) * cellsPerUnit_.y)), 0,
                          gridHeight_ - 1);
    };
    const int y0 = row(std::min(a.y, b.y) - limit);
    const int y1 = row(std::max(a.y, b.y) + limit);
    for (int y = y0; y <= y1; ++y) {
        // The part of the edge within `limit` of the row, widened by a cell for rounding.
        const float bandLo = gridLo_.y + static_cast<float>(y - 1) * cellSize_.y - limit;
        const float bandHi = gridLo_.y + static_cast<float>(y + 2) * cellSize_.y + limit;
        float s0 = 0.0f;
        float s1 = 1.0f;
        if (a.y != b.y) {
            s0 = std::clamp((bandLo - a.y) / (b.y - a.y), 0.0f, 1.0f);
            s1 = std::clamp((bandHi - a.y) / (b.y - a.y), 0.0f, 1.0f);
        }
        const float xa = a.x + (b.x - a.x) * s0;
        const float xb = a.x + (b.x - a.x) * s1;
        const int x0 = std::max(column(std::min(xa, xb) - limit) - 1, 0);
        const int x1 = std::min(column(std::max(xa, xb) + limit) + 1, gridWidth_ - 1);
        const float cy = gridLo_.y + (static_cast<float>(y) + 0.5f) * cellSize_.y;
        for (int x = x0; x <= x1; ++x) {
            const Vector2 centre(gridLo_.x + (static_cast<float>(x) + 0.5f) * cellSize_.x, cy);
            const Vector2 d = LoopGeometry::NearestOnSegment(a, b, centre) - centre;
            if (glm::dot(d, d) <= limit * limit) f(y * gridWidth_ + x);
        }
    }
}

void PolygonShapeCache::BuildGrid(float reach) const {
    gridReach_ = -1.0f;
    discTests_ = 0;
    const Vector3 lo3 = bounds_.min();
    const Vector3 size3 = bounds_.size();
    const float area = std::max(size3.x, 1e-3f) * std::max(size3.y, 1e-3f);
    // Cells much smaller than the discs would only cost memory.
    const float cell =
        std::max(std::sqrt(area / static_cast<float>(kMaxCells)), kCellsPerDisc * reach);
    if (!(cell > 0.0f) || !std::isfinite(cell)) return;
    gridLo_ = Vector2(lo3.x, lo3.y);
    gridWidth_ = std::clamp(static_cast<int>(std::ceil(size3.x / cell)), 1, kMaxCells);
    gridHeight_ =
        std::clamp(static_cast<int>(std::ceil(size3.y / cell)), 1, kMaxCells / gridWidth_);
    cellSize_ = Vector2(std::max(size3.x, 1e-3f) / static_cast<float>(gridWidth_),
                        std::max(size3.y, 1e-3f) / static_cast<float>(gridHeight_));
    cellsPerUnit_ = Vector2(1.0f) / cellSize_;
    // A cell lists an edge that comes within this of its centre, so within reach (and more
    // than any rounding) of each of its points.
    const float limit = 0.5f * glm::length(cellSize_) + reach + Margin(bounds_);
    const size_t cells = static_cast<size_t>(gridWidth_) * static_cast<size_t>(gridHeight_);
    // Two passes over the edges' cells: count, then fill.
    cellStart_.assign(cells + 1, 0);
    const int edges = static_cast<int>(next_.size());
    for (int i = 0; i < edges; ++i) {
        if (next_[static_cast<size_t>(i)] >= 0)
            ForEachCellNear(i, limit, [&](int c) { ++cellStart_[static_cast<size_t>(c) + 1]; });
    }
    for (size_t c = 0; c < cells; ++c) cellStart_[c + 1] += cellStart_[c];
    cellEdges_.resize(static_cast<size_t>(cellStart_[cells]));
    std::vector<int>& fill = cellFill_;
    fill.assign(cellStart_.begin(), cellStart_.end() - 1);
    for (int i = 0; i < edges; ++i) {
        if (next_[static_cast<size_t>(i)] < 0) continue;
        ForEachCellNear(i, limit, [&](int c) {
            cellEdges_[static_cast<size_t>(fill[static_cast<size_t>(c)]++)] = i;
        });
    }
    ClassifyCells();
    clearanceMade_ = false;
    frame_.valid = false;
    gridReach_ = reach;
}

// A cell that no edge comes near is inside or outside as a whole: its centre tells. Its
// neighbour along the row, clear too, is the same: the segment between their centres stays
// within half a cell of one of them, so no edge crosses it.
void PolygonShapeCache::ClassifyCells() const {
    cellClear_.assign(static_cast<size_t>(gridWidth_) * static_cast<size_t>(gridHeight_),
                      kNearEdges);
    for (int y = 0; y < gridHeight_; ++y) {
        unsigned char known = kNearEdges;
        for (int x = 0; x < gridWidth_; ++x) {
            const size_t c =
                static_cast<size_t>(y) * static_cast<size_t>(gridWidth_) + static_cast<size_t>(x);
            if (cellStart_[c] != cellStart_[c + 1]) {
                known = kNearEdges;
                continue;
            }
            if (known == kNearEdges) {
                const Vector2 centre =
                    gridLo_ + Vector2((static_cast<float>(x) + 0.5f) * cellSize_.x,
                                      (static_cast<float>(y) + 0.5f) * cellSize_.y);
                known = Inside(centre) ? kInside : kOutside;
            }
            cellClear_[c] = known;
        }
    }
}

// How far each clear cell's square of clear cells reaches: the chessboard distance to the
// nearest cell near an edge (the square is one less), in two sweeps. Clear cells that touch, even
// at a corner, are on the same side (the segment between their centres stays within half a diagonal
// of one of them), so the whole square is.
void PolygonShapeCache::MeasureClearance() const {
    const int w = gridWidth_;
    const int h = gridHeight_;
    clearance_.resize(cellClear_.size());
    const auto at = [&](int x, int y) -> unsigned char& {
        return clearance_[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
    };
    const auto lower = [&](int x, int y, int& d) {
        if (x >= 0 && x < w && y >= 0 && y < h) d = std::min(d, at(x, y) + 1);
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int d =
                cellClear_[static_cast<size_t>(y * w + x)] == kNearEdges ? 0 : kMaxClearance + 1;
            lower(x - 1, y, d);
            lower(x - 1, y - 1, d);
            lower(x, y - 1, d);
            lower(x + 1, y - 1, d);
            at(x, y) = static_cast<unsigned char>(std::min(d, kMaxClearance));
        }
    }
    for (int y = h - 1; y >= 0; --y) {
        for (int x = w - 1; x >= 0; --x) {
            int d = at(x, y);
            lower(x + 1, y, d);
            lower(x + 1, y + 1, d);
            lower(x, y + 1, d);
            lower(x - 1, y + 1, d);
            at(x, y) = static_cast<unsigned char>(std::min(d, kMaxClearance));
        }
    }
}

bool PolygonShapeCache::MeetsDirect(Vector2 centre, float radius) const {
    return Inside(centre) || (radius >= 0.0f && OutlineWithin(centre, radius));
}

bool PolygonShapeCache::GridServes(float radius, bool sized) const {
    if (!(radius >= 0.0f)) return false;
    const bool serves = radius <= gridReach_;
    // A grid made for much wider discs lists edges too far off to matter for these.
    if (serves && (!sized || gridReach_ <= 2.0f * radius)) return true;
    // Single tests build a grid where there is none; runs along a line, one of their size.
    if ((gridReach_ < 0.0f || sized) && ++discTests_ >= kTestsBeforeGrid) BuildGrid(radius);
    return radius <= gridReach_;
}

// Every edge that could be within the radius is listed in the cell.
bool PolygonShapeCache::MeetsDiscInCell(int x, int y, Vector2 centre, float radius) const {
    const float r2 = radius * radius;
    const size_t cell =
        static_cast<size_t>(y) * static_cast<size_t>(gridWidth_) + static_cast<size_t>(x);
    const int end = cellStart_[cell + 1];
    for (int e = cellStart_[cell]; e < end; ++e) {
        const int i = cellEdges_[static_cast<size_t>(e)];
        const Vector2 d = LoopGeometry::NearestOnSegment(
                              points_[static_cast<size_t>(i)],
                              points_[static_cast<size_t>(next_[static_cast<size_t>(i)])], centre) -
                          centre;
        if (glm::dot(d, d) <= r2) return true;
    }
    return InsideFromRow(x, y, centre);
}

// Inside counts the edges crossing the row to the right of p. The first clear cell to the
// right holds no edge, so a point q there level with p is inside as the cell is, and the
// crossings between p and q lie in the row's cells from p's up to q's: each is counted once,
// in the cell its crossing falls in. With no clear cell to the right, q lies past every edge.
bool PolygonShapeCache::InsideFromRow(int x, int y, Vector2 p) const {
    const Vector3 lo = bounds_.min();
    const Vector3 hi = bounds_.max();
    if (p.x < lo.x || p.x > hi.x || p.y < lo.y || p.y > hi.y) return false;
    const size_t row = static_cast<size_t>(y) * static_cast<size_t>(gridWidth_);
    int qx = x + 1;
    while (qx < gridWidth_ && cellClear_[row + static_cast<size_t>(qx)] == kNearEdges) ++qx;
    bool inside = false;
    float q = std::numeric_limits<float>::infinity();
    if (qx < gridWidth_) {
        inside = cellClear_[row + static_cast<size_t>(qx)] == kInside;
        q = gridLo_.x + (static_cast<float>(qx) + 0.5f) * cellSize_.x;
    }
    for (int c = x; c < qx; ++c) {
        const size_t cell = row + static_cast<size_t>(c);
        for (int e = cellStart_[cell]; e < cellStart_[cell + 1]; ++e) {
            const int i = cellEdges_[static_cast<size_t>(e)];
            const Vector2 a = points_[static_cast<size_t>(i)];
            const Vector2 b = points_[static_cast<size_t>(next_[static_cast<size_t>(i)])];
            if (!LoopGeometry::Straddles(a, b, p.y)) continue;
            const float crossing = LoopGeometry::CrossingX(a, b, p.y);
            if (!(p.x < crossing) || q < crossing) continue;
            const int column = std::clamp(
                static_cast<int>(std::floor((crossing - gridLo_.x) * cellsPerUnit_.x)), x, qx - 1);
            if (column == c) inside = !inside;
        }
    }
    return inside;
}

bool PolygonShapeCache::MeetsDisc(Vector2 centre, float radius) const {
    if (points_.empty()) return false;
    int x = 0;
    int y = 0;
    if (!GridServes(radius, false) || !CellXY(centre, x, y)) return MeetsDirect(centre, radius);
    const unsigned char clear = cellClear_[static_cast<size_t>(y * gridWidth_ + x)];
    if (clear != kNearEdges) return clear == kInside;
    return MeetsDiscInCell(x, y, centre, radius);
}

bool PolygonShapeCache::InBox(Vector2 p, const CellBox& box) const {
    int x = 0;
    int y = 0;
    return CellXY(p, x, y) && x >= box.x0 && x <= box.x1 && y >= box.y0 && y <= box.y1;
}

const PolygonShapeCache::LineFrame& PolygonShapeCache::FrameOf(const DiscLine& line) const {
    LineFrame& f = frame_;
    if (f.valid && f.from == line.from && f.direction == line.direction && f.step == line.step)
        return f;
    f.valid = true;
    f.from = line.from;
    f.direction = line.direction;
    f.step = line.step;
    for (int axis = 0; axis < 2; ++axis) {
        f.origin[axis] =
            (static_cast<double>(line.from[axis]) - gridLo_[axis]) * cellsPerUnit_[axis];
        const double speed = static_cast<double>(line.direction[axis]) * cellsPerUnit_[axis] *
                             static_cast<double>(line.step);
        f.discsPerCell[axis] = speed != 0.0 ? 1.0 / speed : 0.0;
    }
    return f;
}

std::int64_t PolygonShapeCache::LastInBox(const DiscLine& line, std::int64_t k, std::int64_t last,
                                          const CellBox& box) const {
    // Where the line leaves the box, counted in discs, gives a first guess...
    const LineFrame& f = FrameOf(line);
    const auto leaving = [&](int axis, int lo, int hi) {
        const double per = f.discsPerCell[axis];
        if (per > 0.0) return (hi + 1 - f.origin[axis]) * per;
        if (per < 0.0) return (lo - f.origin[axis]) * per;
        return std::numeric_limits<double>::infinity();
    };
    const double guess =
        std::ceil(std::min(leaving(0, box.x0, box.x1), leaving(1, box.y0, box.y1))) - 1.0;
    if (!(guess > static_cast<double>(k))) return k;
    std::int64_t out = guess < static_cast<double>(last) ? static_cast<std::int64_t>(guess) : last;
    if (InBox(line.Centre(out), box)) return out;
    // ...which the centres themselves settle: those in the box are one run from k.
    std::int64_t in = k;
    while (out - in > 1) {
        const std::int64_t mid = in + (out - in) / 2;
        if (InBox(line.Centre(mid), box)) {
            in = mid;
        } else {
            out = mid;
        }
    }
    return in;
}

bool PolygonShapeCache::MeetsEveryDisc(const DiscLine& line, std::int64_t count) const {
    if (points_.empty()) return false;
    // Far above the rounding of the centres and of the exact test at this scale.
    const Vector3 lo = bounds_.min();
    const Vector3 hi = bounds_.max();
    const double scale =
        std::max({std::fabs(lo.x), std::fabs(lo.y), std::fabs(hi.x), std::fabs(hi.y),
                  std::fabs(line.from.x), std::fabs(line.from.y)}) +
        static_cast<double>(line.length);
    // Outlines set again and again (holes cut one by one) are seldom asked about whole lines
    // in between.
    if (!chunksMade_) {
        chunks_.Build(geometry());
        chunksMade_ = true;
    }
    return sweep_.EveryDiscMeets(*this, chunks_, line, count, 2e-5 * (1.0 + scale));
}

bool PolygonShapeCache::MeetsDiscAlong(const DiscLine& line, std::int64_t k, std::int64_t last,
                                       std::int64_t& through) const {
    through = k;
    if (points_.empty()) {
        through = last;
        return false;
    }
    const Vector2 centre = line.Centre(k);
    int x = 0;
    int y = 0;
    if (!GridServes(line.radius, true) || !CellXY(centre, x, y))
        return MeetsDirect(centre, line.radius);
    const int cell = y * gridWidth_ + x;
    const unsigned char clear = cellClear_[static_cast<size_t>(cell)];
    if (clear == kNearEdges) return MeetsDiscInCell(x, y, centre, line.radius);
    if (!clearanceMade_) {
        MeasureClearance();
        clearanceMade_ = true;
    }
    // The nearest cell near an edge is that many cells off: the square stops short of it.
    const int reach = clearance_[static_cast<size_t>(cell)] - 1;
    // A lone cell holds a disc or two: not worth looking for the run's end.
    if (reach < kRunReach) return clear == kInside;
    const CellBox box{std::max(x - reach, 0), std::min(x + reach, gridWidth_ - 1),
                      std::max(y - reach, 0), std::min(y + reach, gridHeight_ - 1)};
    through = LastInBox(line, k, last, box);
    return clear == kInside;
}

}  // namespace engine
