#include "engine/physics2d/EdgeChunks.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace engine {

void EdgeChunks::Build(const LoopGeometry& loops) {
    loX_.clear();
    loY_.clear();
    hiX_.clear();
    hiY_.clear();
    start_.assign(1, 0);
    edges_.clear();
    int begin = 0;
    for (const int end : loops.ends) {
        for (int i = begin; end - begin >= 2 && i < end; ++i) {
            const Vector2 a = loops.points[static_cast<size_t>(i)];
            const Vector2 b = loops.points[static_cast<size_t>(i + 1 < end ? i + 1 : begin)];
            // Each loop starts a chunk of its own: its edges are not near another loop's.
            if (i == begin || (i - begin) % kEdgesPerChunk == 0) {
                if (!loX_.empty()) start_.push_back(static_cast<int>(edges_.size()));
                loX_.push_back(a.x);
                loY_.push_back(a.y);
                hiX_.push_back(a.x);
                hiY_.push_back(a.y);
            }
            const size_t c = loX_.size() - 1;
            loX_[c] = std::min({loX_[c], a.x, b.x});
            loY_[c] = std::min({loY_[c], a.y, b.y});
            hiX_[c] = std::max({hiX_[c], a.x, b.x});
            hiY_[c] = std::max({hiY_[c], a.y, b.y});
            Edge edge;
            edge.ax = a.x;
            edge.ay = a.y;
            edge.bx = b.x;
            edge.by = b.y;
            edge.ex = edge.bx - edge.ax;
            edge.ey = edge.by - edge.ay;
            edge.lengthSqr = edge.ex * edge.ex + edge.ey * edge.ey;
            edge.length = std::sqrt(edge.lengthSqr);
            edges_.push_back(edge);
        }
        begin = end;
    }
    if (!loX_.empty()) start_.push_back(static_cast<int>(edges_.size()));
}

namespace {
inline float Least(float a, float b) { return a < b ? a : b; }
inline float Most(float a, float b) { return a > b ? a : b; }

// Narrows the line's stretch [t0, t1] to a box's [lo, hi] along one axis, the line's start
// widened to [low, high] and `inverse` the axis's inverse speed. A line standing still on the
// axis is within the box's stretch all along or not at all.
template <bool Moves>
inline void Clip(float lo, float hi, float low, float high, float inverse, float& t0, float& t1) {
    if constexpr (Moves) {
        const float a = (lo - high) * inverse;
        const float b = (hi - low) * inverse;
        t0 = Most(t0, Least(a, b));
        t1 = Least(t1, Most(a, b));
    } else {
        t1 = high < lo || low > hi ? -1.0f : t1;
    }
}
}  // namespace

// In floats with the reach widened past their rounding (a box passed for nothing costs only
// its edges' exact tests), every box in one loop without a branch, then the passes listed.
template <bool MovesX, bool MovesY>
void EdgeChunks::NearAlong(Vector2 from, Vector2 inverse, float length, float reach,
                           std::vector<int>& out) const {
    const auto n = loX_.size();
    const size_t padded = (n + 7) & ~size_t{7};
    passes_.resize(padded);
    const float* loX = loX_.data();
    const float* loY = loY_.data();
    const float* hiX = hiX_.data();
    const float* hiY = hiY_.data();
    unsigned char* passes = passes_.data();
    const Vector2 low = from - reach;
    const Vector2 high = from + reach;
    for (size_t i = 0; i < n; ++i) {
        float t0 = 0.0f;
        float t1 = length;
        Clip<MovesX>(loX[i], hiX[i], low.x, high.x, inverse.x, t0, t1);
        Clip<MovesY>(loY[i], hiY[i], low.y, high.y, inverse.y, t0, t1);
        passes[i] = t0 <= t1 ? 1 : 0;
    }
    // Eight boxes' answers read at once: most lines pass only a few boxes.
    for (size_t i = n; i < padded; ++i) passes[i] = 0;
    for (size_t group = 0; group < n; group += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, passes + group, sizeof word);
        while (word != 0) {
            const int byte = std::endian::native == std::endian::little
                                 ? std::countr_zero(word) / 8
                                 : 7 - std::countl_zero(word) / 8;
            out.push_back(static_cast<int>(group) + byte);
            word &= word - 1;
        }
    }
}

void EdgeChunks::Near(Vector2 from, Vector2 direction, double length, double reach,
                      std::vector<int>& out) const {
    const float scale =
        std::max({std::fabs(from.x), std::fabs(from.y)}) + static_cast<float>(length);
    const float wide = static_cast<float>(reach) * 1.001f + 1e-6f * (1.0f + scale);
    // A little longer too: t is measured in the direction's own length.
    const float span = static_cast<float>(length) * 1.0001f + wide;
    const Vector2 inverse(direction.x != 0.0f ? 1.0f / direction.x : 0.0f,
                          direction.y != 0.0f ? 1.0f / direction.y : 0.0f);
    const bool x = direction.x != 0.0f;
    const bool y = direction.y != 0.0f;
    if (x && y) return NearAlong<true, true>(from, inverse, span, wide, out);
    if (x) return NearAlong<true, false>(from, inverse, span, wide, out);
    return NearAlong<false, true>(from, inverse, span, wide, out);
}

}  // namespace engine
