#include "engine/render/QuadRasterizer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <emmintrin.h>
#include <immintrin.h>

namespace engine {

namespace {

// x / 255 for 0 <= x <= 66298, without a division.
inline std::uint32_t Div255(std::uint32_t x) {
    return (x * 32897u) >> 23;
}

inline std::uint32_t Byte(std::uint32_t p, int shift) {
    return p >> shift & 0xffu;
}

// Texture positions along a run: texels with 32 fractional bits.
constexpr int kFracBits = 32;
constexpr std::int64_t kOne = std::int64_t{1} << kFracBits;
constexpr std::int64_t kHalf = kOne / 2;
// Positions this far out (in texels) are sampled in doubles, pixel by pixel.
constexpr double kFixedLimit = 1 << 28;

// Twice the signed area of (a, b, p); positive when p lies inside the edge a -> b of a
// polygon wound as the rasterizer orders them.
template <class P>
double Edge(const P& a, const P& b, double px, double py) {
    return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
}

// Pixels whose centre lies exactly on an edge belong to the polygon left of or below it
// only, so two triangles sharing an edge never blend the same pixel twice.
template <class P>
bool TopLeft(const P& a, const P& b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    return (dy == 0.0 && dx > 0.0) || dy < 0.0;
}

struct Point {
    double x, y;
};

// One edge of a convex polygon: inside is where Edge(from, to, p) > 0 (or == 0 on a top or
// left edge).
struct EdgeTest {
    Point from, to;
    bool topLeft;
    bool Inside(double px, double py) const {
        const double e = Edge(from, to, px, py);
        return e > 0.0 || (e == 0.0 && topLeft);
    }
};

// A convex polygon of three or four edges, with the texture coordinates as an affine map of
// the frame position.
struct Polygon {
    EdgeTest edges[4];
    int count = 0;
    // u = u0 + ux * px + uy * py, likewise v.
    double u0 = 0, ux = 0, uy = 0, v0 = 0, vx = 0, vy = 0;

    bool Inside(int x, double py) const {
        const double px = x + 0.5;
        for (int i = 0; i < count; ++i)
            if (!edges[i].Inside(px, py)) return false;
        return true;
    }
};

// How close to a pixel centre an edge must pass for the exact test to decide.
constexpr double kNearCentre = 1e-4;

bool NearCentre(double boundary) {
    const double f = boundary - std::floor(boundary);
    return f < kNearCentre || f > 1.0 - kNearCentre;
}

// The covered pixels [lo, hi) of the row whose centres lie at py, within [minX, maxX).
bool RowRun(const Polygon& poly, double py, int minX, int maxX, int& lo, int& hi) {
    double left = minX, right = maxX;
    bool check = false;
    for (int i = 0; i < poly.count; ++i) {
        const EdgeTest& e = poly.edges[i];
        const double ax = e.to.x - e.from.x, ay = e.to.y - e.from.y;
        if (ay == 0.0) {
            if (!e.Inside(minX + 0.5, py)) return false;
            continue;
        }
        // Where the edge crosses the row, as a pixel index (centre at x + 0.5).
        const double cross = e.from.x + ax * (py - e.from.y) / ay - 0.5;
        check = check || NearCentre(cross);
        if (ay < 0.0) {
            left = std::max(left, std::floor(cross) + 1.0);
        } else {
            right = std::min(right, std::ceil(cross));
        }
    }
    if (!(left < right)) {
        if (!check) return false;
        right = left = std::clamp(left, double(minX), double(maxX));
    }
    lo = static_cast<int>(std::clamp(left, double(minX), double(maxX)));
    hi = static_cast<int>(std::clamp(right, double(minX), double(maxX)));
    if (check) {
        // An edge passes through or very near a centre: the exact test settles the ends.
        while (lo < hi && !poly.Inside(lo, py)) ++lo;
        while (lo > minX && poly.Inside(lo - 1, py)) --lo;
        hi = std::max(hi, lo);
        while (hi > lo && !poly.Inside(hi - 1, py)) --hi;
        while (hi < maxX && poly.Inside(hi, py)) ++hi;
    }
    return lo < hi;
}

struct Sampler {
    const std::uint32_t* texels = nullptr;
    int w = 0, h = 0;
    std::ptrdiff_t stride = 0;
    std::int64_t w32 = 0, h32 = 0;  // the size in fixed point
    bool bilinear = false, repeat = false;

    std::uint32_t At(int x, int y) const {
        return texels[static_cast<std::ptrdiff_t>(y) * stride + x];
    }
};

inline int Wrap(int i, int size) {
    const int m = i % size;
    return m < 0 ? m + size : m;
}

inline int Clamp(int i, int size) {
    return i < 0 ? 0 : (i >= size ? size - 1 : i);
}

// A pixel's four channels in the low four 16-bit lanes.
inline __m128i Expand(std::uint32_t p) {
    return _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(p)), _mm_setzero_si128());
}

