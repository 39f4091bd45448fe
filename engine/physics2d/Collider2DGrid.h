#pragma once
// A uniform grid of boxes for the 2D query index, built at once from a list. Each cell holds
// the boxes that meet it, each box beside its id, the first few in the cell's own cache line,
// so a query reads one line per cell and touches nothing else for the boxes it passes by. The cell
// size follows the boxes (about the median box, coarser when that would make too many cells); the
// grid spans every box, and points beyond it fall in its edge cells, so a box placed after the
// build still lands in cells a query over it visits. A box that would span many cells is kept in a
// short list of its own that every query looks over.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/physics2d/GridSegment.h"

namespace engine {

struct GridBox {
    Vector2 lo{0.0f}, hi{0.0f};
    int id = -1;
};

class Collider2DGrid {
public:
    static bool Meets(Vector2 lo, Vector2 hi, Vector2 otherLo, Vector2 otherHi) {
        return lo.x <= otherHi.x && otherLo.x <= hi.x && lo.y <= otherHi.y && otherLo.y <= hi.y;
    }

    // Makes the grid over the boxes (all finite), dropping what it held.
    void Build(const std::vector<GridBox>& boxes);

    // Calls found(id) once for each box meeting the box [lo, hi].
    template <class F>
    void Near(Vector2 lo, Vector2 hi, F&& found) const;
    // Calls found(id) once for each box the stretch meets, the wide boxes first, then band by
    // band of cells from its start. Before each band it asks stop(part), with a part of the
    // stretch's length that no point of the band's boxes within the tolerance of the stretch
    // comes before, and ends when that is true.
    template <class F, class Stop>
    void Along(const GridSegment& segment, F&& found, Stop&& stop);

private:
    static constexpr int kWideCells = 32;
    static constexpr int kAhead = 4;

    // A ray's walk goes by bands across its major axis (columns when it runs more across than
    // up, rows otherwise), each band's cells those the widened stretch meets in it.
    struct Band {
        int band = 0, from = 0, to = 0;  // the cells from..to along the minor axis
        float entry = 0.0f;              // no hit in the band lies nearer, as a part of the stretch
    };
    struct Walk {
        Walk(const Collider2DGrid& grid, const GridSegment& segment);
        Band At(const Collider2DGrid& grid, int band) const;

        const GridSegment& segment;
        int major = 0, minor = 1;
        int first = 0, last = 0, step = 1;
        float perMajor = 0.0f;  // 1 over the stretch's run along the major axis (0 for none)
        float slope = 0.0f;     // minor over major, at most 1 across
        float slack = 0.0f;     // the tolerance, and a little for rounding at the edges
    };
    int Index(int axis, float v) const { return axis == 0 ? Column(v) : Row(v); }
    float Edge(int axis, int i) const { return origin_[axis] + static_cast<float>(i) * cell_; }
    void Prefetch(const Walk& walk, const Band& band) const;
    template <class F>
    void Visit(const Walk& walk, const Band& band, F&& each) const;

    int Column(float x) const;
    int Row(float y) const;
    template <class F>
    void Cells(int column, int firstRow, int lastRow, F&& each) const;
    // Calls each(box) for the boxes of one cell (column * height_ + row).
    template <class F>
    void Run(int cell, F&& each) const {
        const GridCell& c = cells_[static_cast<size_t>(cell)];
        for (const GridBox& b : c.boxes) {
            if (b.id < 0) return;
            each(b);
        }
        if (c.more < 0) return;
        for (const GridBox* b = overflow_.data() + c.more; b->id >= 0; ++b) each(*b);
    }

