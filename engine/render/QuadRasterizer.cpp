#include "engine/render/QuadRasterizer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// Twice the signed area of (a, b, p); positive when p lies inside the edge a -> b of a
// triangle wound as the rasterizer orders them.
template <class P, class Q>
double Edge(const P& a, const P& b, const Q& px, const Q& py) {
    return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
}

// Pixels whose centre lies exactly on an edge belong to the triangle left of or below it
// only, so two triangles sharing an edge never blend the same pixel twice.
template <class P>
bool TopLeft(const P& a, const P& b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    return (dy == 0.0 && dx > 0.0) || dy < 0.0;
}

int Wrap(int i, int size) {
    const int m = i % size;
    return m < 0 ? m + size : m;
}

std::uint8_t Mul(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}

std::uint8_t Mix(std::uint8_t from, std::uint8_t to, double t) {
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * t));
}

Color32 Lerp(Color32 a, Color32 b, double t) {
    return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}

}  // namespace

bool QuadRasterizer::Finite(const std::array<Vector2, 4>& corners) {
    return std::all_of(corners.begin(), corners.end(),
                       [](const Vector2& p) { return std::isfinite(p.x) && std::isfinite(p.y); });
}

void QuadRasterizer::Fill(const PixelTarget& target, const PixelBox& clip,
                          const std::array<Vector2, 4>& corners, const std::array<Vector2, 4>& uv,
                          const TexelGrid* grid, Color32 tint) {
    if (!target.pixels || !Finite(corners)) return;
    if (grid && (!grid->texels || grid->width <= 0 || grid->height <= 0)) return;
    const PixelBox box{std::max(clip.x0, 0), std::max(clip.y0, 0), std::min(clip.x1, target.width),
                       std::min(clip.y1, target.height)};
    if (box.x0 >= box.x1 || box.y0 >= box.y1) return;
    Corner k[4];
    for (size_t i = 0; i < 4; ++i) k[i] = {corners[i].x, corners[i].y, uv[i].x, uv[i].y};
    FillTriangle(target, box, k[0], k[1], k[2], grid, tint);
    FillTriangle(target, box, k[0], k[2], k[3], grid, tint);
}

void QuadRasterizer::FillTriangle(const PixelTarget& target, const PixelBox& box, Corner a,
                                  Corner b, Corner c, const TexelGrid* grid, Color32 tint) {
    double area = Edge(a, b, c.x, c.y);
    if (!(std::fabs(area) > 1e-9) || !std::isfinite(area)) return;  // no area to fill
    if (area < 0.0) {
        std::swap(b, c);
        area = -area;
    }
    // The covered rows and columns, cut to the box in doubles before they become integers.
    auto span = [](double lo, double hi, int min, int max, int& from, int& to) {
        from = static_cast<int>(std::clamp(std::floor(lo), double(min), double(max)));
        to = static_cast<int>(std::clamp(std::ceil(hi), double(min), double(max)));
    };
    int x0, x1, y0, y1;
    span(std::min({a.x, b.x, c.x}), std::max({a.x, b.x, c.x}), box.x0, box.x1, x0, x1);
    span(std::min({a.y, b.y, c.y}), std::max({a.y, b.y, c.y}), box.y0, box.y1, y0, y1);
    const bool topLeftA = TopLeft(b, c), topLeftB = TopLeft(c, a), topLeftC = TopLeft(a, b);
    auto inside = [](double e, bool topLeft) { return e > 0.0 || (e == 0.0 && topLeft); };
    for (int y = y0; y < y1; ++y) {
        std::uint8_t* row = target.pixels + static_cast<size_t>(y) * target.pitchBytes;
        const double py = y + 0.5;
        bool entered = false;
        for (int x = x0; x < x1; ++x) {
            const double px = x + 0.5;
            const double wa = Edge(b, c, px, py), wb = Edge(c, a, px, py), wc = Edge(a, b, px, py);
            if (!(inside(wa, topLeftA) && inside(wb, topLeftB) && inside(wc, topLeftC))) {
                if (entered) break;  // a triangle's row is one run
                continue;
            }
            entered = true;
            Color32 src = tint;
            if (grid) {
                const double u = (wa * a.u + wb * b.u + wc * c.u) / area;
                const double v = (wa * a.v + wb * b.v + wc * c.v) / area;
                if (!std::isfinite(u) || !std::isfinite(v)) continue;
                const Color32 t = Sample(*grid, u, v);
                src = {Mul(t.r, tint.r), Mul(t.g, tint.g), Mul(t.b, tint.b), Mul(t.a, tint.a)};
            }
            Blend(row + static_cast<size_t>(x) * 4, src);
        }
    }
}

Color32 QuadRasterizer::Sample(const TexelGrid& grid, double u, double v) {
    if (grid.repeat) {
        u -= std::floor(u);
        v -= std::floor(v);
    } else {
        u = std::clamp(u, 0.0, 1.0);
        v = std::clamp(v, 0.0, 1.0);
    }
    auto at = [&grid](int x, int y) {
        if (grid.repeat) {
            x = Wrap(x, grid.width);
            y = Wrap(y, grid.height);
        } else {
            x = std::clamp(x, 0, grid.width - 1);
            y = std::clamp(y, 0, grid.height - 1);
        }
        return grid.texels[static_cast<size_t>(y) * static_cast<size_t>(grid.rowStride) +
                           static_cast<size_t>(x)];
    };
    const double fx = u * grid.width;
    const double fy = v * grid.height;
    if (!grid.bilinear) return at(static_cast<int>(fx), static_cast<int>(fy));
    const double sx = fx - 0.5, sy = fy - 0.5;
    const int ix = static_cast<int>(std::floor(sx)), iy = static_cast<int>(std::floor(sy));
    const double tx = sx - ix, ty = sy - iy;
    const Color32 top = Lerp(at(ix, iy), at(ix + 1, iy), tx);
    const Color32 bottom = Lerp(at(ix, iy + 1), at(ix + 1, iy + 1), tx);
    return Lerp(top, bottom, ty);
}

void QuadRasterizer::Blend(std::uint8_t* dst, Color32 src) {
    const int a = src.a;
    if (a == 0) return;
    const int keep = 255 - a;
    dst[0] = static_cast<std::uint8_t>((src.r * a + dst[0] * keep + 127) / 255);
    dst[1] = static_cast<std::uint8_t>((src.g * a + dst[1] * keep + 127) / 255);
    dst[2] = static_cast<std::uint8_t>((src.b * a + dst[2] * keep + 127) / 255);
    dst[3] = static_cast<std::uint8_t>(a + (dst[3] * keep + 127) / 255);
}

}  // namespace engine