inline std::uint32_t Narrow(__m128i lanes) {
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(lanes, lanes)));
}

// x / 255 in each 16-bit lane, exact for x <= 65535.
inline __m128i Div255(__m128i x) {
    return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(static_cast<short>(0x8081))), 7);
}

// Bilinear weights: the share of the right (or lower) texel, with 23 fractional bits, as
// many as a channel times a weight leaves room for in 31 bits.
constexpr int kWeightBits = 23;
constexpr std::uint32_t kWeightOne = 1u << kWeightBits;
constexpr std::uint32_t kWeightHalf = kWeightOne / 2;

// The weight of a fixed-point position's fraction.
inline std::uint32_t Weight(std::int64_t p) {
    return static_cast<std::uint32_t>(p) >> (kFracBits - kWeightBits);
}

// The four texels around a position already wrapped or clamped into the texture, and the
// weights of the right and lower ones.
struct Texels {
    __m128i rows;  // the upper left, upper right, lower left and lower right texels
    std::uint32_t wx, wy;
};

// a + (b - a) * w, rounded: 0 <= a, b <= 255.
inline std::uint32_t Mix(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
    return (a * (kWeightOne - w) + b * w + kWeightHalf) >> kWeightBits;
}

// Mixes each row's pair across, each rounded, then the two results down, rounded: the steps
// of a mix in exact arithmetic, in integers, so that every width of the loop gives the same.
inline __m128i BilinearOne(const Texels& t) {
    alignas(16) std::uint32_t p[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(p), t.rows);
    std::uint32_t out = 0;
    for (int c = 0; c < 32; c += 8) {
        const std::uint32_t top = Mix(p[0] >> c & 255u, p[1] >> c & 255u, t.wx);
        const std::uint32_t bottom = Mix(p[2] >> c & 255u, p[3] >> c & 255u, t.wx);
        out |= Mix(top, bottom, t.wy) << c;
    }
    return Expand(out);
}

// The four texels around a position known to lie inside the texture by half a texel or more.
inline Texels GatherInside(const Sampler& s, std::int64_t fx, std::int64_t fy) {
    const std::int64_t sx = fx - kHalf, sy = fy - kHalf;
    const std::uint32_t* p = &s.texels[static_cast<std::ptrdiff_t>(sy >> kFracBits) * s.stride +
                                       static_cast<std::ptrdiff_t>(sx >> kFracBits)];
    const __m128i upper = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
    const __m128i lower = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + s.stride));
    return {_mm_unpacklo_epi64(upper, lower), Weight(sx), Weight(sy)};
}

template <bool kRepeat>
inline Texels Gather(const Sampler& s, std::int64_t fx, std::int64_t fy) {
    const std::int64_t sx = fx - kHalf, sy = fy - kHalf;
    const int ix = static_cast<int>(sx >> kFracBits), iy = static_cast<int>(sy >> kFracBits);
    // Away from the edges the four texels are two neighbouring pairs.
    if (static_cast<unsigned>(ix) < static_cast<unsigned>(s.w - 1) &&
        static_cast<unsigned>(iy) < static_cast<unsigned>(s.h - 1))
        return GatherInside(s, fx, fy);
    int x0, x1, y0, y1;
    if constexpr (kRepeat) {
        x0 = ix < 0 ? s.w - 1 : ix, x1 = ix + 1 >= s.w ? 0 : ix + 1;
        y0 = iy < 0 ? s.h - 1 : iy, y1 = iy + 1 >= s.h ? 0 : iy + 1;
    } else {
        x0 = Clamp(ix, s.w), x1 = Clamp(ix + 1, s.w), y0 = Clamp(iy, s.h), y1 = Clamp(iy + 1, s.h);
    }
    const auto texel = [&](int x, int y) { return static_cast<int>(s.At(x, y)); };
    return {_mm_setr_epi32(texel(x0, y0), texel(x1, y0), texel(x0, y1), texel(x1, y1)),
            Weight(sx), Weight(sy)};
}

// The texel (16-bit lanes) at a position already wrapped or clamped into the texture.
template <bool kBilinear, bool kRepeat>
inline __m128i Sample(const Sampler& s, std::int64_t fx, std::int64_t fy) {
    if constexpr (!kBilinear) {
        const int x = static_cast<int>(fx >> kFracBits), y = static_cast<int>(fy >> kFracBits);
        return Expand(kRepeat ? s.At(Wrap(x, s.w), Wrap(y, s.h))
                              : s.At(Clamp(x, s.w), Clamp(y, s.h)));
    } else {
        return BilinearOne(Gather<kRepeat>(s, fx, fy));
    }
}

// Each channel times the tint's, rounded.
inline __m128i Tinted(__m128i t, __m128i tint) {
    return Div255(_mm_add_epi16(_mm_mullo_epi16(t, tint), _mm_set1_epi16(127)));
}

