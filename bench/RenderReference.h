/*
 * Replays a DrawList in command order into a frame that each of the two renderers owns. The SDL
 * one turns a quad's corners back into a rectangle plus an angle and caches textures and text
 * lines on first use, so a first Draw pays for uploads that later ones skip. The scalar one splits
 * a quad into two triangles and walks their pixels in a plain vector. Its write-only timing needs
 * an earlier Draw with record set, because Floor and coveredPixels read the runs stored by that
 * call.
 */
#pragma once
// The references the drawing benchmarks are measured against, each drawing the same command
// list: SDL2's own software renderer (copies, turned copies, fills and text through an
// SDL_Renderer on a surface), a plain scalar fixed-point loop over every quad, and the memory
// floor of writing the pixels the quads touch.

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/FontLibrary.h"

namespace qvbench {

// SDL's software renderer drawing the list, textures and text lines uploaded once.
class SdlReference {
public:
    SdlReference(int width, int height) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        // The renderer draws straight into surface_, so the surface has to outlive it.
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
    }
    ~SdlReference() {
        // Textures go first: SDL_DestroyRenderer frees whatever textures the renderer still has,
        // which would leave these pointers dangling. Text textures are listed in textures_ too, so
        // walking texts_ as well would free them twice.
        for (auto& [key, t] : textures_) SDL_DestroyTexture(t);
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }

    void Draw(const engine::DrawList& list) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        for (const engine::DrawCommand& c : list.commands()) {
            if (c.type == engine::DrawCommandType::Clear) {
                // Without blending the fill replaces the pixels under the area instead of mixing
                // with them.
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
                const engine::Color32 k(c.color);
                SDL_SetRenderDrawColor(renderer_, k.r, k.g, k.b, 255);
                const SDL_FRect r{c.area.x, c.area.y, c.area.width, c.area.height};
                SDL_RenderFillRectF(renderer_, &r);
            } else if (c.type == engine::DrawCommandType::Quad) {
                DrawQuad(c);
            } else {
                DrawText(list, c);
            }
        }
        // SDL may queue render commands; flushing makes the drawing happen inside this call, so a
        // timer around Draw includes it.
        SDL_RenderFlush(renderer_);
    }

