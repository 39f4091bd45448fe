#include "engine/render/SoftwareRasterizer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/QuadRasterizer.h"

namespace engine {

namespace {

// Frames a texture or text line may go undrawn before its upload is dropped.
constexpr std::uint64_t kKeepFrames = 120;

SDL_Color ToSDL(const Color& c) {
    return {Color32::ToByte(c.r), Color32::ToByte(c.g), Color32::ToByte(c.b), Color32::ToByte(c.a)};
}

bool AxisAligned(const std::array<Vector2, 4>& p) {
    return p[0].y == p[1].y && p[2].y == p[3].y && p[0].x == p[3].x && p[1].x == p[2].x &&
           p[1].x > p[0].x && p[3].y > p[0].y;
}

// Corners SDL's own copies and fills can take: they turn them into ints on the way.
bool InRange(const std::array<Vector2, 4>& p) {
    constexpr float kLimit = 1 << 20;
    return std::all_of(p.begin(), p.end(), [](const Vector2& q) {
        return std::fabs(q.x) <= kLimit && std::fabs(q.y) <= kLimit;
    });
}

std::uint64_t HashText(std::string_view text, int font, int size, int style) {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](std::uint64_t v) {
        h ^= v;
        h *= 1099511628211ull;
    };
    for (char c : text) mix(static_cast<unsigned char>(c));
    mix(static_cast<std::uint64_t>(font) << 32 ^ static_cast<std::uint64_t>(size) << 8 ^
        static_cast<std::uint64_t>(style));
    return h;
}

}  // namespace

SoftwareRasterizer::SoftwareRasterizer() = default;

SoftwareRasterizer::~SoftwareRasterizer() {
    for (auto& [id, e] : textures_) SDL_DestroyTexture(e.texture);
    for (auto& [key, e] : texts_) DropText(e);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool SoftwareRasterizer::Prepare(int width, int height) {
    width = std::clamp(width, 1, Texture::kMaxSide);
    height = std::clamp(height, 1, Texture::kMaxSide);
    if (surface_ && surface_->w == width && surface_->h == height) return true;
    // Uploads belong to the renderer: a new size starts afresh.
    for (auto& [id, e] : textures_) SDL_DestroyTexture(e.texture);
    for (auto& [key, e] : texts_) DropText(e);
    textures_.clear();
    texts_.clear();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    // Bytes in the order of Color32, so the image is read out row by row without conversion.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        Log::Error(std::string("The software renderer could not start: ") + SDL_GetError());
        return false;
    }
    return true;
}

const FrameImage& SoftwareRasterizer::Draw(const DrawList& list) {
    ++frame_;
    if (!Prepare(list.width(), list.height())) {
        image_ = FrameImage{};
        return image_;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (const DrawCommand& c : list.commands()) {
        switch (c.type) {
            case DrawCommandType::Clear:
                DrawClear(c);
                break;
            case DrawCommandType::Quad:
                DrawQuad(c);
                break;
            case DrawCommandType::Text:
                DrawText(list, c);
                break;
        }
    }
    SDL_RenderFlush(renderer_);
    CopyOut();
    Evict();
    return image_;
}

SDL_Rect SoftwareRasterizer::CutToFrame(const Rect& area) const {
    // Cut in floats first: a rectangle from a wild matrix may not fit an int.
    auto cut = [](float v, int size) {
        return std::isfinite(v) ? std::clamp(v, 0.0f, static_cast<float>(size)) : 0.0f;
    };
    const int x0 = static_cast<int>(std::floor(cut(area.x, surface_->w)));
    const int y0 = static_cast<int>(std::floor(cut(area.y, surface_->h)));
    const int x1 = static_cast<int>(std::ceil(cut(area.xMax(), surface_->w)));
    const int y1 = static_cast<int>(std::ceil(cut(area.yMax(), surface_->h)));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void SoftwareRasterizer::ApplyClip(const DrawCommand& c) {
    if (!c.clipped) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect r = CutToFrame(c.clip);
    // An empty clip hides everything; SDL would read a zero rectangle as no clip.
    if (r.w == 0 || r.h == 0) r = {-10, -10, 1, 1};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SoftwareRasterizer::DrawClear(const DrawCommand& c) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    const SDL_Color col = ToSDL(c.color);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, 255);
    const std::array<Vector2, 4> area{Vector2(c.area.x, c.area.y), Vector2(c.area.xMax(), c.area.y),
                                      Vector2(c.area.xMax(), c.area.yMax()),
                                      Vector2(c.area.x, c.area.yMax())};
    if (!QuadRasterizer::Finite(area)) return;
    if (!InRange(area)) {
        const SDL_Rect cut = CutToFrame(c.area);
        SDL_RenderFillRect(renderer_, &cut);
        return;
    }
    const SDL_FRect r{c.area.x, c.area.y, c.area.width, c.area.height};
    SDL_RenderFillRectF(renderer_, &r);
}

SoftwareRasterizer::TextureEntry* SoftwareRasterizer::Upload(const Texture& texture) {
    if (texture.width() <= 0 || texture.height() <= 0) return nullptr;
    TextureEntry& e = textures_[texture.GetInstanceID()];
    e.lastFrame = frame_;
    if (e.texture && e.version == texture.version() && e.width == texture.width() &&
        e.height == texture.height()) {
        return &e;
    }
    if (e.texture && (e.width != texture.width() || e.height != texture.height())) {
        SDL_DestroyTexture(e.texture);
        e.texture = nullptr;
    }
    if (!e.texture) {
        e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                      texture.width(), texture.height());
        if (!e.texture) return nullptr;
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    }
    e.width = texture.width();
    e.height = texture.height();
    e.version = texture.version();
    SDL_SetTextureScaleMode(e.texture, texture.filterMode == FilterMode::Point
                                           ? SDL_ScaleModeNearest
                                           : SDL_ScaleModeLinear);
    // SDL keeps the top row first.
    const size_t rowBytes = static_cast<size_t>(e.width) * sizeof(Color32);
    upload_.resize(rowBytes * static_cast<size_t>(e.height));
    const auto& px = texture.pixels();
    for (int y = 0; y < e.height; ++y) {
        std::memcpy(&upload_[static_cast<size_t>(e.height - 1 - y) * rowBytes],
                    &px[static_cast<size_t>(y) * static_cast<size_t>(e.width)], rowBytes);
    }
    SDL_UpdateTexture(e.texture, nullptr, upload_.data(), static_cast<int>(rowBytes));
    return &e;
}