// The source (16-bit lanes) over the destination by the source's alpha, rounded; the alpha
// becomes a + dstA * (255 - a) / 255. Exact at alpha 0 and 255 too, so it needs no branch.
inline void Blend(std::uint32_t& d, __m128i s) {
    const __m128i alpha = _mm_shufflelo_epi16(s, 0xff);
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
    // With 255 in the source's alpha lane, that lane works out as a + dstA * keep / 255.
    const __m128i src = _mm_insert_epi16(s, 255, 3);
    const __m128i sum = _mm_add_epi16(
        _mm_add_epi16(_mm_mullo_epi16(src, alpha), _mm_mullo_epi16(Expand(d), keep)),
        _mm_set1_epi16(127));
    d = Narrow(Div255(sum));
}

inline void Blend(std::uint32_t& d, std::uint32_t s) {
    if ((s >> 24) == 255) {
        d = s;
        return;
    }
    Blend(d, Expand(s));
}

// Keeps a position inside [0, size) (repeat) or [0, size] (clamp).
template <bool kRepeat>
inline std::int64_t Fold(std::int64_t p, std::int64_t size) {
    if constexpr (kRepeat) {
        p %= size;
        return p < 0 ? p + size : p;
    } else {
        return p < 0 ? 0 : (p > size ? size : p);
    }
}

// One step along a repeating run, kept inside [0, size); the step is smaller than size.
inline std::int64_t StepWrapped(std::int64_t p, std::int64_t step, std::int64_t size) {
    p += step;
    if (p >= size) p -= size;
    if (p < 0) p += size;
    return p;
}

// A run of pixels: the texture position at its first pixel and its step, fixed point.
struct Run {
    std::uint32_t* dst;
    int count;
    std::int64_t fx, fy, dx, dy;
};

// Floor and ceiling of n / d for d > 0.
inline std::int64_t FloorDiv(std::int64_t n, std::int64_t d) {
    return n >= 0 ? n / d : -((-n + d - 1) / d);
}
inline std::int64_t CeilDiv(std::int64_t n, std::int64_t d) {
    return -FloorDiv(-n, d);
}

// Cuts [lo, hi) to the steps i at which min <= p + i * d < max.
inline void CutToSpan(std::int64_t p, std::int64_t d, std::int64_t min, std::int64_t max,
                      std::int64_t& lo, std::int64_t& hi) {
    if (d == 0) {
        if (p < min || p >= max) hi = lo;
    } else if (d > 0) {
        lo = std::max(lo, CeilDiv(min - p, d));
        hi = std::min(hi, FloorDiv(max - 1 - p, d) + 1);
    } else {
        lo = std::max(lo, CeilDiv(p - (max - 1), -d));
        hi = std::min(hi, FloorDiv(p - min, -d) + 1);
    }
}

// The pixels [lo, hi) of a run whose positions lie inside the texture by half a texel or
// more, where the four texels around them need no clamp: the run is straight, so they are
// one stretch of it.
void InsidePart(const Sampler& s, const Run& r, int& lo, int& hi) {
    std::int64_t a = 0, b = r.count;
    CutToSpan(r.fx, r.dx, kHalf, s.w32 - kHalf, a, b);
    CutToSpan(r.fy, r.dy, kHalf, s.h32 - kHalf, a, b);
    lo = static_cast<int>(std::clamp<std::int64_t>(a, 0, r.count));
    hi = static_cast<int>(std::clamp<std::int64_t>(b, lo, r.count));
}

template <bool kBilinear, bool kRepeat, bool kTinted>
void TexturedRun(const Run& r, const Sampler& s, std::uint32_t tint) {
    const __m128i tintLanes = Expand(tint);
    std::int64_t fx = r.fx, fy = r.fy, dx = r.dx, dy = r.dy;
    if constexpr (kRepeat) {
        fx = Fold<true>(fx, s.w32), fy = Fold<true>(fy, s.h32);
        dx %= s.w32, dy %= s.h32;
    }
    for (int i = 0; i < r.count; ++i) {
        __m128i t;
        if constexpr (kRepeat) {
            t = Sample<kBilinear, true>(s, fx, fy);
            fx = StepWrapped(fx, dx, s.w32), fy = StepWrapped(fy, dy, s.h32);
        } else {
            t = Sample<kBilinear, false>(s, Fold<false>(fx, s.w32), Fold<false>(fy, s.h32));
            fx += dx, fy += dy;
        }
        if constexpr (kTinted) t = Tinted(t, tintLanes);
        Blend(r.dst[i], t);
    }
}

// a + (b - a) * w, rounded, in each 32-bit lane.
__attribute__((target("avx2"))) inline __m256i Mix8(__m256i a, __m256i b, __m256i w) {
    const __m256i v = _mm256_add_epi32(_mm256_slli_epi32(a, kWeightBits),
                                       _mm256_mullo_epi32(_mm256_sub_epi32(b, a), w));
    return _mm256_srli_epi32(_mm256_add_epi32(v, _mm256_set1_epi32(kWeightHalf)), kWeightBits);
}