private:
    void DrawQuad(const engine::DrawCommand& c) {
        const auto& p = c.corners;
        const engine::Color32 k(c.color);
        // SDL wants an upright rectangle and a turn about its centre, so the size comes from the
        // two edges leaving corner 0 and the centre from the diagonal 0 to 2. Corners (0,0),
        // (0,10), (-4,10), (-4,0) give w 10, h 4, centre (-2,5), dst (-7,3,10,4) and an angle of
        // 90 degrees.
        const float w = std::hypot(p[1].x - p[0].x, p[1].y - p[0].y);
        const float h = std::hypot(p[3].x - p[0].x, p[3].y - p[0].y);
        const float cx = (p[0].x + p[2].x) / 2, cy = (p[0].y + p[2].y) / 2;
        const SDL_FRect dst{cx - w / 2, cy - h / 2, w, h};
        const double angle = std::atan2(p[1].y - p[0].y, p[1].x - p[0].x) * 180.0 / M_PI;
        const engine::Texture* texture = c.texture.get();
        if (!texture) {
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, k.r, k.g, k.b, k.a);
            SDL_RenderFillRectF(renderer_, &dst);
            return;
        }
        SDL_Texture* t = Upload(*texture);
        // The tint and alpha stay on the texture between draws, and quads share cached textures,
        // so both are set before every copy.
        SDL_SetTextureColorMod(t, k.r, k.g, k.b);
        SDL_SetTextureAlphaMod(t, k.a);
        // The source rectangle counts rows from the top while uv counts from the bottom, hence 1 -
        // yMax: with height 64 and yMax 0.75 it starts at row 16. A uv area narrower than one
        // texel would truncate to zero, so the size is held to at least 1.
        const SDL_Rect src{static_cast<int>(c.uv.x * texture->width()),
                           static_cast<int>((1 - c.uv.yMax()) * texture->height()),
                           std::max(1, static_cast<int>(c.uv.width * texture->width())),
                           std::max(1, static_cast<int>(c.uv.height * texture->height()))};
        if (angle == 0.0) {
            SDL_RenderCopyF(renderer_, t, &src, &dst);
        } else {
            SDL_RenderCopyExF(renderer_, t, &src, &dst, angle, nullptr, SDL_FLIP_NONE);
        }
    }

    // A line is rendered to a texture the first time it is met and copied from texts_ afterwards.
    // Its colour is applied at draw time through the colour and alpha mods.
    void DrawText(const engine::DrawList& list, const engine::DrawCommand& c) {
        const auto text = list.TextOf(c);
        const std::uint64_t key = std::hash<std::string_view>()(text) ^ static_cast<std::uint64_t>(c.fontSize);
        auto it = texts_.find(key);
        if (it == texts_.end()) {
            SDL_Surface* s = engine::FontLibrary::Instance().Render(text, c.font.get(), c.fontSize,
                                                                    c.fontStyle);
            SDL_Texture* t = s ? SDL_CreateTextureFromSurface(renderer_, s) : nullptr;
            // SDL_CreateTextureFromSurface copies the pixels, so the surface can be freed at once.
            if (s) SDL_FreeSurface(s);
            if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            // A null result is stored as well, so a line that failed to render is not tried again
            // on each Draw.
            it = texts_.emplace(key, t).first;
            // This entry exists so that the destructor frees the texture. The key comes from the
            // map's size, which only grows: with three entries present it is -4, and the next one
            // is -5.
            textures_.emplace(-static_cast<long>(textures_.size()) - 1, t);
        }
        if (!it->second) return;
        int w = 0, h = 0;
        SDL_QueryTexture(it->second, nullptr, nullptr, &w, &h);
        const engine::Color32 k(c.color);
        SDL_SetTextureColorMod(it->second, k.r, k.g, k.b);
        SDL_SetTextureAlphaMod(it->second, k.a);
        const SDL_FRect dst{c.origin.x, c.origin.y, static_cast<float>(w), static_cast<float>(h)};
        SDL_RenderCopyF(renderer_, it->second, nullptr, &dst);
    }

    // Returns the cached texture for the instance ID, creating it on the first call. Later changes
    // to the source's pixels or filter mode are therefore not picked up.
    SDL_Texture* Upload(const engine::Texture& texture) {
        auto it = textures_.find(texture.GetInstanceID());
        if (it != textures_.end()) return it->second;
        SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                           SDL_TEXTUREACCESS_STATIC, texture.width(),
                                           texture.height());
        std::vector<engine::Color32> rows(texture.pixels().size());
        // Rows are copied in reverse because SDL expects the top row first: with height 4, source
        // row 0 lands in row 3.
        for (int y = 0; y < texture.height(); ++y)
            std::copy_n(&texture.pixels()[static_cast<size_t>(y * texture.width())], texture.width(),
                        &rows[static_cast<size_t>((texture.height() - 1 - y) * texture.width())]);
        SDL_UpdateTexture(t, nullptr, rows.data(), texture.width() * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, texture.filterMode == engine::FilterMode::Point
                                       ? SDL_ScaleModeNearest
                                       : SDL_ScaleModeLinear);
        textures_.emplace(texture.GetInstanceID(), t);
        return t;
    }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    // Owns the textures of both quads and text lines; texts_ below only points at some of them.
    std::unordered_map<long, SDL_Texture*> textures_;
    std::unordered_map<std::uint64_t, SDL_Texture*> texts_;
};

// Every quad of the list (text lines as boxes of their size) filled by the plainest loop:
// the bounding box scanned, three edge functions and the texture position stepped in 16.16
// fixed point, the nearest texel, and the blend in integers with divisions. It also records the runs of pixels the
// quads cover, so that the floor (only writing them, the least any renderer must do) can be
// timed on its own.
class ScalarReference {
public:
    ScalarReference(int width, int height)
        : width_(width), height_(height), frame_(static_cast<size_t>(width) * height) {}

    // Writes the covered runs recorded by the last Draw with recording on.
    void Floor() {
        // Runs from overlapping triangles are written again, so overdraw is part of the floor's
        // cost.
        for (const auto& [offset, count] : runs_) std::fill_n(&frame_[offset], count, 0xff808080u);
    }
    // Counts a pixel once for each run holding it, so overlaps make the sum larger than the area
    // covered.
    size_t coveredPixels() const {
        size_t n = 0;
        for (const auto& run : runs_) n += run.second;
        return n;
    }