    Vector2 origin_{0.0f};
    float cell_ = 1.0f;
    float perCell_ = 1.0f;
    int width_ = 0;
    int height_ = 0;
    // A cell's first boxes in one cache line, so that a query reaches them without a look-up
    // first; the rest run on in overflow_.
    struct alignas(64) GridCell {
        std::array<GridBox, 3> boxes{};  // id -1 past the last
        int more = -1;                   // where the rest start in overflow_ (ended by id -1)
    };
    std::vector<GridCell> cells_;  // width_ * height_, by column
    std::vector<GridBox> overflow_;
    std::vector<GridBox> wide_;
    // The last ray that met each id: a ray crosses a box's cells one after another, and only
    // the first counts.
    std::vector<std::uint32_t> seen_;
    std::uint32_t pass_ = 0;
    std::vector<float> sizes_;  // scratch for the build
    std::vector<int> fill_;     // scratch for the build
};

inline int Collider2DGrid::Column(float x) const {
    const float f = (x - origin_.x) * perCell_;
    if (!(f > 0.0f)) return 0;
    return f >= static_cast<float>(width_) ? width_ - 1 : static_cast<int>(f);
}

inline int Collider2DGrid::Row(float y) const {
    const float f = (y - origin_.y) * perCell_;
    if (!(f > 0.0f)) return 0;
    return f >= static_cast<float>(height_) ? height_ - 1 : static_cast<int>(f);
}

template <class F>
void Collider2DGrid::Cells(int column, int firstRow, int lastRow, F&& each) const {
    const int base = column * height_;
    for (int row = firstRow; row <= lastRow; ++row)
        Run(base + row, [&](const GridBox& b) { each(b, row); });
}

template <class F>
void Collider2DGrid::Near(Vector2 lo, Vector2 hi, F&& found) const {
    for (const GridBox& b : wide_) {
        if (Meets(b.lo, b.hi, lo, hi)) found(b.id);
    }
    if (width_ == 0) return;
    const int c0 = Column(lo.x), c1 = Column(hi.x);
    const int r0 = Row(lo.y), r1 = Row(hi.y);
    for (int column = c0; column <= c1; ++column) {
        Cells(column, r0, r1, [&](const GridBox& b, int row) {
            if (!Meets(b.lo, b.hi, lo, hi)) return;
            // A box in several of the cells is reported by the one holding the low corner of
            // its overlap with the query.
            if (Column(std::max(b.lo.x, lo.x)) != column || Row(std::max(b.lo.y, lo.y)) != row)
                return;
            found(b.id);
        });
    }
}

template <class F, class Stop>
void Collider2DGrid::Along(const GridSegment& segment, F&& found, Stop&& stop) {
    for (const GridBox& b : wide_) {
        if (segment.Meets(b.lo, b.hi)) found(b.id);
    }
    if (width_ == 0) return;
    if (++pass_ == 0) {
        std::fill(seen_.begin(), seen_.end(), 0u);
        pass_ = 1;
    }
    const Walk walk(*this, segment);
    const auto visit = [&](const GridBox& b) {
        if (!segment.Meets(b.lo, b.hi)) return;
        std::uint32_t& seen = seen_[static_cast<size_t>(b.id)];
        if (seen == pass_) return;
        seen = pass_;
        found(b.id);
    };
    // A few bands are laid out ahead of their visits, so that the reads of their cells overlap
    // instead of each waiting on the last.
    std::array<Band, kAhead> ahead;
    bool more = true;
    for (int band = walk.first; more;) {
        int count = 0;
        while (more && count < kAhead) {
            ahead[static_cast<size_t>(count++)] = walk.At(*this, band);
            more = band != walk.last;
            band += walk.step;
        }
        for (int k = 0; k < count; ++k) Prefetch(walk, ahead[static_cast<size_t>(k)]);
        for (int k = 0; k < count; ++k) {
            const Band& b = ahead[static_cast<size_t>(k)];
            if (stop(b.entry)) return;
            Visit(walk, b, visit);
        }
    }
}

template <class F>
void Collider2DGrid::Visit(const Walk& walk, const Band& band, F&& each) const {
    if (walk.major == 0) {  // a column's cells lie side by side
        Cells(band.band, band.from, band.to, [&](const GridBox& b, int) { each(b); });
        return;
    }
    for (int column = band.from; column <= band.to; ++column)
        Run(column * height_ + band.band, each);
}

}  // namespace engine