// Per half: the texel starting at byte i, each channel in a 32-bit lane.
template <char i>
__attribute__((target("avx2"))) inline __m256i Texel(__m256i rows) {
    constexpr char z = -1;
    return _mm256_shuffle_epi8(
        rows, _mm256_setr_epi8(i, z, z, z, i + 1, z, z, z, i + 2, z, z, z, i + 3, z, z, z, i, z,
                               z, z, i + 1, z, z, z, i + 2, z, z, z, i + 3, z, z, z));
}

// Two pixels at a time where the processor has AVX2: BilinearOne's steps, one pixel in each
// 128-bit half (rows: the two pixels' texels; wx, wy: each half's weights in all its lanes),
// each channel in a 32-bit lane.
__attribute__((target("avx2"))) inline __m256i MixTwo(__m256i rows, __m256i wx, __m256i wy) {
    const __m256i top = Mix8(Texel<0>(rows), Texel<4>(rows), wx);
    const __m256i bottom = Mix8(Texel<8>(rows), Texel<12>(rows), wx);
    return Mix8(top, bottom, wy);
}

// Lanes i and j of the weights, each over a 128-bit half.
template <int i, int j>
__attribute__((target("avx2"))) inline __m256i Spread(__m256i weights) {
    return _mm256_permutevar8x32_epi32(weights, _mm256_setr_epi32(i, i, i, i, j, j, j, j));
}

// The two pixels in the 16-bit lanes of one register.
__attribute__((target("avx2"))) inline __m128i BilinearTwo(const Texels& a, const Texels& b) {
    const __m256i weights = _mm256_castsi128_si256(
        _mm_setr_epi32(static_cast<int>(a.wx), static_cast<int>(b.wx), static_cast<int>(a.wy),
                       static_cast<int>(b.wy)));
    const __m256i v = MixTwo(_mm256_set_m128i(b.rows, a.rows), Spread<0, 1>(weights),
                             Spread<2, 3>(weights));
    return _mm_packs_epi32(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1));
}

// The texels of four pixels in a row, and their weights: the first two's across, then down,
// then the last two's likewise.
struct FourTexels {
    __m128i a, b, c, d;
    __m256i weights;
};

// Four pixels in the 16-bit lanes of one register, in their order.
__attribute__((target("avx2"))) inline __m256i BilinearFour(const FourTexels& t) {
    const __m256i ab = MixTwo(_mm256_set_m128i(t.b, t.a), Spread<0, 1>(t.weights),
                              Spread<2, 3>(t.weights));
    const __m256i cd = MixTwo(_mm256_set_m128i(t.d, t.c), Spread<4, 5>(t.weights),
                              Spread<6, 7>(t.weights));
    // Packing gives a, c, b, d.
    return _mm256_permute4x64_epi64(_mm256_packs_epi32(ab, cd), _MM_SHUFFLE(3, 1, 2, 0));
}

// Blend for two neighbouring pixels, as Blend does for one.
inline void BlendTwo(std::uint32_t* d, __m128i s) {
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xff), 0xff);
    // Both opaque, as inside most sprites: the blend would give the source.
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(alpha, _mm_set1_epi16(255))) == 0xffff) {
        _mm_storel_epi64(reinterpret_cast<__m128i*>(d), _mm_packus_epi16(s, s));
        return;
    }
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
    const __m128i src = _mm_insert_epi16(_mm_insert_epi16(s, 255, 3), 255, 7);
    const __m128i dst = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(d)),
                                          _mm_setzero_si128());
    const __m128i sum = _mm_add_epi16(
        _mm_add_epi16(_mm_mullo_epi16(src, alpha), _mm_mullo_epi16(dst, keep)),
        _mm_set1_epi16(127));
    const __m128i out = Div255(sum);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(d), _mm_packus_epi16(out, out));
}

// Blend for four neighbouring pixels, as Blend does for one.
__attribute__((target("avx2"))) inline void BlendFour(std::uint32_t* d, __m256i s) {
    const __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, 0xff), 0xff);
    const __m256i full = _mm256_set1_epi16(255);
    auto* out = reinterpret_cast<__m128i*>(d);
    // All opaque, as inside most sprites: the blend would give the source.
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi16(alpha, full)) == -1) {
        const __m256i bytes = _mm256_packus_epi16(s, s);
        _mm_storeu_si128(out, _mm256_castsi256_si128(_mm256_permute4x64_epi64(bytes, _MM_SHUFFLE(3, 1, 2, 0))));
        return;
    }
    const __m256i keep = _mm256_sub_epi16(full, alpha);
    // 255 in the source's alpha lanes makes them a + dstA * keep / 255.
    const __m256i src = _mm256_blend_epi16(s, full, 0x88);
    const __m256i dst = _mm256_cvtepu8_epi16(_mm_loadu_si128(out));
    const __m256i sum = _mm256_add_epi16(
        _mm256_add_epi16(_mm256_mullo_epi16(src, alpha), _mm256_mullo_epi16(dst, keep)),
        _mm256_set1_epi16(127));
    const __m256i div = _mm256_srli_epi16(
        _mm256_mulhi_epu16(sum, _mm256_set1_epi16(static_cast<short>(0x8081))), 7);
    const __m256i bytes = _mm256_packus_epi16(div, div);
    _mm_storeu_si128(out, _mm256_castsi256_si128(_mm256_permute4x64_epi64(bytes, _MM_SHUFFLE(3, 1, 2, 0))));
}