    void Draw(const engine::DrawList& list, bool record = false) {
        // Without recording, the runs of an earlier recorded Draw stay in place for Floor.
        if (record) runs_.clear();
        std::fill(frame_.begin(), frame_.end(), 0xff000000u);
        for (const engine::DrawCommand& c : list.commands()) {
            if (c.type == engine::DrawCommandType::Clear) {
                std::fill(frame_.begin(), frame_.end(), 0xff333333u);
                continue;
            }
            std::array<engine::Vector2, 4> p = c.corners;
            const engine::Texture* t = c.texture.get();
            if (c.type == engine::DrawCommandType::Text) {
                // Text is stood in for by a box of 8 by 16 per character along the command's axes:
                // a textLength of 5 gives 40 by 16.
                const float w = 8.0f * static_cast<float>(c.textLength), h = 16.0f;
                p = {c.origin, c.origin + c.axisX * w, c.origin + c.axisX * w + c.axisY * h,
                     c.origin + c.axisY * h};
                t = nullptr;
            }
            Triangle(p[0], p[1], p[2], t, record);
            Triangle(p[0], p[2], p[3], t, record);
        }
    }
    const std::vector<std::uint32_t>& frame() const { return frame_; }

private:
    struct Fx {
        std::int64_t x, y;
    };
    void Triangle(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c,
                  const engine::Texture* t, bool record) {
        auto edge = [](engine::Vector2 p, engine::Vector2 q, float x, float y) {
            return (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x);
        };
        float area = edge(a, b, c.x, c.y);
        // Skips collapsed triangles, such as those of an empty text line, and keeps the divisions
        // by area below away from zero.
        if (std::fabs(area) < 1e-6f) return;
        if (area < 0) {
            // Swapping two corners makes the area positive, so inside always means three
            // non-negative edge values.
            std::swap(b, c);
            area = -area;
        }
        // The box is clipped to the frame, which keeps row[x] in bounds; a triangle wholly outside
        // leaves an empty range.
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
        const int x1 = std::min(width_, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
        const int y1 = std::min(height_, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
        const auto k = [](float v) { return static_cast<std::int64_t>(v * 65536.0f); };
        // Moving one pixel right changes an edge function by a constant, so the inner loop adds
        // these instead of evaluating it again.
        const std::int64_t dA = k(-(c.y - b.y)), dB = k(-(a.y - c.y)), dC = k(-(b.y - a.y));
        const int tw = t ? t->width() : 1, th = t ? t->height() : 1;
        const engine::Color32* texels = t ? t->pixels().data() : nullptr;
        // Texel position as an affine map of the frame position (a: 0,0; b: w,0; c: w,h).
        const float gux = ((tw - 1) * (c.y - a.y)) / area, guy = -((tw - 1) * (c.x - a.x)) / area;
        const float gvx = -((th - 1) * (b.y - a.y)) / area, gvy = ((th - 1) * (b.x - a.x)) / area;
        const std::int64_t ux = k(gux), vx = k(gvx);
        for (int y = y0; y < y1; ++y) {
            // Coverage is tested at pixel centres, hence the half.
            const float px = x0 + 0.5f, py = y + 0.5f;
            std::int64_t wa = k(edge(b, c, px, py)), wb = k(edge(c, a, px, py)),
                         wc = k(edge(a, b, px, py));
            const std::int64_t u0 = k(std::clamp(gux * (px - a.x) + guy * (py - a.y), 0.0f, tw - 1.0f));
            const std::int64_t v0 = k(std::clamp(gvx * (px - a.x) + gvy * (py - a.y), 0.0f, th - 1.0f));
            std::uint32_t* row = &frame_[static_cast<size_t>(y) * width_];
            int first = -1, last = -1;
            for (int x = x0; x < x1; ++x, wa += dA, wb += dB, wc += dC) {
                // The OR has its sign bit set when at least one value is negative, so one test
                // covers three edges. Zero counts as inside.
                if ((wa | wb | wc) < 0) continue;
                if (first < 0) first = x;
                last = x;
                if (!texels) {
                    row[x] = 0xff808080u;
                    continue;
                }
                // Texture position stepped along the row, the nearest texel.
                const std::int64_t u = u0 + ux * (x - x0), v = v0 + vx * (x - x0);
                // The shift drops the 16 fraction bits, and the clamp keeps a position stepped
                // past the edge inside the texel array.
                const int ix = std::clamp(static_cast<int>(u >> 16), 0, tw - 1);
                const int iy = std::clamp(static_cast<int>(v >> 16), 0, th - 1);
                const engine::Color32 q = texels[iy * tw + ix];
                const int sa = q.a, sr = q.r, sg = q.g, sb = q.b;
                const std::uint32_t d = row[x];
                const int dr = d & 255, dg = d >> 8 & 255, db = d >> 16 & 255;
                // Source 200 with alpha 128 over 100 gives (200 * 128 + 100 * 127) / 255 = 150.
                // Red sits in the low byte, and the result is kept opaque.
                row[x] = static_cast<std::uint32_t>((sr * sa + dr * (255 - sa)) / 255) |
                         static_cast<std::uint32_t>((sg * sa + dg * (255 - sa)) / 255) << 8 |
                         static_cast<std::uint32_t>((sb * sa + db * (255 - sa)) / 255) << 16 |
                         0xff000000u;
            }
            // A triangle is convex, so its pixels on a row are contiguous and two ends describe
            // them: x from 3 to 7 is a run of 5.
            if (record && first >= 0)
                runs_.emplace_back(static_cast<size_t>(y) * width_ + first, last - first + 1);
        }
    }

    int width_, height_;
    std::vector<std::uint32_t> frame_;
    std::vector<std::pair<size_t, int>> runs_;
};

}  // namespace qvbench
