#include "engine/render/Blitter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

#include <emmintrin.h>
#include <immintrin.h>

#include "engine/render/PixelFormat.h"

namespace engine {

namespace {

constexpr std::uint32_t kNoTint = 0xffffffffu;

// x / 255, exact for 0 <= x <= 65535, without a division.
inline std::uint32_t Div255(std::uint32_t x) {
    return (x * 32897u) >> 23;
}

inline std::uint32_t Byte(std::uint32_t p, int shift) {
    return p >> shift & 0xffu;
}

inline std::uint32_t* RowOf(const PixelTarget& t, int y) {
    return reinterpret_cast<std::uint32_t*>(t.pixels + static_cast<std::ptrdiff_t>(y) * t.pitchBytes);
}

inline const std::uint32_t* RowOf(const BlitImage& image, int y) {
    return image.pixels + static_cast<std::ptrdiff_t>(y) * image.stride;
}

// The per-pixel rules of SDL's blitters, each exactly as rounded there.
struct CopyRule {
    std::uint32_t operator()(std::uint32_t s, std::uint32_t) const { return s; }
};

// Opaque pixels under a colour tint.
struct ModulateRule {
    std::uint32_t m0, m1, m2;
    std::uint32_t operator()(std::uint32_t s, std::uint32_t) const {
        return Div255(Byte(s, 0) * m0) | Div255(Byte(s, 8) * m1) << 8 |
               Div255(Byte(s, 16) * m2) << 16 | (s & 0xff000000u);
    }
};

// Per-pixel alpha between images of one format, untinted.
struct AlphaRule {
    std::uint32_t operator()(std::uint32_t s, std::uint32_t d) const {
        const std::uint32_t a = s >> 24;
        if (a == 0) return d;
        if (a == 255) return s;
        const std::uint32_t k = 255 - a;
        auto mix = [&](int shift) { return (Byte(s, shift) * a >> 8) + (Byte(d, shift) * k >> 8); };
        return mix(0) | mix(8) << 8 | mix(16) << 16 | ((a * 255 >> 8) + (Byte(d, 24) * k >> 8)) << 24;
    }
};

// Per-pixel alpha from an image of another format, untinted. The red and blue channels are
// mixed side by side in one word, red in the low half, as SDL does; a BGRA frame is turned
// for it.
struct ForeignAlphaRule {
    bool bgra;
    static std::uint32_t Mix(std::uint32_t s, std::uint32_t d) {
        const std::uint32_t alpha = s >> 24;
        std::uint32_t s1 = s & 0xff00ffu, d1 = d & 0xff00ffu;
        d1 = (d1 + ((s1 - d1) * alpha >> 8)) & 0xff00ffu;
        const std::uint32_t sg = s & 0xff00u, dg0 = d & 0xff00u;
        const std::uint32_t dg = (dg0 + ((sg - dg0) * alpha >> 8)) & 0xff00u;
        const std::uint32_t da = alpha + ((d >> 24) * (alpha ^ 0xffu) >> 8);
        return d1 | dg | da << 24;
    }
    std::uint32_t operator()(std::uint32_t s, std::uint32_t d) const {
        const std::uint32_t a = s >> 24;
        if (a == 0) return d;
        if (a == 255) return s;
        if (!bgra) return Mix(s, d);
        return PixelFormat::SwapRB(Mix(PixelFormat::SwapRB(s), PixelFormat::SwapRB(d)));
    }
};

// SDL's general blitter: colour and alpha tint, then the alpha blend, each step truncated.
struct TintedAlphaRule {
    std::uint32_t m0, m1, m2, ma;
    std::uint32_t operator()(std::uint32_t s, std::uint32_t d) const {
        const std::uint32_t sa = Div255((s >> 24) * ma);
        std::uint32_t c0 = Div255(Byte(s, 0) * m0), c1 = Div255(Byte(s, 8) * m1),
                      c2 = Div255(Byte(s, 16) * m2);
        if (sa < 255) {
            c0 = Div255(c0 * sa);
            c1 = Div255(c1 * sa);
            c2 = Div255(c2 * sa);
        }
        const std::uint32_t k = 255 - sa;
        return (c0 + Div255(k * Byte(d, 0))) | (c1 + Div255(k * Byte(d, 8))) << 8 |
               (c2 + Div255(k * Byte(d, 16))) << 16 | (sa + Div255(k * Byte(d, 24))) << 24;
    }
};

// Four pixels at a time, each rule's rounding kept: products of two bytes fit 16-bit lanes.
inline __m128i Div255x8(__m128i x) {
    return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(static_cast<short>(0x8081))), 7);
}

