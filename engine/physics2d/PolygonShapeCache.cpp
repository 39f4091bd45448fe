/*
 * Places polygon paths in world space and answers point and disc queries on them. Update must come
 * first: it rebuilds the points, the edge links, the bounds and the bands, and drops the grid.
 * Inside and OutlineWithin walk the edges of the bands they need. MeetsDisc starts with those two,
 * then builds a grid once one geometry has been asked often enough. The grid and its counter are
 * mutable, so a const query can write to the cache.
 */
#include "engine/physics2d/PolygonShapeCache.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

namespace {
constexpr int kMaxBands = 64;
// Disc tests on one geometry before its grid is built (a shape that changes every frame and
// is asked a few times never pays for one).
constexpr int kTestsBeforeGrid = 64;
// Both the target that sets the cell size and the upper limit of width times height.
constexpr int kMaxCells = 4096;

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
            // The offset is added before the matrix, so it is in local units. Points start at
            // local z = 0 and their world z is dropped.
            const glm::vec4 w =
                localToWorld * glm::vec4(p.x + offset.x, p.y + offset.y, 0.0f, 1.0f);
            points_.emplace_back(w.x, w.y);
        }
        const int end = static_cast<int>(points_.size());
        ends_.push_back(end);
        for (int i = begin; i < end; ++i) {
            // Links each point to the next and the last back to the first: three points from index
            // 4 get 5, 6, 4. A path of one point has no edge and gets -1.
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
    // Must follow the bounds, which give the bands their origin and height.
    BuildBands();
    // The old grid describes the old outline, so counting starts again without one.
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

int PolygonShapeCache::CellOf(Vector2 p) const {
    const float fx = (p.x - gridLo_.x) * cellsPerUnit_.x;
    const float fy = (p.y - gridLo_.y) * cellsPerUnit_.y;
    // Written as a negation so that NaN is refused too. A point on the far border also gets -1,
    // and MeetsDisc then uses the exact tests.
    if (!(fx >= 0.0f && fy >= 0.0f && fx < static_cast<float>(gridWidth_) &&
          fy < static_cast<float>(gridHeight_))) {
        return -1;
    }
    return static_cast<int>(fy) * gridWidth_ + static_cast<int>(fx);
}

void PolygonShapeCache::BuildGrid(float reach) const {
    // Stays negative until the build is complete, so an early return leaves no grid in use.
    gridReach_ = -1.0f;
    const Vector3 lo3 = bounds_.min();
    const Vector3 size3 = bounds_.size();
    const float area = std::max(size3.x, 1e-3f) * std::max(size3.y, 1e-3f);
    // A box of 8 by 2 has area 16, so cells of 0.0625 and a grid of 128 by 32, exactly 4096.
    const float cell = std::sqrt(area / static_cast<float>(kMaxCells));
    if (!(cell > 0.0f) || !std::isfinite(cell)) return;
    gridLo_ = Vector2(lo3.x, lo3.y);
    gridWidth_ = std::clamp(static_cast<int>(std::ceil(size3.x / cell)), 1, kMaxCells);
    gridHeight_ = std::clamp(static_cast<int>(std::ceil(size3.y / cell)), 1, kMaxCells / gridWidth_);
    // Cells are fitted to the rounded counts, so the grid covers the bounds without a partial last
    // cell.
    const Vector2 cellSize(std::max(size3.x, 1e-3f) / static_cast<float>(gridWidth_),
                           std::max(size3.y, 1e-3f) / static_cast<float>(gridHeight_));
    cellsPerUnit_ = Vector2(1.0f) / cellSize;
    const float near = reach + Margin(bounds_);
    const float halfDiagonal = 0.5f * glm::length(cellSize);
    const int cells = gridWidth_ * gridHeight_;
    // Two passes over the edges' cells: count, then fill.
    cellStart_.assign(static_cast<size_t>(cells) + 1, 0);
    // Shared by both passes, so that counting and filling see the same cells.
    const auto forEachNearCell = [&](int i, auto&& f) {
        const Vector2 a = points_[i];
        const Vector2 b = points_[next_[i]];
        const Vector2 elo = glm::min(a, b) - Vector2(near) - gridLo_;
        const Vector2 ehi = glm::max(a, b) + Vector2(near) - gridLo_;
        const int x0 = std::clamp(static_cast<int>(std::floor(elo.x * cellsPerUnit_.x)), 0, gridWidth_ - 1);
        const int x1 = std::clamp(static_cast<int>(std::floor(ehi.x * cellsPerUnit_.x)), 0, gridWidth_ - 1);
        const int y0 = std::clamp(static_cast<int>(std::floor(elo.y * cellsPerUnit_.y)), 0, gridHeight_ - 1);
        const int y1 = std::clamp(static_cast<int>(std::floor(ehi.y * cellsPerUnit_.y)), 0, gridHeight_ - 1);
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                const Vector2 centre =
                    gridLo_ + Vector2((static_cast<float>(x) + 0.5f) * cellSize.x,
                                      (static_cast<float>(y) + 0.5f) * cellSize.y);
                const Vector2 d = LoopGeometry::NearestOnSegment(a, b, centre) - centre;
                // No point of a cell is farther from its centre than half the diagonal. If any
                // point is within `near` of the edge, the centre passes this test; a cell may be
                // listed needlessly but not missed.
                const float limit = halfDiagonal + near;
                if (glm::dot(d, d) <= limit * limit) f(y * gridWidth_ + x);
            }
        }
    };
    for (int i = 0; i < static_cast<int>(next_.size()); ++i) {
        if (next_[i] >= 0) forEachNearCell(i, [&](int c) { ++cellStart_[static_cast<size_t>(c) + 1]; });
    }
    for (int c = 0; c < cells; ++c) cellStart_[static_cast<size_t>(c) + 1] += cellStart_[static_cast<size_t>(c)];
    cellEdges_.resize(static_cast<size_t>(cellStart_[static_cast<size_t>(cells)]));
    std::vector<int>& fill = cellFill_;
    fill.assign(cellStart_.begin(), cellStart_.end() - 1);
    for (int i = 0; i < static_cast<int>(next_.size()); ++i) {
        if (next_[i] >= 0) forEachNearCell(i, [&](int c) { cellEdges_[static_cast<size_t>(fill[static_cast<size_t>(c)]++)] = i; });
    }
    // A cell that no edge comes near is inside or outside as a whole: its centre tells.
    cellInside_.assign(static_cast<size_t>(cells), 0);
    for (int c = 0; c < cells; ++c) {
        if (cellStart_[static_cast<size_t>(c)] != cellStart_[static_cast<size_t>(c) + 1]) continue;
        // Undoes the row-major index: cell 23 in a grid 10 wide is column 3, row 2.
        const Vector2 centre = gridLo_ + Vector2((static_cast<float>(c % gridWidth_) + 0.5f) * cellSize.x,
                                                 (static_cast<float>(c / gridWidth_) + 0.5f) * cellSize.y);
        // Cells with edges keep 0, which MeetsDisc does not read.
        cellInside_[static_cast<size_t>(c)] = Inside(centre) ? 1 : 0;
    }
    gridReach_ = reach;
}

