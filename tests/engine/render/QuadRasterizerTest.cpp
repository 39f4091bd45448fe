// The quad filler against the fill worked out in doubles pixel by pixel (each centre tested
// against both triangles by the top-left rule, its texture position from barycentric
// weights, bilinear mixes, tint and blend each rounded): every covered pixel must be the
// same, every channel within 1 of 255, for turned, skewed, repeating, tinted and
// translucent quads, and the upright fill must match it on upright quads.

#include "engine/render/QuadRasterizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "engine/math/Rect.h"

namespace engine {
namespace {

// Size of the frame that both fills draw into. Rows are tightly packed, so the stride is kW
// pixels, or kW * 4 bytes.
constexpr int kW = 120;
constexpr int kH = 90;

struct Image {
    std::vector<std::uint32_t> px;
    int w, h;
    // No range check here; Texel wraps or clamps the coordinates before calling.
    std::uint32_t At(int x, int y) const { return px[static_cast<size_t>(y * w + x)]; }
};

// A fixed seed repeats the same picture on each run. Without translucent every alpha is 255.
Image Random(int w, int h, bool translucent, unsigned seed) {
    std::mt19937 rng(seed);
    Image im{std::vector<std::uint32_t>(static_cast<size_t>(w * h)), w, h};
    for (auto& p : im.px) p = (rng() & 0xffffffu) | (translucent ? rng() & 0xff000000u : 0xff000000u);
    return im;
}

// Channel 0 is the lowest byte and channel 3, the highest, is alpha: in 0x80204080 channel 0 is
// 0x80, channel 1 is 0x40 and channel 2 is 0x20.
std::uint32_t Ch(std::uint32_t p, int i) { return p >> (8 * i) & 255; }

// The fill in doubles.
class Oracle {
public:
    // The frame is held by reference and blended in place. A null texture means a plain fill with
    // the tint.
    Oracle(std::vector<std::uint32_t>& frame, const Image* tex, bool bilinear, bool repeat,
           std::uint32_t tint)
        : frame_(frame), tex_(tex), bilinear_(bilinear), repeat_(repeat), tint_(tint) {}