// Each pixel's alpha in all four of its 16-bit lanes.
inline __m128i SpreadAlpha(__m128i lanes) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(lanes, 0xff), 0xff);
}

// 255 in each pixel's alpha lane, 0 elsewhere.
inline __m128i AlphaLanes() {
    return _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
}

inline __m128i WithAlphaLane255(__m128i lanes) {
    const __m128i mask = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    return _mm_or_si128(_mm_andnot_si128(mask, lanes), AlphaLanes());
}

// SDL's untinted blend between images of one format, on two pixels in 16-bit lanes.
inline __m128i AlphaMix(__m128i s, __m128i d) {
    const __m128i a = SpreadAlpha(s);
    const __m128i k = _mm_sub_epi16(_mm_set1_epi16(255), a);
    const __m128i fromSrc = _mm_srli_epi16(_mm_mullo_epi16(s, WithAlphaLane255(a)), 8);
    const __m128i fromDst = _mm_srli_epi16(_mm_mullo_epi16(d, k), 8);
    return _mm_add_epi16(fromSrc, fromDst);
}

// SDL's general blitter on two pixels: tint, premultiply, then the blend, each truncated.
inline __m128i TintedMix(__m128i s, __m128i d, __m128i tint) {
    const __m128i tinted = Div255x8(_mm_mullo_epi16(s, tint));
    const __m128i a = SpreadAlpha(tinted);
    const __m128i pre = Div255x8(_mm_mullo_epi16(tinted, WithAlphaLane255(a)));
    const __m128i k = _mm_sub_epi16(_mm_set1_epi16(255), a);
    return _mm_add_epi16(pre, Div255x8(_mm_mullo_epi16(d, k)));
}

inline __m128i Modulated(__m128i s, __m128i tint) {
    return Div255x8(_mm_mullo_epi16(s, WithAlphaLane255(tint)));
}

template <class Mix>
void RunRowWide(const std::uint32_t* src, std::uint32_t* dst, int n, Mix mix, bool keepEnds) {
    const __m128i zero = _mm_setzero_si128();
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        __m128i out = _mm_packus_epi16(mix(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                                       mix(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
        if (keepEnds) {
            // Alpha 0 leaves the pixel, alpha 255 copies it, as SDL's fast blender does.
            const __m128i a = _mm_srli_epi32(s, 24);
            const __m128i none = _mm_cmpeq_epi32(a, zero);
            const __m128i full = _mm_cmpeq_epi32(a, _mm_set1_epi32(255));
            out = _mm_or_si128(_mm_andnot_si128(_mm_or_si128(none, full), out),
                               _mm_or_si128(_mm_and_si128(full, s), _mm_and_si128(none, d)));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), out);
    }
    for (; i < n; ++i) {
        const __m128i s = _mm_cvtsi32_si128(static_cast<int>(src[i]));
        const __m128i d = _mm_cvtsi32_si128(static_cast<int>(dst[i]));
        const std::uint32_t a = src[i] >> 24;
        if (keepEnds && a == 0) continue;
        if (keepEnds && a == 255) {
            dst[i] = src[i];
            continue;
        }
        const __m128i out = mix(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        dst[i] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(out, out)));
    }
}

inline __m128i TintLanes(std::uint32_t m0, std::uint32_t m1, std::uint32_t m2, std::uint32_t ma) {
    const auto c = [](std::uint32_t v) { return static_cast<short>(v); };
    return _mm_set_epi16(c(ma), c(m2), c(m1), c(m0), c(ma), c(m2), c(m1), c(m0));
}

