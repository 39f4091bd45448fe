#pragma once
// A uniform grid of boxes for the 2D query index, built at once from a list. Each cell holds
// the boxes that meet it, each box beside its id, so a query reads one short run of memory
// per cell and touches nothing else for the boxes it passes by. The cell size follows the
// boxes (about the median box, coarser when that would make too many cells); the grid spans
// every box, and points beyond it fall in its edge cells, so a box placed after the build
// still lands in cells a query over it visits. A box that would span many cells is kept in a
// short list of its own that every query looks over.

#include <algorithm>
#include <cmath>
#include <cstdint>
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
    // Calls found(id) once for each box the stretch meets.
    template <class F>
    void Along(const GridSegment& segment, F&& found);

private:
    static constexpr int kWideCells = 32;

    int Column(float x) const;
    int Row(float y) const;
    template <class F>
    void Cells(int column, int firstRow, int lastRow, F&& each) const;

    Vector2 origin_{0.0f};
    float cell_ = 1.0f;
    float perCell_ = 1.0f;
    int width_ = 0;
    int height_ = 0;
    std::vector<int> cellStart_;  // width_ * height_ + 1 entries into boxes_, by column
    std::vector<GridBox> boxes_;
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
    const GridBox* from = boxes_.data() + cellStart_[static_cast<size_t>(base + firstRow)];
    for (int row = firstRow; row <= lastRow; ++row) {
        const GridBox* to = boxes_.data() + cellStart_[static_cast<size_t>(base + row + 1)];
        for (; from != to; ++from) each(*from, row);
    }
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

template <class F>
void Collider2DGrid::Along(const GridSegment& segment, F&& found) {
    for (const GridBox& b : wide_) {
        if (segment.Meets(b.lo, b.hi)) found(b.id);
    }
    if (width_ == 0) return;
    if (++pass_ == 0) {
        std::fill(seen_.begin(), seen_.end(), 0u);
        pass_ = 1;
    }
    const Vector2 lo = segment.lo, hi = segment.hi;
    const Vector2 d = segment.to - segment.from;
    // Far from upright, each column's rows are those the stretch crosses within it (its
    // x span widened a little, so that rounding at the column edges loses nothing).
    const bool upright = !(std::fabs(d.x) > 1e-6f * std::fabs(d.y));
    const float slope = upright ? 0.0f : d.y / d.x;
    const float slack = segment.tolerance + 1e-3f * cell_;
    const int c0 = Column(lo.x), c1 = Column(hi.x);
    for (int column = c0; column <= c1; ++column) {
        float ya = lo.y, yb = hi.y;
        if (!upright) {
            const float xa =
                column == c0 ? lo.x : origin_.x + static_cast<float>(column) * cell_ - slack;
            const float xb =
                column == c1 ? hi.x : origin_.x + static_cast<float>(column + 1) * cell_ + slack;
            const float y1 = segment.from.y + (xa - segment.from.x) * slope;
            const float y2 = segment.from.y + (xb - segment.from.x) * slope;
            ya = std::max(lo.y, std::min(y1, y2) - slack);
            yb = std::min(hi.y, std::max(y1, y2) + slack);
            if (!(ya <= yb)) {  // only by rounding: the whole column then
                ya = lo.y;
                yb = hi.y;
            }
        }
        Cells(column, Row(ya), Row(yb), [&](const GridBox& b, int) {
            if (!segment.Meets(b.lo, b.hi)) return;
            std::uint32_t& seen = seen_[static_cast<size_t>(b.id)];
            if (seen == pass_) return;
            seen = pass_;
            found(b.id);
        });
    }
}

}  // namespace engine