void SoftwareRasterizer::DrawQuad(const DrawCommand& c) {
    const auto& p = c.corners;
    if (!QuadRasterizer::Finite(p)) return;  // a degenerate view (NaN, infinite) shows nothing
    const Texture* texture = c.texture.get();
    if (c.textured && !texture) return;  // the texture went away after the frame was recorded
    if (texture && (texture->width() <= 0 || texture->height() <= 0)) return;
    // Mirrored coordinates (negative sizes) stay inside the texture too; only coordinates
    // beyond it repeat it.
    const float uLo = std::min(c.uv.x, c.uv.xMax()), uHi = std::max(c.uv.x, c.uv.xMax());
    const float vLo = std::min(c.uv.y, c.uv.yMax()), vHi = std::max(c.uv.y, c.uv.yMax());
    const bool uvInside = uLo >= 0 && vLo >= 0 && uHi <= 1.0001f && vHi <= 1.0001f;
    const bool plainCopy = uvInside && c.uv.width > 0 && c.uv.height > 0;
    if (AxisAligned(p) && InRange(p) && (!texture || plainCopy)) {
        ApplyClip(c);
        const SDL_Color col = ToSDL(c.color);
        const SDL_FRect dst{p[0].x, p[0].y, p[1].x - p[0].x, p[3].y - p[0].y};
        if (!texture) {
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
            SDL_RenderFillRectF(renderer_, &dst);
            return;
        }
        TextureEntry* entry = Upload(*texture);
        if (!entry) return;  // a texture that cannot be drawn draws nothing
        const float w = static_cast<float>(entry->width);
        const float h = static_cast<float>(entry->height);
        SDL_Rect src{static_cast<int>(std::lround(c.uv.x * w)),
                     static_cast<int>(std::lround((1.0f - c.uv.yMax()) * h)),
                     static_cast<int>(std::lround(c.uv.width * w)),
                     static_cast<int>(std::lround(c.uv.height * h))};
        src.w = std::max(1, std::min(src.w, entry->width - src.x));
        src.h = std::max(1, std::min(src.h, entry->height - src.y));
        SDL_SetTextureColorMod(entry->texture, col.r, col.g, col.b);
        SDL_SetTextureAlphaMod(entry->texture, col.a);
        SDL_RenderCopyF(renderer_, entry->texture, &src, &dst);
        return;
    }
    // Turned, skewed, far out or repeating: filled here (texture rows run from the bottom,
    // as its coordinates do). Coordinates outside the texture repeat it.
    TexelGrid grid;
    if (texture) {
        grid.texels = texture->pixels().data();
        grid.width = texture->width();
        grid.height = texture->height();
        grid.rowStride = texture->width();
        grid.bilinear = texture->filterMode != FilterMode::Point;
        grid.repeat = !uvInside;
    }
    const float u0 = c.uv.x, u1 = c.uv.xMax(), v0 = c.uv.yMax(), v1 = c.uv.y;
    FillQuad(c, p, {Vector2(u0, v0), Vector2(u1, v0), Vector2(u1, v1), Vector2(u0, v1)},
             texture ? &grid : nullptr);
}

void SoftwareRasterizer::FillQuad(const DrawCommand& c, const std::array<Vector2, 4>& corners,
                                  const std::array<Vector2, 4>& uv, const TexelGrid* grid) {
    PixelBox clip{0, 0, surface_->w, surface_->h};
    if (c.clipped) {
        const SDL_Rect r = CutToFrame(c.clip);
        clip = {r.x, r.y, r.x + r.w, r.y + r.h};
    }
    // Whatever SDL still holds must land first: the fill writes the surface directly.
    SDL_RenderFlush(renderer_);
    if (SDL_LockSurface(surface_) != 0) return;
    const PixelTarget target{static_cast<std::uint8_t*>(surface_->pixels), surface_->w, surface_->h,
                             surface_->pitch};
    QuadRasterizer::Fill(target, clip, corners, uv, grid, Color32(c.color));
    SDL_UnlockSurface(surface_);
}