// SDL's untinted blend between images of one format, eight pixels at a time where the
// processor has AVX2; the arithmetic is the same, lane for lane.
__attribute__((target("avx2"))) inline __m256i AlphaMixAvx2(__m256i s, __m256i d) {
    const __m256i full = _mm256_set1_epi16(255);
    const __m256i alphaMask = _mm256_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0);
    const __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, 0xff), 0xff);
    const __m256i k = _mm256_sub_epi16(full, a);
    const __m256i ms = _mm256_or_si256(_mm256_andnot_si256(alphaMask, a),
                                       _mm256_and_si256(alphaMask, full));
    return _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(s, ms), 8),
                            _mm256_srli_epi16(_mm256_mullo_epi16(d, k), 8));
}

__attribute__((target("avx2"))) void AlphaRowAvx2(const std::uint32_t* src, std::uint32_t* dst,
                                                   int n) {
    const __m256i zero = _mm256_setzero_si256();
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
        __m256i out = _mm256_packus_epi16(
            AlphaMixAvx2(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero)),
            AlphaMixAvx2(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero)));
        const __m256i a = _mm256_srli_epi32(s, 24);
        const __m256i none = _mm256_cmpeq_epi32(a, zero);
        const __m256i opaque = _mm256_cmpeq_epi32(a, _mm256_set1_epi32(255));
        out = _mm256_or_si256(_mm256_andnot_si256(_mm256_or_si256(none, opaque), out),
                              _mm256_or_si256(_mm256_and_si256(opaque, s), _mm256_and_si256(none, d)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), out);
    }
    if (i < n) RunRowWide(src + i, dst + i, n - i, [](__m128i s, __m128i d) { return AlphaMix(s, d); }, true);
}

bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

template <class Rule>
void RunRow(const std::uint32_t* src, std::uint32_t* dst, int n, const Rule& rule) {
    if constexpr (std::is_same_v<Rule, CopyRule>) {
        std::memcpy(dst, src, static_cast<size_t>(n) * sizeof(std::uint32_t));
    } else if constexpr (std::is_same_v<Rule, AlphaRule>) {
        if (HasAvx2()) return AlphaRowAvx2(src, dst, n);
        RunRowWide(src, dst, n, [](__m128i s, __m128i d) { return AlphaMix(s, d); }, true);
    } else if constexpr (std::is_same_v<Rule, TintedAlphaRule>) {
        const __m128i tint = TintLanes(rule.m0, rule.m1, rule.m2, rule.ma);
        RunRowWide(src, dst, n, [tint](__m128i s, __m128i d) { return TintedMix(s, d, tint); },
                   false);
    } else if constexpr (std::is_same_v<Rule, ModulateRule>) {
        const __m128i tint = TintLanes(rule.m0, rule.m1, rule.m2, 255);
        RunRowWide(src, dst, n, [tint](__m128i s, __m128i) { return Modulated(s, tint); }, false);
    } else {
        for (int i = 0; i < n; ++i) dst[i] = rule(src[i], dst[i]);
    }
}

// Which rule SDL would take for this image and tint: untinted copies keep the fast blenders,
// tinted ones the general blitter. Scaled nearest copies always take the general blitter.
enum class RuleKind { Copy, Modulate, Alpha, ForeignAlpha, TintedAlpha };

RuleKind KindOf(const BlitImage& image, std::uint32_t tint, bool general) {
    const bool tinted = tint != kNoTint;
    const bool alphaTinted = (tint >> 24) != 255;
    if (image.opaque && !alphaTinted) return tinted ? RuleKind::Modulate : RuleKind::Copy;
    if (!tinted && !general) return image.foreign ? RuleKind::ForeignAlpha : RuleKind::Alpha;
    return RuleKind::TintedAlpha;
}

// Calls f with the rule object for the kind.
template <class F>
void WithRule(RuleKind kind, std::uint32_t tint, bool bgra, F&& f) {
    const std::uint32_t m0 = Byte(tint, 0), m1 = Byte(tint, 8), m2 = Byte(tint, 16),
                        ma = Byte(tint, 24);
    switch (kind) {
        case RuleKind::Copy:
            return f(CopyRule{});
        case RuleKind::Modulate:
            return f(ModulateRule{m0, m1, m2});
        case RuleKind::Alpha:
            return f(AlphaRule{});
        case RuleKind::ForeignAlpha:
            return f(ForeignAlphaRule{bgra});
        case RuleKind::TintedAlpha:
            return f(TintedAlphaRule{m0, m1, m2, ma});
    }
}