bool PolygonShapeCache::MeetsDisc(Vector2 centre, float radius) const {
    if (points_.empty()) return false;
    // The equality makes one attempt for each geometry, at the 64th such test, even if BuildGrid
    // gives up.
    if (radius >= 0.0f && gridReach_ < 0.0f && ++discTests_ == kTestsBeforeGrid) {
        BuildGrid(radius);
    }
    // The lists hold for any radius up to the one they were built for; a larger one takes the
    // exact path below.
    if (radius >= 0.0f && radius <= gridReach_) {
        const int c = CellOf(centre);
        if (c >= 0) {
            const int begin = cellStart_[static_cast<size_t>(c)];
            const int end = cellStart_[static_cast<size_t>(c) + 1];
            // No edge is within reach of this cell, so the disc cannot touch the outline and the
            // cell's side decides.
            if (begin == end) return cellInside_[static_cast<size_t>(c)] != 0;
            // Every edge that could be within the radius is listed here.
            const float r2 = radius * radius;
            for (int e = begin; e < end; ++e) {
                const int i = cellEdges_[static_cast<size_t>(e)];
                const Vector2 d =
                    LoopGeometry::NearestOnSegment(points_[i], points_[next_[i]], centre) - centre;
                if (glm::dot(d, d) <= r2) return true;
            }
            return Inside(centre);
        }
    }
    // Also serves centres outside the grid, whose disc may still reach the outline. A negative
    // radius leaves just the point test.
    return Inside(centre) || (radius >= 0.0f && OutlineWithin(centre, radius));
}

}  // namespace engine
