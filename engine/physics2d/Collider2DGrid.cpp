/*
 * Sorts a list of boxes into the cells of a grid and works out which cells a ray has to look at.
 * Build picks the cell size, counts the boxes of each cell, then places them using those counts.
 * For a ray, Walk fixes the direction and the first and last band once, At turns a band number
 * into a range of cells, and Prefetch asks for those cells before they are read.
 */
#include "engine/physics2d/Collider2DGrid.h"

namespace engine {

void Collider2DGrid::Build(const std::vector<GridBox>& boxes) {
    cells_.clear();
    overflow_.clear();
    wide_.clear();
    // Zero columns mark an empty grid: Near and Along return on it before they touch a cell.
    width_ = height_ = 0;
    if (boxes.empty()) return;

    Vector2 lo = boxes.front().lo, hi = boxes.front().hi;
    sizes_.clear();
    for (const GridBox& b : boxes) {
        lo = glm::min(lo, b.lo);
        hi = glm::max(hi, b.hi);
        sizes_.push_back(std::max(b.hi.x - b.lo.x, b.hi.y - b.lo.y));
    }
    const auto middle = sizes_.begin() + static_cast<std::ptrdiff_t>(sizes_.size() / 2);
    // Partial sorting is enough to bring the median to the middle; the order of sizes_ doesn't
    // matter otherwise.
    std::nth_element(sizes_.begin(), middle, sizes_.end());
    // About the median box, but never more cells than twice the boxes (and a few).
    const Vector2 extent = hi - lo;
    const float most = 2.0f * static_cast<float>(boxes.size()) + 16.0f;
    // The square root bounds the cell count by area; the last two bound each axis, which matters
    // when the boxes lie in a line and the area is 0. Eight tiny boxes in a flat row 320 long give
    // most = 32 and a cell of 320 / 32 = 10.
    float cell = std::max(
        {*middle, std::sqrt(extent.x * extent.y / most), extent.x / most, extent.y / most});
    // Boxes that are all one point give a cell of 0; the negated test also catches NaN. The
    // fallback is at least 1, so perCell_ stays finite.
    if (!(cell > 0.0f) || !std::isfinite(cell)) cell = std::max({extent.x, extent.y, 1.0f});
    origin_ = lo;
    cell_ = cell;
    perCell_ = 1.0f / cell;
    width_ = std::clamp(static_cast<int>(extent.x * perCell_) + 1, 1, static_cast<int>(most));
    height_ = std::clamp(static_cast<int>(extent.y * perCell_) + 1, 1, static_cast<int>(most));

    // Count, then place: each cell's boxes in the order given, the first in the cell, the rest
    // in a run of their own (ended by an empty box).
    const auto cells = static_cast<size_t>(width_) * static_cast<size_t>(height_);
    fill_.assign(cells, 0);
    // Both passes go through this one function, so they agree on which boxes are wide and which
    // cells the others take. It returns false, without calling each, for a box over the limit: 6
    // by 6 cells is wide, 4 by 8 is not.
    const auto spans = [&](const GridBox& b, auto&& each) {
        const int c0 = Column(b.lo.x), c1 = Column(b.hi.x), r0 = Row(b.lo.y), r1 = Row(b.hi.y);
        if (static_cast<long long>(c1 - c0 + 1) * (r1 - r0 + 1) > kWideCells) return false;
        for (int c = c0; c <= c1; ++c) {
            for (int r = r0; r <= r1; ++r) each(static_cast<size_t>(c * height_ + r));
        }
        return true;
    };
    for (const GridBox& b : boxes) {
        if (!spans(b, [&](size_t at) { ++fill_[at]; })) wide_.push_back(b);
    }
    cells_.assign(cells, GridCell());
    constexpr int kInCell = static_cast<int>(std::tuple_size_v<decltype(GridCell::boxes)>);
    int runs = 0;
    for (size_t i = 0; i < cells; ++i) {
        if (fill_[i] <= kInCell) continue;
        cells_[i].more = runs;
        // The extra place keeps the empty box that ends the run: five boxes in a cell put three in
        // the cell and take 5 - 3 + 1 = 3 places here.
        runs += fill_[i] - kInCell + 1;
    }
    overflow_.assign(static_cast<size_t>(runs), GridBox());
    // The counts have done their work; from here fill_ holds how many boxes each cell has
    // received.
    std::fill(fill_.begin(), fill_.end(), 0);
    int ids = 0;
    for (const GridBox& b : boxes) {
        spans(b, [&](size_t at) {
            const int k = fill_[at]++;
            GridCell& cell = cells_[at];
            if (k < kInCell) {
                cell.boxes[static_cast<size_t>(k)] = b;
            } else {
                overflow_[static_cast<size_t>(cell.more + k - kInCell)] = b;
            }
        });
        // Wide boxes count too, so seen_ has a place for each id in the list.
        ids = std::max(ids, b.id + 1);
    }
    seen_.assign(static_cast<size_t>(ids), 0u);
    // Along raises pass_ before comparing, so the zeros in seen_ match no ray.
    pass_ = 0;
}

Collider2DGrid::Walk::Walk(const Collider2DGrid& grid, const GridSegment& s) : segment(s) {
    const Vector2 d = s.to - s.from;
    // Following the longer axis keeps the slope within -1 to 1, so the ray crosses few cells in
    // each band.
    major = std::fabs(d.y) > std::fabs(d.x) ? 1 : 0;
    minor = 1 - major;
    perMajor = d[major] != 0.0f ? 1.0f / d[major] : 0.0f;
    slope = d[minor] * perMajor;
    slack = s.tolerance + 1e-3f * grid.cell_;
    const bool forward = !(d[major] < 0.0f);
    step = forward ? 1 : -1;
    // The first and last band follow the ray's sense, so stepping by step from one arrives at the
    // other.
    first = grid.Index(major, forward ? s.lo[major] : s.hi[major]);
    last = grid.Index(major, forward ? s.hi[major] : s.lo[major]);
}

Collider2DGrid::Band Collider2DGrid::Walk::At(const Collider2DGrid& grid, int band) const {
    const Vector2 d = segment.to - segment.from;
    const float from = segment.from[major];
    // The band's span along the major axis in the ray's order, widened (the end bands reach
    // only as far as the stretch's own widened box).
    const float lo = band == first ? (step > 0 ? segment.lo[major] : segment.hi[major])
                                   : grid.Edge(major, step > 0 ? band : band + 1) - step * slack;
    const float hi = band == last ? (step > 0 ? segment.hi[major] : segment.lo[major])
                                  : grid.Edge(major, step > 0 ? band + 1 : band) + step * slack;
    Band b;
    b.band = band;
    // The first band starts at the widened box, behind the ray's start, so its entry can be
    // negative.
    b.entry = (lo - from) * perMajor;
    float a = segment.lo[minor], z = segment.hi[minor];
    if (d[major] != 0.0f) {
        const float y1 = segment.from[minor] + (lo - from) * slope;
        const float y2 = segment.from[minor] + (hi - from) * slope;
        // The minor range is where the ray enters and leaves the band, cut to the stretch's box:
        // from (0, 0) with slope 0.5, a band from 4 to 6 gives 2 to 3, plus the slack on both
        // sides.
        a = std::max(a, std::min(y1, y2) - slack);
        z = std::min(z, std::max(y1, y2) + slack);
        if (!(a <= z)) {  // only by rounding: the whole span then
            a = segment.lo[minor];
            z = segment.hi[minor];
        }
    }
    b.from = grid.Index(minor, a);
    b.to = grid.Index(minor, z);
    return b;
}

void Collider2DGrid::Prefetch(const Walk& walk, const Band& band) const {
    const auto cell = [&](int m) {
        // Cells are stored by column, so a band of columns is one run in memory while a band of
        // rows jumps by height_.
        return static_cast<size_t>(walk.major == 0 ? band.band * height_ + m
                                                   : m * height_ + band.band);
    };
    for (int m = band.from; m <= band.to; ++m) __builtin_prefetch(&cells_[cell(m)]);
}

}  // namespace engine