IntRect Intersect(IntRect r, const PixelBox& box) {
    const int x0 = std::max(r.x, box.x0), y0 = std::max(r.y, box.y0);
    const int x1 = std::min(r.x + r.w, box.x1), y1 = std::min(r.y + r.h, box.y1);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// SDL's linear stretch works in 16.16 fixed point with 7-bit weights.
constexpr int kPrecision = 7;
constexpr int kFracOne = 1 << kPrecision;

struct Scaler {
    std::int64_t start = 0;
    std::int64_t step = 0;
    int srcCount = 0;
    int dstCount = 0;

    Scaler(int src, int dst) : srcCount(src), dstCount(dst) {
        step = (static_cast<std::int64_t>(src) << 16) / dst;
        // The first destination centre, rounded as SDL rounds it, less half a source pixel.
        start = ((step * 32768 + 0x8000) >> 16) - 32768;
    }
    // The source index and the weight of the next one for destination i, padded at the ends
    // to the edge pixels as SDL pads them.
    void At(std::int64_t i, int& index, int& frac) const {
        const std::int64_t fp = start + i * step;
        if (fp < 0) {
            index = 0;
            frac = 0;
            return;
        }
        index = static_cast<int>(fp >> 16);
        if (index > srcCount - 2) {
            index = srcCount - 2;
            frac = kFracOne;
            return;
        }
        frac = static_cast<int>((fp >> (16 - kPrecision)) & (kFracOne - 1));
    }
};

// The bilinear mix of a pixel pair from each of two rows with 7-bit weights, summed in full
// and rounded down once, as SDL's SSE2 stretch does.
inline std::uint32_t Bilinear7(std::uint32_t p00, std::uint32_t p01, std::uint32_t p10,
                               std::uint32_t p11, int fx, __m128i rowWeights) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i top = _mm_unpacklo_epi8(
        _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(p00)), _mm_cvtsi32_si128(static_cast<int>(p01))), zero);
    const __m128i bottom = _mm_unpacklo_epi8(
        _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(p10)), _mm_cvtsi32_si128(static_cast<int>(p11))), zero);
    // rowWeights: the top weight in the low half of each 32-bit lane, the bottom in the high.
    const __m128i down = _mm_madd_epi16(_mm_unpacklo_epi16(top, bottom), rowWeights);
    const __m128i downHi = _mm_madd_epi16(_mm_unpackhi_epi16(top, bottom), rowWeights);
    // down: the left pixel's four channels; downHi: the right one's. Each fits 16 bits.
    const __m128i pairs = _mm_unpacklo_epi16(_mm_packs_epi32(down, down), _mm_packs_epi32(downHi, downHi));
    const __m128i across = _mm_madd_epi16(pairs, _mm_set1_epi32(fx << 16 | (kFracOne - fx)));
    const __m128i v = _mm_srli_epi32(across, 2 * kPrecision);
    const __m128i packed = _mm_packs_epi32(v, v);
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(packed, packed)));
}

// A window of the w x h linear stretch of the image's rectangle; columns holds the source
// column and weight of each window column, made here.
void StretchWindow(const BlitImage& image, IntRect from, int w, int h, IntRect window,
                   std::uint32_t* out, int outStride, std::vector<int>& columns) {
    const Scaler sx(from.w, w), sy(from.h, h);
    columns.resize(static_cast<size_t>(window.w) * 2);
    for (int x = 0; x < window.w; ++x) sx.At(window.x + x, columns[2 * x], columns[2 * x + 1]);
    for (int y = 0; y < window.h; ++y) {
        const std::int64_t row = window.y + y;
        const bool padded = sy.start + row * sy.step < 0 ||
                            ((sy.start + row * sy.step) >> 16) > from.h - 2;
        int iy = 0, fy = 0;
        sy.At(row, iy, fy);
        if (padded) {
            iy = sy.start + row * sy.step < 0 ? 0 : from.h - 1;
            fy = 0;
        }
        const std::uint32_t* r0 = RowOf(image, from.y + iy) + from.x;
        const std::uint32_t* r1 = padded ? r0 : r0 + image.stride;
        const __m128i rowWeights = _mm_set1_epi32(fy << 16 | (kFracOne - fy));
        std::uint32_t* dst = out + static_cast<std::ptrdiff_t>(y) * outStride;
        for (int x = 0; x < window.w; ++x) {
            const int ix = columns[2 * x], fx = columns[2 * x + 1];
            // A one-pixel-wide source pads with weight on its only pixel.
            const int left = std::max(ix, 0), right = std::min(ix + 1, from.w - 1);
            dst[x] = Bilinear7(r0[left], r0[right], r1[left], r1[right], fx, rowWeights);
        }
    }
}

}  // namespace

