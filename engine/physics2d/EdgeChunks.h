#pragma once
// A polygon's edges in runs of a few neighbours along their outline, each run with its box, so
// that a line finds the edges that may come near it by testing a handful of boxes. Neighbouring
// edges lie close together, so the boxes stay small whatever the outline's shape. Rebuilding
// reuses the storage.

#include <span>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/physics2d/LoopGeometry.h"

namespace engine {

class EdgeChunks {
public:
    // An edge in doubles, with what the line tests read of it worked out once.
    struct Edge {
        double ax = 0.0, ay = 0.0, bx = 0.0, by = 0.0;
        double ex = 0.0, ey = 0.0;  // b - a
        double lengthSqr = 0.0;
        double length = 0.0;
    };
    static constexpr int kEdgesPerChunk = 8;

    void Build(const LoopGeometry& loops);
    int size() const { return static_cast<int>(loX_.size()); }
    std::span<const Edge> edges(int chunk) const {
        const auto begin = static_cast<size_t>(start_[static_cast<size_t>(chunk)]);
        const auto end = static_cast<size_t>(start_[static_cast<size_t>(chunk) + 1]);
        return {edges_.data() + begin, end - begin};
    }
    Vector2 middle(int chunk) const {
        const auto c = static_cast<size_t>(chunk);
        return {0.5f * (loX_[c] + hiX_[c]), 0.5f * (loY_[c] + hiY_[c])};
    }
    bool Holds(int chunk, Vector2 p) const {
        const auto c = static_cast<size_t>(chunk);
        return p.x >= loX_[c] && p.x <= hiX_[c] && p.y >= loY_[c] && p.y <= hiY_[c];
    }
    // Appends to `out` the chunks whose boxes, widened by `reach`, the segment from + direction
    // * t, t in [0, length], passes through. Worked in doubles; a box the segment misses by
    // less than the rounding of the floats is passed too.
    void Near(Vector2 from, Vector2 direction, double length, double reach,
              std::vector<int>& out) const;

private:
    template <bool MovesX, bool MovesY>
    void NearAlong(Vector2 from, Vector2 inverse, float length, float reach,
                   std::vector<int>& out) const;

    std::vector<float> loX_, loY_, hiX_, hiY_;
    std::vector<int> start_;  // size() + 1 entries into edges_
    std::vector<Edge> edges_;
    mutable std::vector<unsigned char> passes_;  // scratch for Near
};

}  // namespace engine