    // Both triangles share the diagonal from corner 0 to corner 2. The top-left rule gives a pixel
    // centre lying on it to just one of them; otherwise a translucent quad would blend twice along
    // that line.
    void Quad(const std::array<Vector2, 4>& p, const std::array<Vector2, 4>& uv) {
        Triangle(p[0], p[1], p[2], uv[0], uv[1], uv[2]);
        Triangle(p[0], p[2], p[3], uv[0], uv[2], uv[3]);
    }

private:
    // Twice the signed area of a, b and the point. With y running down, from (0, 0) to (10, 0) the
    // point (5, 5) gives 10 * 5 = 50, so positive means inside. Widening one operand makes each
    // subtraction run in double.
    static double Edge(Vector2 a, Vector2 b, double x, double y) {
        return (double(b.x) - a.x) * (y - a.y) - (double(b.y) - a.y) * (x - a.x);
    }
    // Valid only for the winding with positive area, where a top edge runs to the right and a left
    // edge runs upwards (dy < 0).
    static bool TopLeft(Vector2 a, Vector2 b) {
        const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
        return (dy == 0 && dx > 0) || dy < 0;
    }
    void Triangle(Vector2 a, Vector2 b, Vector2 c, Vector2 ua, Vector2 ub, Vector2 uc) {
        double area = Edge(a, b, c.x, c.y);
        // A triangle with no area covers nothing and would make the divisions by area below
        // meaningless.
        if (std::fabs(area) <= 1e-9) return;
        if (area < 0) {
            // Mirrored corners wind the other way. Positions and texture coordinates are swapped
            // together so that each corner keeps its own.
            std::swap(b, c);
            std::swap(ub, uc);
            area = -area;
        }
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) {
                const double px = x + 0.5, py = y + 0.5;
                // Each weight comes from the edge opposite its corner. The three add up to area,
                // so dividing by it gives barycentric weights: wa / area is 1 at a and 0 along the
                // edge from b to c.
                const double wa = Edge(b, c, px, py), wb = Edge(c, a, px, py), wc = Edge(a, b, px, py);
                auto in = [](double e, bool tl) { return e > 0 || (e == 0 && tl); };
                if (!in(wa, TopLeft(b, c)) || !in(wb, TopLeft(c, a)) || !in(wc, TopLeft(a, b))) continue;
                std::uint32_t src = tint_;
                if (tex_) {
                    const double u = (wa * ua.x + wb * ub.x + wc * uc.x) / area;
                    const double v = (wa * ua.y + wb * ub.y + wc * uc.y) / area;
                    src = Tinted(Sample(u, v));
                }
                Blend(frame_[static_cast<size_t>(y * kW + x)], src);
            }
        }
    }
    std::uint32_t Texel(int x, int y) const {
        if (repeat_) {
            // The remainder of a negative number is negative in C++, so the width is added and the
            // remainder taken again: for width 13, x = -1 becomes 12.
            x = ((x % tex_->w) + tex_->w) % tex_->w;
            y = ((y % tex_->h) + tex_->h) % tex_->h;
        } else {
            // Bilinear sampling asks for one texel beyond either border, and point sampling at u =
            // 1 gives x equal to the width; both fall back to the border texel.
            x = std::clamp(x, 0, tex_->w - 1);
            y = std::clamp(y, 0, tex_->h - 1);
        }
        return tex_->At(x, y);
    }
    static std::uint32_t Lerp(std::uint32_t a, std::uint32_t b, double t) {
        std::uint32_t out = 0;
        for (int i = 0; i < 4; ++i) {
            // The conversion to double comes before the subtraction, which would wrap in unsigned
            // arithmetic when b is darker than a.
            const double v = Ch(a, i) + (double(Ch(b, i)) - Ch(a, i)) * t;
            out |= static_cast<std::uint32_t>(std::lround(v)) << (8 * i);
        }
        return out;
    }
    std::uint32_t Sample(double u, double v) const {
        if (repeat_) {
            // Keeps the fraction, also for negative positions: -1.3 becomes 0.7.
            u -= std::floor(u);
            v -= std::floor(v);
        } else {
            u = std::clamp(u, 0.0, 1.0);
            v = std::clamp(v, 0.0, 1.0);
        }
        const double fx = u * tex_->w, fy = v * tex_->h;
        if (!bilinear_) return Texel(static_cast<int>(fx), static_cast<int>(fy));
        // Texel centres sit at halves. At u = 0.5 in a width of 13, fx is 6.5 and sx is 6, so
        // texel 6 is read with no mix.
        const double sx = fx - 0.5, sy = fy - 0.5;
        // A plain cast would round towards zero. At the left border sx is -0.5, and floor gives
        // texel -1 with weight 0.5 instead of a negative weight.
        const int ix = static_cast<int>(std::floor(sx)), iy = static_cast<int>(std::floor(sy));
        const double tx = sx - ix, ty = sy - iy;
        // Lerp rounds to whole channels each time, so a sample is rounded once across and again
        // down. This is part of why the comparisons allow a difference of 1.
        return Lerp(Lerp(Texel(ix, iy), Texel(ix + 1, iy), tx),
                    Lerp(Texel(ix, iy + 1), Texel(ix + 1, iy + 1), tx), ty);
    }
    std::uint32_t Tinted(std::uint32_t t) const {
        std::uint32_t out = 0;
        // Adding 127 before dividing by 255 rounds to nearest: 255 * 128 gives 128, so a white
        // texel returns the tint exactly.
        for (int i = 0; i < 4; ++i) out |= (Ch(t, i) * Ch(tint_, i) + 127) / 255 << (8 * i);
        return out;
    }
    static void Blend(std::uint32_t& d, std::uint32_t s) {
        const std::uint32_t a = s >> 24;
        if (a == 0) return;
        const std::uint32_t k = 255 - a;
        std::uint32_t out = 0;
        // Source over destination by source alpha. With s 200, a 128 and d 100: (25600 + 12700 +
        // 127) / 255 = 150.
        for (int i = 0; i < 3; ++i) out |= (Ch(s, i) * a + Ch(d, i) * k + 127) / 255 << (8 * i);
        // Alpha adds up separately: 128 over an opaque pixel gives 128 + 127 = 255, so an opaque
        // frame stays opaque.
        d = out | (a + (Ch(d, 3) * k + 127) / 255) << 24;
    }

    std::vector<std::uint32_t>& frame_;
    const Image* tex_;
    bool bilinear_, repeat_;
    std::uint32_t tint_;
};

// Corners run from top left through top right and bottom right to bottom left before the turn,
// with the angle in radians. The skew shifts x by y first, so the quad leans along its own axes.
std::array<Vector2, 4> Turned(Vector2 c, float w, float h, float angle, float skew = 0) {
    const float co = std::cos(angle), si = std::sin(angle);
    auto at = [&](float x, float y) {
        x += skew * y;
        return Vector2(c.x + x * co - y * si, c.y + x * si + y * co);
    };
    return {at(-w / 2, -h / 2), at(w / 2, -h / 2), at(w / 2, h / 2), at(-w / 2, h / 2)};
}

struct Case {
    const char* what;
    std::array<Vector2, 4> corners;
    Rect uv;
    // translucent selects the texture with random alpha; for a plain quad the transparency comes
    // from the tint alone.
    bool textured, bilinear, repeat, translucent;
    std::uint32_t tint;
};