void Blitter::Fill(const PixelTarget& target, const PixelBox& clip, IntRect r,
                   std::uint32_t colour) {
    const std::uint32_t a = colour >> 24;
    if (a == 255) return Set(target, clip, r, colour);
    const IntRect cut = Intersect(r, clip);
    const std::uint32_t k = 255 - a;
    const std::uint32_t c0 = Div255(Byte(colour, 0) * a), c1 = Div255(Byte(colour, 8) * a),
                        c2 = Div255(Byte(colour, 16) * a);
    for (int y = cut.y; y < cut.y + cut.h; ++y) {
        std::uint32_t* row = RowOf(target, y) + cut.x;
        for (int x = 0; x < cut.w; ++x) {
            const std::uint32_t d = row[x];
            row[x] = (Div255(Byte(d, 0) * k) + c0) | (Div255(Byte(d, 8) * k) + c1) << 8 |
                     (Div255(Byte(d, 16) * k) + c2) << 16 | (Div255(Byte(d, 24) * k) + a) << 24;
        }
    }
}

void Blitter::Set(const PixelTarget& target, const PixelBox& clip, IntRect r,
                  std::uint32_t colour) {
    const IntRect cut = Intersect(r, clip);
    for (int y = cut.y; y < cut.y + cut.h; ++y) std::fill_n(RowOf(target, y) + cut.x, cut.w, colour);
}

void Blitter::Copy(const PixelTarget& target, const PixelBox& clip, const BlitImage& image,
                   IntRect from, IntRect to, bool linear, std::uint32_t tint) {
    if (!image.pixels) return;
    // A source reaching past the image is cut to it, the destination left as it is.
    from = Intersect(from, {0, 0, image.width, image.height});
    if (from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0) return;
    if (from.w == to.w && from.h == to.h) return CopyUnscaled(target, clip, image, from, to, tint);
    // Past the frame's edge SDL stretches the whole copy first and then cuts it, so that the
    // cut keeps the proportions; inside, it cuts the source to the clip.
    const bool beyond = to.x < 0 || to.y < 0 || to.x + to.w > target.width ||
                        to.y + to.h > target.height;
    if (beyond) return CopyScaledThroughGrid(target, clip, image, from, to, linear, tint);
    CopyScaledInside(target, clip, image, from, to, linear, tint);
}

void Blitter::CopyUnscaled(const PixelTarget& target, const PixelBox& clip,
                           const BlitImage& image, IntRect from, IntRect to,
                           std::uint32_t tint) {
    // The source cut to the image, then the destination to the clip, moving the other along.
    int sx = from.x, sy = from.y, w = from.w, h = from.h;
    if (sx < 0) {
        w += sx;
        to.x -= sx;
        sx = 0;
    }
    w = std::min(w, image.width - sx);
    if (sy < 0) {
        h += sy;
        to.y -= sy;
        sy = 0;
    }
    h = std::min(h, image.height - sy);
    if (const int dx = clip.x0 - to.x; dx > 0) {
        w -= dx;
        to.x += dx;
        sx += dx;
    }
    if (const int dx = to.x + w - clip.x1; dx > 0) w -= dx;
    if (const int dy = clip.y0 - to.y; dy > 0) {
        h -= dy;
        to.y += dy;
        sy += dy;
    }
    if (const int dy = to.y + h - clip.y1; dy > 0) h -= dy;
    if (w <= 0 || h <= 0) return;
    const bool bgra = target.order == PixelOrder::BGRA;
    WithRule(KindOf(image, tint, false), tint, bgra, [&](const auto& rule) {
        for (int y = 0; y < h; ++y)
            RunRow(RowOf(image, sy + y) + sx, RowOf(target, to.y + y) + to.x, w, rule);
    });
}