// The positions along a run, one step per pixel, and how each is read: Inside where every
// position lies inside the texture by half a texel or more, Clamped and Wrapped elsewhere.
// Four() gives the next four pixels at once.
template <class Walk>
__attribute__((target("avx2"))) inline FourTexels FourOf(Walk& walk) {
    const Texels a = walk.Next(), b = walk.Next(), c = walk.Next(), d = walk.Next();
    auto w = [](std::uint32_t v) { return static_cast<int>(v); };
    return {a.rows, b.rows, c.rows, d.rows,
            _mm256_setr_epi32(w(a.wx), w(b.wx), w(a.wy), w(b.wy), w(c.wx), w(d.wx), w(c.wy),
                              w(d.wy))};
}

class Inside {
public:
    __attribute__((target("avx2"))) Inside(const Sampler& s, std::int64_t fx, std::int64_t fy,
                                           std::int64_t dx, std::int64_t dy)
        : s_(&s), fx_(fx), fy_(fy), dx_(dx), dy_(dy) {
        // The weights come from the positions' low halves, which step as the positions do
        // (wrapping alike), so four pixels' worth is stepped in one register.
        auto low = [](std::int64_t v) { return static_cast<int>(static_cast<std::uint32_t>(v)); };
        const std::int64_t x = fx - kHalf, y = fy - kHalf;
        fractions_ = _mm256_setr_epi32(low(x), low(x + dx), low(y), low(y + dy), low(x + 2 * dx),
                                       low(x + 3 * dx), low(y + 2 * dy), low(y + 3 * dy));
        step_ = _mm256_setr_epi32(low(4 * dx), low(4 * dx), low(4 * dy), low(4 * dy),
                                  low(4 * dx), low(4 * dx), low(4 * dy), low(4 * dy));
    }
    Texels Next() {
        const Texels t = GatherInside(*s_, fx_, fy_);
        fx_ += dx_, fy_ += dy_;
        return t;
    }
    // Only before any Next().
    __attribute__((target("avx2"))) FourTexels Four() {
        FourTexels t{Rows(), Rows(), Rows(), Rows(),
                     _mm256_srli_epi32(fractions_, kFracBits - kWeightBits)};
        fractions_ = _mm256_add_epi32(fractions_, step_);
        return t;
    }

private:
    __m128i Rows() {
        const __m128i rows = GatherInside(*s_, fx_, fy_).rows;
        fx_ += dx_, fy_ += dy_;
        return rows;
    }

    const Sampler* s_;
    std::int64_t fx_, fy_, dx_, dy_;
    __m256i fractions_, step_;
};

struct Clamped {
    const Sampler* s;
    std::int64_t fx, fy, dx, dy;
    Texels Next() {
        const Texels t =
            Gather<false>(*s, Fold<false>(fx, s->w32), Fold<false>(fy, s->h32));
        fx += dx, fy += dy;
        return t;
    }
    __attribute__((target("avx2"))) FourTexels Four() { return FourOf(*this); }
};

struct Wrapped {
    const Sampler* s;
    std::int64_t fx, fy, dx, dy;
    Texels Next() {
        const Texels t = Gather<true>(*s, fx, fy);
        fx = StepWrapped(fx, dx, s->w32), fy = StepWrapped(fy, dy, s->h32);
        return t;
    }
    __attribute__((target("avx2"))) FourTexels Four() { return FourOf(*this); }
};

// Fills the run two pixels at a time along the walk.
template <bool kTinted, class Walk>
__attribute__((target("avx2"))) void PairsOfPixels(std::uint32_t* dst, int count,
                                                    std::uint32_t tint, Walk&& walk) {
    const __m128i tintLanes = _mm_unpacklo_epi64(Expand(tint), Expand(tint));
    const __m256i tintWide = _mm256_broadcastsi128_si256(tintLanes);
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        __m256i four = BilinearFour(walk.Four());
        if constexpr (kTinted) {
            four = _mm256_srli_epi16(
                _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(four, tintWide),
                                                    _mm256_set1_epi16(127)),
                                   _mm256_set1_epi16(static_cast<short>(0x8081))),
                7);
        }
        BlendFour(dst + i, four);
    }
    for (; i + 2 <= count; i += 2) {
        const Texels a = walk.Next();
        const Texels b = walk.Next();
        __m128i two = BilinearTwo(a, b);
        if constexpr (kTinted) two = Tinted(two, tintLanes);
        BlendTwo(dst + i, two);
    }
    if (i < count) {
        const Texels a = walk.Next();
        __m128i one = BilinearTwo(a, a);
        if constexpr (kTinted) one = Tinted(one, tintLanes);
        Blend(dst[i], one);
    }
}