int WorstChannel(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    int worst = 0;
    // Both images must have the same size. Channels are converted to int so that the difference
    // can be negative before abs.
    for (size_t i = 0; i < a.size(); ++i)
        for (int c = 0; c < 4; ++c)
            worst = std::max(worst, std::abs(int(Ch(a[i], c)) - int(Ch(b[i], c))));
    return worst;
}

TEST(QuadFilling, EveryPixelIsWithinOneOfTheFillInDoubles) {
    const Case cases[] = {
        {"a sprite at 30 degrees", Turned({60, 45}, 50, 40, 0.5236f), {0, 0, 1, 1}, true, true, false, true, 0xffffffffu},
        {"larger than the frame, barely turned", Turned({60, 45}, 300, 200, 0.003f), {0, 0, 1, 1}, true, true, false, false, 0xffffffffu},
        {"upside down, point sampled", Turned({50, 40}, 70, 30, 3.14159f), {0, 0, 1, 1}, true, false, false, true, 0xffffffffu},
        {"skewed (two triangles of their own)", {Vector2(10, 10), Vector2(100, 20), Vector2(90, 80), Vector2(30, 70)}, {0, 0, 1, 1}, true, true, false, true, 0xffffffffu},
        {"repeating, tinted and faded", Turned({60, 45}, 80, 60, -0.7f), {-1.3f, 0.4f, 3.2f, 2.1f}, true, true, true, true, 0x90c08040u},
        {"repeating, point sampled", Turned({60, 45}, 80, 60, 1.1f), {0.2f, -2, 4, 5}, true, false, true, false, 0xffffffffu},
        {"mirrored", Turned({60, 45}, 60, 50, 0.2f), {1, 0, -1, 1}, true, true, false, true, 0xffff8080u},
        {"a skewed parallelogram", Turned({60, 45}, 60, 40, 0.4f, 0.5f), {0, 0, 1, 1}, true, true, false, true, 0xffffffffu},
        {"plain and translucent", Turned({60, 45}, 70, 50, 0.9f), {0, 0, 1, 1}, false, false, false, false, 0x80204080u},
    };
    const Image texture = Random(13, 9, true, 1), opaque = Random(13, 9, false, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Image* tex = c.textured ? (c.translucent ? &texture : &opaque) : nullptr;
        const Image background = Random(kW, kH, true, 3);
        // Both fills start from the same background, so a pixel written by only one of them counts
        // as a difference wherever the colours differ.
        std::vector<std::uint32_t> ours = background.px, expected = background.px;
        // Corner 0 takes the far v of the rectangle and corner 3 the near one. A negative width
        // mirrors: {1, 0, -1, 1} gives u0 = 1 and u1 = 0.
        const float u0 = c.uv.x, u1 = c.uv.xMax(), v0 = c.uv.yMax(), v1 = c.uv.y;
        const std::array<Vector2, 4> uv{Vector2(u0, v0), Vector2(u1, v0), Vector2(u1, v1), Vector2(u0, v1)};
        TexelGrid grid;
        // The texture stride is counted in texels, while the frame stride passed below is in
        // bytes.
        if (tex) grid = {tex->px.data(), tex->w, tex->h, tex->w, c.bilinear, c.repeat};
        QuadRasterizer::Fill({reinterpret_cast<std::uint8_t*>(ours.data()), kW, kH, kW * 4, PixelOrder::RGBA},
                             {0, 0, kW, kH}, c.corners, uv, tex ? &grid : nullptr,
                             PixelFormat::Unpack(c.tint, PixelOrder::RGBA));
        Oracle(expected, tex, c.bilinear, c.repeat, c.tint).Quad(c.corners, uv);
        EXPECT_LE(WorstChannel(ours, expected), 1);
        int covered = 0;
        // Two fills that both drew nothing would agree perfectly, so the number of changed pixels
        // is checked as well.
        for (size_t i = 0; i < ours.size(); ++i) covered += ours[i] != background.px[i];
        EXPECT_GT(covered, 100) << "the quad was drawn";
    }
}