SoftwareRasterizer::TextEntry* SoftwareRasterizer::TextTexture(std::string_view text,
                                                               const DrawCommand& c) {
    const int fontId = c.font ? c.font->GetInstanceID() : 0;
    const int style = static_cast<int>(c.fontStyle);
    const std::uint64_t key = HashText(text, fontId, c.fontSize, style);
    auto it = texts_.find(key);
    if (it != texts_.end() && it->second.text == text && it->second.font == fontId &&
        it->second.size == c.fontSize && it->second.style == style) {
        it->second.lastFrame = frame_;
        return it->second.texture ? &it->second : nullptr;
    }
    SDL_Surface* rendered =
        FontLibrary::Instance().Render(text, c.font.get(), c.fontSize, c.fontStyle);
    TextEntry e;
    e.text.assign(text);
    e.font = fontId;
    e.size = c.fontSize;
    e.style = style;
    e.lastFrame = frame_;
    if (rendered) {
        e.texture = SDL_CreateTextureFromSurface(renderer_, rendered);
        e.width = rendered->w;
        e.height = rendered->h;
        SDL_FreeSurface(rendered);
        if (e.texture) {
            SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
        }
    }
    if (it != texts_.end()) {
        DropText(it->second);
        it->second = std::move(e);
    } else {
        it = texts_.emplace(key, std::move(e)).first;
    }
    return it->second.texture ? &it->second : nullptr;
}

void SoftwareRasterizer::DrawText(const DrawList& list, const DrawCommand& c) {
    if (c.fontGiven && !c.font) return;  // the font went away after the frame was recorded
    TextEntry* e = TextTexture(list.TextOf(c), c);
    if (!e) return;
    const float w = static_cast<float>(e->width);
    const float h = static_cast<float>(e->height);
    const Vector2 p0 = c.origin;
    const Vector2 p1 = c.origin + c.axisX * w;
    const Vector2 p2 = c.origin + c.axisX * w + c.axisY * h;
    const Vector2 p3 = c.origin + c.axisY * h;
    const std::array<Vector2, 4> corners{p0, p1, p2, p3};
    if (!QuadRasterizer::Finite(corners)) return;
    const SDL_Color col = ToSDL(c.color);
    if (c.axisX == Vector2(1, 0) && c.axisY == Vector2(0, 1) && InRange(corners)) {
        ApplyClip(c);
        const SDL_FRect dst{std::round(p0.x), std::round(p0.y), w, h};
        SDL_SetTextureColorMod(e->texture, col.r, col.g, col.b);
        SDL_SetTextureAlphaMod(e->texture, col.a);
        SDL_RenderCopyF(renderer_, e->texture, nullptr, &dst);
        return;
    }
    // Turned text: the line's own pixels, filled as a quad (its rows run from the top).
    SDL_Surface* pixels = TextPixels(list.TextOf(c), c, *e);
    if (!pixels) return;
    TexelGrid grid;
    grid.texels = static_cast<const Color32*>(pixels->pixels);
    grid.width = pixels->w;
    grid.height = pixels->h;
    grid.rowStride = pixels->pitch / static_cast<int>(sizeof(Color32));
    FillQuad(c, corners, {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)}, &grid);
}

SDL_Surface* SoftwareRasterizer::TextPixels(std::string_view text, const DrawCommand& c,
                                            TextEntry& e) {
    if (e.pixels) return e.pixels;
    SDL_Surface* rendered =
        FontLibrary::Instance().Render(text, c.font.get(), c.fontSize, c.fontStyle);
    if (!rendered) return nullptr;
    e.pixels = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    return e.pixels;
}

void SoftwareRasterizer::DropText(TextEntry& e) {
    SDL_DestroyTexture(e.texture);
    if (e.pixels) SDL_FreeSurface(e.pixels);
    e.texture = nullptr;
    e.pixels = nullptr;
}

void SoftwareRasterizer::Evict() {
    if (frame_ % 60 != 0) return;
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.lastFrame > kKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastFrame > kKeepFrames) {
            DropText(it->second);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

void SoftwareRasterizer::CopyOut() {
    image_.width = surface_->w;
    image_.height = surface_->h;
    image_.pixels.resize(static_cast<size_t>(image_.width) * static_cast<size_t>(image_.height));
    const size_t rowBytes = static_cast<size_t>(image_.width) * sizeof(Color32);
    SDL_LockSurface(surface_);
    for (int y = 0; y < image_.height; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) +
                          static_cast<size_t>(y) * static_cast<size_t>(surface_->pitch);
        std::memcpy(&image_.pixels[static_cast<size_t>(image_.height - 1 - y) *
                                   static_cast<size_t>(image_.width)],
                    row, rowBytes);
    }
    SDL_UnlockSurface(surface_);
}

}  // namespace engine