template <bool kRepeat, bool kTinted>
__attribute__((target("avx2"))) void BilinearRunAvx2(const Run& r, const Sampler& s,
                                                      std::uint32_t tint) {
    if constexpr (kRepeat) {
        PairsOfPixels<kTinted>(r.dst, r.count, tint,
                               Wrapped{&s, Fold<true>(r.fx, s.w32), Fold<true>(r.fy, s.h32),
                                       r.dx % s.w32, r.dy % s.h32});
    } else {
        // Most of a run lies inside the texture, where no texel read needs a clamp; only its
        // ends, near the texture's edges, do.
        int lo = 0, hi = 0;
        InsidePart(s, r, lo, hi);
        // Each part starts from its first pixel's exact position, as stepping would reach it.
        auto x = [&r](int i) { return r.fx + r.dx * i; };
        auto y = [&r](int i) { return r.fy + r.dy * i; };
        PairsOfPixels<kTinted>(r.dst, lo, tint, Clamped{&s, r.fx, r.fy, r.dx, r.dy});
        PairsOfPixels<kTinted>(r.dst + lo, hi - lo, tint, Inside(s, x(lo), y(lo), r.dx, r.dy));
        PairsOfPixels<kTinted>(r.dst + hi, r.count - hi, tint,
                               Clamped{&s, x(hi), y(hi), r.dx, r.dy});
    }
}

bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

using RunFn = void (*)(const Run&, const Sampler&, std::uint32_t);

RunFn PickRun(bool bilinear, bool repeat, bool tinted) {
    static constexpr RunFn kRuns[8] = {
        TexturedRun<false, false, false>, TexturedRun<false, false, true>,
        TexturedRun<false, true, false>,  TexturedRun<false, true, true>,
        TexturedRun<true, false, false>,  TexturedRun<true, false, true>,
        TexturedRun<true, true, false>,   TexturedRun<true, true, true>};
    static constexpr RunFn kWide[4] = {BilinearRunAvx2<false, false>, BilinearRunAvx2<false, true>,
                                        BilinearRunAvx2<true, false>, BilinearRunAvx2<true, true>};
    if (bilinear && HasAvx2()) return kWide[(repeat ? 2 : 0) + (tinted ? 1 : 0)];
    return kRuns[(bilinear ? 4 : 0) + (repeat ? 2 : 0) + (tinted ? 1 : 0)];
}

void PlainRun(std::uint32_t* dst, int count, std::uint32_t colour) {
    if ((colour >> 24) == 255) {
        std::fill_n(dst, count, colour);
        return;
    }
    for (int i = 0; i < count; ++i) Blend(dst[i], colour);
}

// Fills the polygon's rows [y0, y1) within columns [x0, x1).
class PolygonFill {
public:
    PolygonFill(const PixelTarget& target, const TexelGrid* grid, std::uint32_t tint)
        : target_(target), tint_(tint) {
        if (!grid) return;
        textured_ = true;
        sampler_.texels = grid->texels;
        sampler_.w = grid->width;
        sampler_.h = grid->height;
        sampler_.stride = grid->rowStride;
        sampler_.w32 = std::int64_t{grid->width} << kFracBits;
        sampler_.h32 = std::int64_t{grid->height} << kFracBits;
        sampler_.bilinear = grid->bilinear;
        sampler_.repeat = grid->repeat;
        run_ = PickRun(grid->bilinear, grid->repeat, tint != 0xffffffffu);
    }

    void Draw(const Polygon& poly, int x0, int y0, int x1, int y1) const {
        for (int y = y0; y < y1; ++y) {
            const double py = y + 0.5;
            int lo = 0, hi = 0;
            if (!RowRun(poly, py, x0, x1, lo, hi)) continue;
            DrawRow(poly, y, lo, hi);
        }
    }

    void DrawRow(const Polygon& poly, int y, int lo, int hi) const {
        auto* row = reinterpret_cast<std::uint32_t*>(
            target_.pixels + static_cast<std::ptrdiff_t>(y) * target_.pitchBytes);
        if (!textured_) return PlainRun(row + lo, hi - lo, tint_);
        const double py = y + 0.5, px = lo + 0.5;
        const double u = poly.u0 + poly.ux * px + poly.uy * py;
        const double v = poly.v0 + poly.vx * px + poly.vy * py;
        const double uEnd = u + poly.ux * (hi - lo), vEnd = v + poly.vx * (hi - lo);
        const double w = sampler_.w, h = sampler_.h;
        double sx = u * w, sy = v * h, ex = uEnd * w, ey = vEnd * h;
        if (sampler_.repeat) {
            // Start inside the texture, as each pixel's position is folded into it anyway.
            const double fu = std::floor(u), fv = std::floor(v);
            sx = (u - fu) * w, sy = (v - fv) * h;
            ex = sx + (uEnd - u) * w, ey = sy + (vEnd - v) * h;
        }
        const bool fixedOk = std::fabs(sx) < kFixedLimit && std::fabs(sy) < kFixedLimit &&
                             std::fabs(ex) < kFixedLimit && std::fabs(ey) < kFixedLimit;
        if (!fixedOk) return SlowRow(poly, row, y, lo, hi);
        const Run r{row + lo, hi - lo, ToFixed(sx), ToFixed(sy), ToFixed(poly.ux * w),
                    ToFixed(poly.vx * h)};
        run_(r, sampler_, tint_);
    }

private:
    static std::int64_t ToFixed(double v) { return static_cast<std::int64_t>(std::llround(v * kOne)); }