void Blitter::CopyScaledInside(const PixelTarget& target, const PixelBox& clip,
                               const BlitImage& image, IntRect from, IntRect to, bool linear,
                               std::uint32_t tint) {
    // The source cut to the image and the destination to the clip, in doubles, then rounded
    // to whole pixels on both sides: the scale of what remains may differ a little.
    const double scaleW = static_cast<double>(to.w) / from.w;
    const double scaleH = static_cast<double>(to.h) / from.h;
    double sx0 = from.x, sy0 = from.y, sx1 = from.x + from.w, sy1 = from.y + from.h;
    double dx0 = to.x, dy0 = to.y, dx1 = to.x + to.w, dy1 = to.y + to.h;
    if (sx0 < 0) {
        dx0 -= sx0 * scaleW;
        sx0 = 0;
    }
    if (sx1 > image.width) {
        dx1 -= (sx1 - image.width) * scaleW;
        sx1 = image.width;
    }
    if (sy0 < 0) {
        dy0 -= sy0 * scaleH;
        sy0 = 0;
    }
    if (sy1 > image.height) {
        dy1 -= (sy1 - image.height) * scaleH;
        sy1 = image.height;
    }
    if (dx0 < clip.x0) {
        sx0 += (clip.x0 - dx0) / scaleW;
        dx0 = clip.x0;
    }
    if (dx1 > clip.x1) {
        sx1 -= (dx1 - clip.x1) / scaleW;
        dx1 = clip.x1;
    }
    if (dy0 < clip.y0) {
        sy0 += (clip.y0 - dy0) / scaleH;
        dy0 = clip.y0;
    }
    if (dy1 > clip.y1) {
        sy1 -= (dy1 - clip.y1) / scaleH;
        dy1 = clip.y1;
    }
    IntRect src{static_cast<int>(std::round(sx0)), static_cast<int>(std::round(sy0)),
                static_cast<int>(std::round(sx1 - sx0)), static_cast<int>(std::round(sy1 - sy0))};
    // Rounding may reach one pixel past the image: that pixel is not read.
    src.w = std::min(src.w, image.width - src.x);
    src.h = std::min(src.h, image.height - src.y);
    IntRect dst{static_cast<int>(std::round(dx0)), static_cast<int>(std::round(dy0)),
                static_cast<int>(std::round(dx1 - dx0)), static_cast<int>(std::round(dy1 - dy0))};
    dst = Intersect(dst, clip);
    if (dst.w <= 0 || dst.h <= 0 || src.w <= 0 || src.h <= 0) return;
    const bool bgra = target.order == PixelOrder::BGRA;
    if (linear) {
        // Stretched on its own first, then blended as an unscaled copy.
        const BlitImage grid = Stretched(image, src, dst.w, dst.h, {0, 0, dst.w, dst.h});
        WithRule(KindOf(grid, tint, false), tint, bgra, [&](const auto& rule) {
            for (int y = 0; y < dst.h; ++y)
                RunRow(RowOf(grid, y), RowOf(target, dst.y + y) + dst.x, dst.w, rule);
        });
        return;
    }
    const std::uint32_t incX = static_cast<std::uint32_t>((static_cast<std::uint64_t>(src.w) << 16) / dst.w);
    const std::uint32_t incY = static_cast<std::uint32_t>((static_cast<std::uint64_t>(src.h) << 16) / dst.h);
    WithRule(KindOf(image, tint, true), tint, bgra, [&](const auto& rule) {
        std::uint32_t posY = incY / 2;
        for (int y = 0; y < dst.h; ++y, posY += incY) {
            const std::uint32_t* srcRow = RowOf(image, src.y + static_cast<int>(posY >> 16)) + src.x;
            std::uint32_t* row = RowOf(target, dst.y + y) + dst.x;
            std::uint32_t posX = incX / 2;
            for (int x = 0; x < dst.w; ++x, posX += incX) row[x] = rule(srcRow[posX >> 16], row[x]);
        }
    });
}