// Random turns, sizes and texture windows, magnified and minified, over textures as narrow as
// one texel: the stretches of a row that read inside the texture and its ends by the edges
// must meet without a seam or a read past the edge.
TEST(QuadFilling, RandomTurnedQuadsAreWithinOneOfTheFillInDoubles) {
    struct Texture {
        int w, h;
    };
    // In the 1 x 1 texture every bilinear neighbour clamps to the same texel; 300 x 7 is squeezed
    // across and stretched down in the same quad.
    const Texture textures[] = {{1, 1}, {2, 3}, {13, 9}, {64, 48}, {300, 7}};
    // One generator runs through all textures, so adding a texture or a draw changes the quads
    // that follow.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (const Texture& t : textures) {
        const Image texture = Random(t.w, t.h, true, static_cast<unsigned>(t.w * 31 + t.h));
        for (int i = 0; i < 12; ++i) {
            SCOPED_TRACE(testing::Message() << t.w << "x" << t.h << " quad " << i);
            // Sizes run from 10 to 150 in a frame of 120 x 90, so the larger quads also exercise
            // clipping at the frame's edges.
            const float size = 10.0f + 140.0f * unit(rng);
            const auto corners = Turned({20 + 80 * unit(rng), 15 + 60 * unit(rng)}, size,
                                        size * (0.3f + unit(rng)), 6.2832f * unit(rng));
            // A window of the texture, mirrored one way or the other now and then.
            float u0 = 0.3f * unit(rng), u1 = 1.0f - 0.3f * unit(rng);
            // The low end stays within 0 to 0.3 and the high end within 0.7 to 1, so the window
            // never inverts by itself and needs no repeat.
            float v0 = 0.3f * unit(rng), v1 = 1.0f - 0.3f * unit(rng);
            // Quads 1, 4, 7 and 10 are mirrored across and quads 2, 6 and 10 up and down, so quad
            // 10 is mirrored both ways.
            if (i % 3 == 1) std::swap(u0, u1);
            if (i % 4 == 2) std::swap(v0, v1);
            const std::array<Vector2, 4> uv{Vector2(u0, v1), Vector2(u1, v1), Vector2(u1, v0),
                                            Vector2(u0, v0)};
            const Image background = Random(kW, kH, true, 11);
            std::vector<std::uint32_t> ours = background.px, expected = background.px;
            const TexelGrid grid{texture.px.data(), texture.w, texture.h, texture.w, true, false};
            QuadRasterizer::Fill({reinterpret_cast<std::uint8_t*>(ours.data()), kW, kH, kW * 4,
                                  PixelOrder::RGBA},
                                 {0, 0, kW, kH}, corners, uv, &grid, Color32(255, 255, 255, 255));
            Oracle(expected, &texture, true, false, 0xffffffffu).Quad(corners, uv);
            EXPECT_LE(WorstChannel(ours, expected), 1);
        }
    }
}

TEST(QuadFilling, TheUprightFillDrawsWhatTheEdgeTestsWouldOnUprightQuads) {
    const Image texture = Random(11, 7, true, 4);
    struct Upright {
        const char* what;
        std::array<Vector2, 4> corners;
        Rect uv;
    };
    const Upright cases[] = {
        {"mirrored across", {Vector2(10.5f, 5), Vector2(90.25f, 5), Vector2(90.25f, 60.5f), Vector2(10.5f, 60.5f)}, {1, 0, -1, 1}},
        {"corner 0 bottom right", {Vector2(100, 80), Vector2(20.3f, 80), Vector2(20.3f, 10.7f), Vector2(100, 10.7f)}, {0, 0, 1, 1}},
        {"past the frame, repeating", {Vector2(-30, -20), Vector2(150, -20), Vector2(150, 110), Vector2(-30, 110)}, {0, 0, 3, 2}},
    };
    for (const Upright& c : cases) {
        SCOPED_TRACE(c.what);
        const Image background = Random(kW, kH, false, 5);
        std::vector<std::uint32_t> ours = background.px, edges = background.px;
        const float u0 = c.uv.x, u1 = c.uv.xMax(), v0 = c.uv.yMax(), v1 = c.uv.y;
        const std::array<Vector2, 4> uv{Vector2(u0, v0), Vector2(u1, v0), Vector2(u1, v1), Vector2(u0, v1)};
        // True only for the case three textures wide; the mirrored one has width -1 and is
        // clamped.
        const bool repeat = c.uv.width > 1;
        const TexelGrid grid{texture.px.data(), texture.w, texture.h, texture.w, true, repeat};
        const PixelTarget a{reinterpret_cast<std::uint8_t*>(ours.data()), kW, kH, kW * 4, PixelOrder::RGBA};
        const PixelTarget b{reinterpret_cast<std::uint8_t*>(edges.data()), kW, kH, kW * 4, PixelOrder::RGBA};
        // Both fills get identical arguments and separate copies of one background. Fill serves as
        // the reference here; the tests above hold it to the fill in doubles.
        QuadRasterizer::FillUpright(a, {0, 0, kW, kH}, c.corners, uv, &grid, Color32(255, 255, 255, 255));
        QuadRasterizer::Fill(b, {0, 0, kW, kH}, c.corners, uv, &grid, Color32(255, 255, 255, 255));
        EXPECT_LE(WorstChannel(ours, edges), 1);
        int covered = 0;
        // Counts the pixels that one fill changed and the other left alone, so despite its name
        // this must come out as zero.
        for (size_t i = 0; i < ours.size(); ++i) covered += (ours[i] != background.px[i]) != (edges[i] != background.px[i]);
        EXPECT_EQ(covered, 0) << "the same pixels are covered";
    }
}

}  // namespace
}  // namespace engine