    // Far out or not finite: each pixel's position in doubles.
    void SlowRow(const Polygon& poly, std::uint32_t* row, int y, int lo, int hi) const {
        const double py = y + 0.5;
        for (int x = lo; x < hi; ++x) {
            const double px = x + 0.5;
            double u = poly.u0 + poly.ux * px + poly.uy * py;
            double v = poly.v0 + poly.vx * px + poly.vy * py;
            if (!std::isfinite(u) || !std::isfinite(v)) continue;
            if (sampler_.repeat) {
                u -= std::floor(u);
                v -= std::floor(v);
            } else {
                u = std::clamp(u, 0.0, 1.0);
                v = std::clamp(v, 0.0, 1.0);
            }
            const Run r{row + x, 1, ToFixed(u * sampler_.w), ToFixed(v * sampler_.h), 0, 0};
            run_(r, sampler_, tint_);
        }
    }

    const PixelTarget& target_;
    std::uint32_t tint_;
    bool textured_ = false;
    Sampler sampler_;
    RunFn run_ = nullptr;
};

struct Corner {
    double x, y, u, v;
};

// The affine texture map of the triangle (a, b, c), whose doubled area is given.
void MapOf(const Corner& a, const Corner& b, const Corner& c, double area, Polygon& poly) {
    // u(p) = (Edge(b,c,p) a.u + Edge(c,a,p) b.u + Edge(a,b,p) c.u) / area, expanded.
    auto coefficients = [&](double ka, double kb, double kc, double& k0, double& kx,
                            double& ky) {
        kx = (-(c.y - b.y) * ka - (a.y - c.y) * kb - (b.y - a.y) * kc) / area;
        ky = ((c.x - b.x) * ka + (a.x - c.x) * kb + (b.x - a.x) * kc) / area;
        // The constant term from the value at a: u(a) = a.u.
        k0 = ka - kx * a.x - ky * a.y;
    };
    coefficients(a.u, b.u, c.u, poly.u0, poly.ux, poly.uy);
    coefficients(a.v, b.v, c.v, poly.v0, poly.vx, poly.vy);
}

void AddEdge(Polygon& poly, const Corner& from, const Corner& to) {
    const Point p{from.x, from.y}, q{to.x, to.y};
    poly.edges[poly.count++] = {p, q, TopLeft(p, q)};
}

struct Bounds {
    int x0, y0, x1, y1;
};

// The rows and columns the corners span, cut to the box in doubles before they become
// integers.
Bounds BoundsOf(const Corner* k, int n, const PixelBox& box) {
    double xl = k[0].x, xh = k[0].x, yl = k[0].y, yh = k[0].y;
    for (int i = 1; i < n; ++i) {
        xl = std::min(xl, k[i].x), xh = std::max(xh, k[i].x);
        yl = std::min(yl, k[i].y), yh = std::max(yh, k[i].y);
    }
    auto cut = [](double v, int min, int max) {
        return static_cast<int>(std::clamp(v, double(min), double(max)));
    };
    return {cut(std::floor(xl), box.x0, box.x1), cut(std::floor(yl), box.y0, box.y1),
            cut(std::ceil(xh), box.x0, box.x1), cut(std::ceil(yh), box.y0, box.y1)};
}

// Fills the triangle; one without area draws nothing.
void FillTriangleOf(const PolygonFill& fill, const PixelBox& box, Corner a, Corner b, Corner c) {
    double area = Edge(a, b, c.x, c.y);
    if (!(std::fabs(area) > 1e-9) || !std::isfinite(area)) return;  // no area to fill
    if (area < 0.0) {
        std::swap(b, c);
        area = -area;
    }
    Polygon poly;
    AddEdge(poly, b, c);
    AddEdge(poly, c, a);
    AddEdge(poly, a, b);
    MapOf(a, b, c, area, poly);
    const Corner k[3] = {a, b, c};
    const Bounds r = BoundsOf(k, 3, box);
    fill.Draw(poly, r.x0, r.y0, r.x1, r.y1);
}