void Blitter::CopyScaledThroughGrid(const PixelTarget& target, const PixelBox& clip,
                                    const BlitImage& image, IntRect from, IntRect to,
                                    bool linear, std::uint32_t tint) {
    // Only the part of the stretched copy that lands inside the clip is made.
    const IntRect visible = Intersect(to, clip);
    if (visible.w <= 0 || visible.h <= 0) return;
    const IntRect window{visible.x - to.x, visible.y - to.y, visible.w, visible.h};
    BlitImage grid;
    if (linear) {
        grid = Stretched(image, from, to.w, to.h, window);
    } else {
        grid_.resize(static_cast<size_t>(window.w) * static_cast<size_t>(window.h));
        const std::uint64_t incX = (static_cast<std::uint64_t>(from.w) << 16) / to.w;
        const std::uint64_t incY = (static_cast<std::uint64_t>(from.h) << 16) / to.h;
        for (int y = 0; y < window.h; ++y) {
            const std::uint64_t posY = incY / 2 + static_cast<std::uint64_t>(window.y + y) * incY;
            const std::uint32_t* srcRow = RowOf(image, from.y + static_cast<int>(posY >> 16)) + from.x;
            std::uint32_t* out = grid_.data() + static_cast<size_t>(y) * window.w;
            std::uint64_t posX = incX / 2 + static_cast<std::uint64_t>(window.x) * incX;
            for (int x = 0; x < window.w; ++x, posX += incX) out[x] = srcRow[posX >> 16];
        }
        grid = {grid_.data(), window.w, window.h, window.w, image.opaque, image.foreign};
    }
    const bool bgra = target.order == PixelOrder::BGRA;
    WithRule(KindOf(grid, tint, false), tint, bgra, [&](const auto& rule) {
        for (int y = 0; y < visible.h; ++y)
            RunRow(RowOf(grid, y), RowOf(target, visible.y + y) + visible.x, visible.w, rule);
    });
}

size_t Blitter::StretchHash::operator()(const StretchKey& k) const {
    std::uint64_t h = k.id * 0x9E3779B97F4A7C15ull ^ k.version;
    for (int v : {k.fx, k.fy, k.fw, k.fh, k.w, k.h, k.wx, k.wy, k.ww, k.wh})
        h = (h ^ static_cast<std::uint32_t>(v)) * 0x100000001B3ull;
    return static_cast<size_t>(h);
}

BlitImage Blitter::Stretched(const BlitImage& image, IntRect from, int w, int h, IntRect window) {
    // Kept copies hold at most this many pixels in all (four frames of 1920 x 1080).
    constexpr size_t kKeepLimit = size_t{1920} * 1080 * 4;
    const size_t size = static_cast<size_t>(window.w) * static_cast<size_t>(window.h);
    auto view = [&](std::vector<std::uint32_t>& pixels) {
        return BlitImage{pixels.data(), window.w, window.h, window.w, image.opaque, image.foreign};
    };
    if (image.id == 0 || size > kKeepLimit) {
        grid_.resize(size);
        StretchWindow(image, from, w, h, window, grid_.data(), window.w, columns_);
        return view(grid_);
    }
    const StretchKey key{image.id, image.version, from.x, from.y, from.w, from.h, w, h,
                         window.x, window.y, window.w, window.h};
    auto it = kept_.find(key);
    if (it == kept_.end()) {
        if (keptPixels_ + size > kKeepLimit) Forget();
        it = kept_.emplace(key, Kept{}).first;
        it->second.pixels.resize(size);
        keptPixels_ += size;
        StretchWindow(image, from, w, h, window, it->second.pixels.data(), window.w, columns_);
    }
    it->second.sweep = sweeps_;
    return view(it->second.pixels);
}

void Blitter::Sweep() {
    for (auto it = kept_.begin(); it != kept_.end();) {
        if (it->second.sweep < sweeps_) {
            keptPixels_ -= it->second.pixels.size();
            it = kept_.erase(it);
        } else {
            ++it;
        }
    }
    ++sweeps_;
}

void Blitter::Forget() {
    kept_.clear();
    keptPixels_ = 0;
}

void Blitter::StretchLinear(const BlitImage& image, IntRect from, std::uint32_t* out, int w,
                            int h) {
    std::vector<int> columns;
    StretchWindow(image, from, w, h, {0, 0, w, h}, out, w, columns);
}

}  // namespace engine