// A parallelogram whose texture map is one affine map: drawn as one polygon, each row one
// run, covering what its two triangles would.
bool FillParallelogram(const PolygonFill& fill, const PixelBox& box, const Corner* k) {
    constexpr double kSlack = 1e-3;
    if (std::fabs(k[0].x + k[2].x - k[1].x - k[3].x) > kSlack ||
        std::fabs(k[0].y + k[2].y - k[1].y - k[3].y) > kSlack)
        return false;
    double area = Edge(k[0], k[1], k[2].x, k[2].y);
    const double other = Edge(k[0], k[2], k[3].x, k[3].y);
    // Both halves must have area, wound the same way.
    if (!(std::fabs(area) > 1e-9) || !(std::fabs(other) > 1e-9) || !std::isfinite(area) ||
        (area > 0) != (other > 0))
        return false;
    Corner a = k[0], b = k[1], c = k[2];
    Polygon poly;
    if (area > 0) {
        AddEdge(poly, k[0], k[1]);
        AddEdge(poly, k[1], k[2]);
        AddEdge(poly, k[2], k[3]);
        AddEdge(poly, k[3], k[0]);
    } else {
        AddEdge(poly, k[0], k[3]);
        AddEdge(poly, k[3], k[2]);
        AddEdge(poly, k[2], k[1]);
        AddEdge(poly, k[1], k[0]);
        std::swap(b, c);
        area = -area;
    }
    MapOf(a, b, c, area, poly);
    const Bounds r = BoundsOf(k, 4, box);
    fill.Draw(poly, r.x0, r.y0, r.x1, r.y1);
    return true;
}

PixelBox Cut(const PixelTarget& target, const PixelBox& clip) {
    return {std::max(clip.x0, 0), std::max(clip.y0, 0), std::min(clip.x1, target.width),
            std::min(clip.y1, target.height)};
}

bool Usable(const PixelTarget& target, const TexelGrid* grid) {
    if (!target.pixels) return false;
    return !grid || (grid->texels && grid->width > 0 && grid->height > 0);
}

}  // namespace

bool QuadRasterizer::Finite(const std::array<Vector2, 4>& corners) {
    return std::all_of(corners.begin(), corners.end(),
                       [](const Vector2& p) { return std::isfinite(p.x) && std::isfinite(p.y); });
}

void QuadRasterizer::Fill(const PixelTarget& target, const PixelBox& clip,
                          const std::array<Vector2, 4>& corners, const std::array<Vector2, 4>& uv,
                          const TexelGrid* grid, Color32 tint) {
    if (!Usable(target, grid) || !Finite(corners)) return;
    const PixelBox box = Cut(target, clip);
    if (box.x0 >= box.x1 || box.y0 >= box.y1) return;
    Corner k[4];
    for (size_t i = 0; i < 4; ++i) k[i] = {corners[i].x, corners[i].y, uv[i].x, uv[i].y};
    const PolygonFill fill(target, grid, PixelFormat::Pack(tint, target.order));
    if (FillParallelogram(fill, box, k)) return;
    FillTriangleOf(fill, box, k[0], k[1], k[2]);
    FillTriangleOf(fill, box, k[0], k[2], k[3]);
}

void QuadRasterizer::FillUpright(const PixelTarget& target, const PixelBox& clip,
                                 const std::array<Vector2, 4>& corners,
                                 const std::array<Vector2, 4>& uv, const TexelGrid* grid,
                                 Color32 tint) {
    if (!Usable(target, grid) || !Finite(corners)) return;
    const PixelBox box = Cut(target, clip);
    if (box.x0 >= box.x1 || box.y0 >= box.y1) return;
    Corner a{corners[0].x, corners[0].y, uv[0].x, uv[0].y};
    Corner b{corners[1].x, corners[1].y, uv[1].x, uv[1].y};
    Corner c{corners[2].x, corners[2].y, uv[2].x, uv[2].y};
    double area = Edge(a, b, c.x, c.y);
    if (!(std::fabs(area) > 1e-9) || !std::isfinite(area)) return;
    if (area < 0.0) {
        std::swap(b, c);
        area = -area;
    }
    Polygon poly;
    MapOf(a, b, c, area, poly);
    // Centres on the left and top edges are inside, on the right and bottom ones outside.
    auto first = [](double edge, int min, int max) {
        return static_cast<int>(std::clamp(std::ceil(edge - 0.5), double(min), double(max)));
    };
    const double left = std::min(corners[0].x, corners[2].x);
    const double right = std::max(corners[0].x, corners[2].x);
    const double top = std::min(corners[0].y, corners[2].y);
    const double bottom = std::max(corners[0].y, corners[2].y);
    const int x0 = first(left, box.x0, box.x1), x1 = first(right, box.x0, box.x1);
    const int y0 = first(top, box.y0, box.y1), y1 = first(bottom, box.y0, box.y1);
    const PolygonFill fill(target, grid, PixelFormat::Pack(tint, target.order));
    for (int y = y0; y < y1; ++y)
        if (x0 < x1) fill.DrawRow(poly, y, x0, x1);
}

}  // namespace engine
