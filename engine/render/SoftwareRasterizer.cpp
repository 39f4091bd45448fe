/*
 * Paints a draw list into frame_, a block of 32-bit pixels with the top row first, on the CPU.
 * Render sizes and clears the frame, then runs the commands in order. Upright quads and unscaled
 * text go to Blitter as whole-pixel rectangles, and other shapes go to QuadRasterizer. Textures
 * and rendered text lines are kept between frames in the frame's own pixel order, stamped with the
 * frame that last used them, and dropped by Evict. The picture for callers is made from frame_
 * only when image() is asked for it.
 */
#include "engine/render/SoftwareRasterizer.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/FontLibrary.h"

namespace engine {

namespace {

// Frames a texture or text line may go undrawn before its upload is dropped.
constexpr std::uint64_t kKeepFrames = 120;
// Quads whose corners are this close to an upright rectangle are drawn as one.
constexpr float kUprightSlack = 1.0f / 16.0f;

// Expects the corners clockwise from the top left, with y growing downward. The comparison is
// exact, since quads that pass may be drawn as whole-pixel rectangles.
bool AxisAligned(const std::array<Vector2, 4>& p) {
    return p[0].y == p[1].y && p[2].y == p[3].y && p[0].x == p[3].x && p[1].x == p[2].x &&
           p[1].x > p[0].x && p[3].y > p[0].y;
}

// Upright within the slack, in either direction along each axis, with an area.
bool NearlyUpright(const std::array<Vector2, 4>& p) {
    // A triangle sent as a quad with its last corner doubled cannot pass: corners 0 and 2 would
    // have to be both near and apart in x.
    auto near = [](float a, float b) { return std::fabs(a - b) <= kUprightSlack; };
    return near(p[0].y, p[1].y) && near(p[3].y, p[2].y) && near(p[0].x, p[3].x) &&
           near(p[1].x, p[2].x) && std::fabs(p[2].x - p[0].x) > kUprightSlack &&
           std::fabs(p[2].y - p[0].y) > kUprightSlack;
}

// Corners SDL's copies and fills could take: they turn them into ints on the way.
bool InRange(const std::array<Vector2, 4>& p) {
    // About a million pixels either way, far inside what an int holds. Casting a float that does
    // not fit an int is undefined.
    constexpr float kLimit = 1 << 20;
    return std::all_of(p.begin(), p.end(), [](const Vector2& q) {
        return std::fabs(q.x) <= kLimit && std::fabs(q.y) <= kLimit;
    });
}

// The hash only narrows the search: different lines may share one, so TextLine also compares the
// text, font, size and style before using an entry.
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

// A rectangle as SDL's renderer turns it into whole pixels for a copy.
IntRect CopyRect(float x, float y, float w, float h) {
    // Position and size each lose their fraction on their own: x 10.7 with w 3.6 becomes 10 and 3,
    // covering pixels 10 to 12.
    return {static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h)};
}

// ... and for a fill, which covers at least one pixel each way.
IntRect FillRect(float x, float y, float w, float h) {
    return {static_cast<int>(x), static_cast<int>(y), std::max(static_cast<int>(w), 1),
            std::max(static_cast<int>(h), 1)};
}

// Colours are copied into the frame's words as they lie in memory.
static_assert(sizeof(Color32) == sizeof(std::uint32_t));
// UploadTexture also counts on this: the fourth byte of an RGBA pixel, its alpha, is the top byte
// of the word.
static_assert(std::endian::native == std::endian::little);

}  // namespace

SoftwareRasterizer::SoftwareRasterizer() = default;
SoftwareRasterizer::~SoftwareRasterizer() = default;

// Pixels already in frame_ are not converted, so a change of order belongs before the next Render.
void SoftwareRasterizer::SetPixelOrder(PixelOrder order) {
    if (order == order_) return;
    order_ = order;
    // Uploads are kept in the frame's order.
    textures_.clear();
    texts_.clear();
    blitter_.Forget();
    imageMade_ = false;
}

// Drawing goes by the clamped width_ and height_, not by the list's own size. The resize may leave
// old pixels in place, which ClearToBlack or a full clear then covers.
void SoftwareRasterizer::Prepare(int width, int height) {
    width_ = std::clamp(width, 1, Texture::kMaxSide);
    height_ = std::clamp(height, 1, Texture::kMaxSide);
    frame_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_));
}

// Made anew for each draw, because a resize in Prepare can move the pixels. The row length is in
// bytes: 800 pixels give 3200.
PixelTarget SoftwareRasterizer::Target() const {
    return {reinterpret_cast<std::uint8_t*>(const_cast<std::uint32_t*>(frame_.data())), width_,
            height_, width_ * static_cast<int>(sizeof(std::uint32_t)), order_};
}

const FrameImage& SoftwareRasterizer::Draw(const DrawList& list) {
    Render(list);
    return image();
}

void SoftwareRasterizer::Render(const DrawList& list) {
    // Counted first, so that entries used while drawing carry this frame's number when Evict
    // compares ages.
    ++frameCount_;
    Prepare(list.width(), list.height());
    imageMade_ = false;
    ClearToBlack(list);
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
    Evict();
}

void SoftwareRasterizer::ClearToBlack(const DrawList& list) {
    // A first clear over the whole frame paints every pixel anyway.
    const auto& commands = list.commands();
    // Uses the same ClearRect as DrawClear, so both agree on what gets covered. A clear with NaN
    // or infinite corners paints nothing, and the black fill below still runs.
    if (!commands.empty() && commands.front().type == DrawCommandType::Clear) {
        IntRect r;
        if (ClearRect(commands.front(), r) && r.x <= 0 && r.y <= 0 && r.x + r.w >= width_ &&
            r.y + r.h >= height_)
            return;
    }
    std::fill(frame_.begin(), frame_.end(), PixelFormat::Pack({0, 0, 0, 255}, order_));
}

PixelBox SoftwareRasterizer::CutToFrame(const Rect& area) const {
    // Cut in floats first: a rectangle from a wild matrix may not fit an int.
    auto cut = [](float v, int size) {
        return std::isfinite(v) ? std::clamp(v, 0.0f, static_cast<float>(size)) : 0.0f;
    };
    // Rounded outward so that partly covered pixels count: 10.2 to 15.2 gives 10 to 16.
    const int x0 = static_cast<int>(std::floor(cut(area.x, width_)));
    const int y0 = static_cast<int>(std::floor(cut(area.y, height_)));
    const int x1 = static_cast<int>(std::ceil(cut(area.xMax(), width_)));
    const int y1 = static_cast<int>(std::ceil(cut(area.yMax(), height_)));
    // A negative width gives an empty box here rather than a reversed one.
    return {x0, y0, std::max(x0, x1), std::max(y0, y1)};
}

PixelBox SoftwareRasterizer::ClipOf(const DrawCommand& c) const {
    return c.clipped ? CutToFrame(c.clip) : PixelBox{0, 0, width_, height_};
}

// Returns false, leaving r alone, when a corner is not finite.
bool SoftwareRasterizer::ClearRect(const DrawCommand& c, IntRect& r) const {
    const std::array<Vector2, 4> area{Vector2(c.area.x, c.area.y), Vector2(c.area.xMax(), c.area.y),
                                      Vector2(c.area.xMax(), c.area.yMax()),
                                      Vector2(c.area.x, c.area.yMax())};
    if (!QuadRasterizer::Finite(area)) return false;
    if (InRange(area)) {
        r = FillRect(c.area.x, c.area.y, c.area.width, c.area.height);
    } else {
        // Too far out for whole-pixel casts, so the part inside the frame is used. Unlike
        // FillRect, this may be empty.
        const PixelBox cut = CutToFrame(c.area);
        r = {cut.x0, cut.y0, cut.x1 - cut.x0, cut.y1 - cut.y0};
    }
    return true;
}

void SoftwareRasterizer::DrawClear(const DrawCommand& c) {
    IntRect r;
    if (!ClearRect(c, r)) return;
    Color32 colour(c.color);
    colour.a = 255;
    // The box passed is the whole frame, so a command's own clip does not limit a clear.
    // ClearToBlack depends on that when it skips its fill.
    Blitter::Set(Target(), {0, 0, width_, height_}, r, PixelFormat::Pack(colour, order_));
}

// Returns the kept copy while version and size still match, else converts the texture again into
// the same entry. Null means the texture has no area.
const SoftwareRasterizer::TextureEntry* SoftwareRasterizer::UploadTexture(const Texture& texture) {
    if (texture.width() <= 0 || texture.height() <= 0) return nullptr;
    TextureEntry& e = textures_[texture.GetInstanceID()];
    e.lastFrame = frameCount_;
    // The check for empty pixels catches an entry just created by the lookup, whose version could
    // match by chance.
    if (e.version == texture.version() && e.width == texture.width() &&
        e.height == texture.height() && !e.pixels.empty()) {
        return &e;
    }
    e.width = texture.width();
    e.height = texture.height();
    e.version = texture.version();
    // Kept with the top row first, as SDL keeps textures. A texture's bytes are RGBA words
    // already, so a row is a copy, its red and blue swapped for the other order; the same
    // pass tells whether every alpha is 255.
    const auto& px = texture.pixels();
    const size_t width = static_cast<size_t>(e.width);
    e.pixels.resize(width * static_cast<size_t>(e.height));
    // ANDing the words leaves the top byte at 255 only if every alpha is 255: a single 254 turns
    // it into 254.
    std::uint32_t alphas = 0xff000000u;
    for (int y = 0; y < e.height; ++y) {
        // In a texture 4 rows high, source row 0 goes to row 3.
        std::uint32_t* to = &e.pixels[static_cast<size_t>(e.height - 1 - y) * width];
        std::memcpy(to, &px[static_cast<size_t>(y) * width], width * sizeof(std::uint32_t));
        for (size_t x = 0; x < width; ++x) alphas &= to[x];
        if (order_ == PixelOrder::BGRA) {
            for (size_t x = 0; x < width; ++x) to[x] = PixelFormat::SwapRB(to[x]);
        }
    }
    e.opaque = (alphas & 0xff000000u) == 0xff000000u;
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
    // The small allowance lets an edge that rounding pushed just past 1 still count as inside
    // instead of repeating.
    const bool uvInside = uLo >= 0 && vLo >= 0 && uHi <= 1.0001f && vHi <= 1.0001f;
    // A mirrored uv such as x 0.75 with width -0.5 spans 0.25 to 0.75: inside, so it does not
    // repeat, but it has no plain source rectangle and is filled below.
    const bool plainCopy = uvInside && c.uv.width > 0 && c.uv.height > 0;
    if (AxisAligned(p) && InRange(p) && (!texture || plainCopy)) {
        DrawUpright(c, texture);
        return;
    }
    // Turned, skewed, mirrored, far out or repeating: filled here (texture rows run from the
    // bottom, as its coordinates do). Coordinates outside the texture repeat it.
    TexelGrid grid;
    if (texture) {
        const TextureEntry* e = UploadTexture(*texture);
        if (!e) return;
        // Starts at the last stored row, the texture's bottom one, and steps backwards. At 8 by 4
        // texels that is offset 24 and a stride of -8.
        grid.texels = e->pixels.data() + static_cast<size_t>(e->height - 1) * e->width;
        grid.width = e->width;
        grid.height = e->height;
        grid.rowStride = -e->width;
        grid.bilinear = texture->filterMode != FilterMode::Point;
        grid.repeat = !uvInside;
    }
    // The first corner is the top left, so it takes the largest v.
    const float u0 = c.uv.x, u1 = c.uv.xMax(), v0 = c.uv.yMax(), v1 = c.uv.y;
    FillQuad(c, p, {Vector2(u0, v0), Vector2(u1, v0), Vector2(u1, v1), Vector2(u0, v1)},
             texture ? &grid : nullptr);
}

// DrawQuad has already checked that the corners are upright and in range, so w and h are positive
// and fit the casts.
void SoftwareRasterizer::DrawUpright(const DrawCommand& c, const Texture* texture) {
    const auto& p = c.corners;
    const Color32 tint(c.color);
    const float w = p[1].x - p[0].x, h = p[3].y - p[0].y;
    if (!texture) {
        Blitter::Fill(Target(), ClipOf(c), FillRect(p[0].x, p[0].y, w, h),
                      PixelFormat::Pack(tint, order_));
        return;
    }
    const TextureEntry* e = UploadTexture(*texture);
    if (!e) return;  // a texture that cannot be drawn draws nothing
    const float tw = static_cast<float>(e->width);
    const float th = static_cast<float>(e->height);
    // The kept rows run from the top while v runs from the bottom. With 64 rows, a uv y of 0.25
    // and height of 0.5 ends at 0.75, so the source starts at row 16 and is 32 high.
    IntRect src{static_cast<int>(std::lround(c.uv.x * tw)),
                static_cast<int>(std::lround((1.0f - c.uv.yMax()) * th)),
                static_cast<int>(std::lround(c.uv.width * tw)),
                static_cast<int>(std::lround(c.uv.height * th))};
    // Start and size are rounded separately and can overshoot together: for 3 texels, a uv x of
    // 0.5 and width of 0.5 round to 2 and 2, and the width is cut to 1.
    src.w = std::max(1, std::min(src.w, e->width - src.x));
    src.h = std::max(1, std::min(src.h, e->height - src.y));
    const std::uint32_t packed = PixelFormat::Pack(tint, order_);
    // Going through 32 bits keeps a negative ID from filling the upper half, and adding 1 keeps
    // the result above 0: -1 becomes 4294967296.
    const auto id = static_cast<std::uint64_t>(static_cast<std::uint32_t>(texture->GetInstanceID())) + 1;
    blitter_.Copy(Target(), ClipOf(c), e->View(false, id), src, CopyRect(p[0].x, p[0].y, w, h),
                  texture->filterMode != FilterMode::Point, packed);
}

void SoftwareRasterizer::FillQuad(const DrawCommand& c, const std::array<Vector2, 4>& corners,
                                  const std::array<Vector2, 4>& uv, const TexelGrid* grid) {
    const PixelBox clip = ClipOf(c);
    const Color32 tint(c.color);
    if (NearlyUpright(corners)) {
        QuadRasterizer::FillUpright(Target(), clip, corners, uv, grid, tint);
        return;
    }
    QuadRasterizer::Fill(Target(), clip, corners, uv, grid, tint);
}

// Finds or renders one line of text. Colour is not part of the key, as the tint is applied when
// drawing, so a line that only changes colour is not rendered again.
const SoftwareRasterizer::TextEntry* SoftwareRasterizer::TextLine(std::string_view text,
                                                                  const DrawCommand& c) {
    const int fontId = c.font ? c.font->GetInstanceID() : 0;
    const int style = static_cast<int>(c.fontStyle);
    const std::uint64_t key = HashText(text, fontId, c.fontSize, style);
    auto it = texts_.find(key);
    if (it != texts_.end() && it->second.text == text && it->second.font == fontId &&
        it->second.size == c.fontSize && it->second.style == style) {
        it->second.lastFrame = frameCount_;
        // An entry without pixels records a line that could not be rendered, so the attempt is not
        // repeated each frame while the entry is kept.
        return it->second.pixels.empty() ? nullptr : &it->second;
    }
    TextEntry e;
    e.text.assign(text);
    e.font = fontId;
    e.size = c.fontSize;
    e.style = style;
    e.lastFrame = frameCount_;
    if (SDL_Surface* rendered =
            FontLibrary::Instance().Render(text, c.font.get(), c.fontSize, c.fontStyle)) {
        e.width = rendered->w;
        e.height = rendered->h;
        e.pixels.resize(static_cast<size_t>(e.width) * static_cast<size_t>(e.height));
        // These SDL names give the order of the bytes in memory, which is how the frame's words
        // are laid out.
        const Uint32 format =
            order_ == PixelOrder::RGBA ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_BGRA32;
        if (e.width <= 0 || e.height <= 0 ||
            SDL_ConvertPixels(e.width, e.height, rendered->format->format, rendered->pixels,
                              rendered->pitch, format, e.pixels.data(), e.width * 4) != 0) {
            // Empty pixels mark the failure for the return below and for later lookups.
            e.pixels.clear();
        }
        SDL_FreeSurface(rendered);
    }
    e.opaque = false;
    // The key was found but its entry belongs to another line with the same hash. Only one of them
    // is kept, so the newer takes the place.
    if (it != texts_.end()) {
        it->second = std::move(e);
    } else {
        it = texts_.emplace(key, std::move(e)).first;
    }
    return it->second.pixels.empty() ? nullptr : &it->second;
}

void SoftwareRasterizer::DrawText(const DrawList& list, const DrawCommand& c) {
    if (c.fontGiven && !c.font) return;  // the font went away after the frame was recorded
    const TextEntry* e = TextLine(list.TextOf(c), c);
    if (!e) return;
    const float w = static_cast<float>(e->width);
    const float h = static_cast<float>(e->height);
    const Vector2 p0 = c.origin;
    const Vector2 p1 = c.origin + c.axisX * w;
    const Vector2 p2 = c.origin + c.axisX * w + c.axisY * h;
    const Vector2 p3 = c.origin + c.axisY * h;
    const std::array<Vector2, 4> corners{p0, p1, p2, p3};
    if (!QuadRasterizer::Finite(corners)) return;
    const Color32 tint(c.color);
    // Unscaled, unturned text is copied pixel for pixel. Its origin is rounded first, since
    // CopyRect alone would turn 10.7 into 10 rather than 11.
    if (c.axisX == Vector2(1, 0) && c.axisY == Vector2(0, 1) && InRange(corners)) {
        const IntRect to = CopyRect(std::round(p0.x), std::round(p0.y), w, h);
        blitter_.Copy(Target(), ClipOf(c), e->View(true), {0, 0, e->width, e->height}, to, true,
                      PixelFormat::Pack(tint, order_));
        return;
    }
    // Scaled or turned text: the line's own pixels, filled as a quad (its rows run from the
    // top).
    TexelGrid grid;
    grid.texels = e->pixels.data();
    grid.width = e->width;
    grid.height = e->height;
    grid.rowStride = e->width;
    FillQuad(c, corners, {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)}, &grid);
}

void SoftwareRasterizer::Evict() {
    // Ages are looked at every 60th frame, so an entry goes 121 to 180 frames after its last use.
    // One last drawn in frame 60 survives frame 180, at an age of exactly 120, and goes at 240.
    if (frameCount_ % 60 != 0) return;
    auto stale = [this](const auto& entry) { return frameCount_ - entry.second.lastFrame > kKeepFrames; };
    std::erase_if(textures_, stale);
    std::erase_if(texts_, stale);
    blitter_.Sweep();
}

// Made at most once per Render, and the same object is refilled each time, so a held reference
// shows the newer frame after the next call.
const FrameImage& SoftwareRasterizer::image() {
    if (imageMade_) return image_;
    imageMade_ = true;
    image_.width = width_;
    image_.height = height_;
    image_.pixels.resize(frame_.size());
    for (int y = 0; y < height_; ++y) {
        const std::uint32_t* row = &frame_[static_cast<size_t>(y) * static_cast<size_t>(width_)];
        // Rows are turned over here: the result starts with the bottom row, while frame_ starts
        // with the top one.
        Color32* out = &image_.pixels[static_cast<size_t>(height_ - 1 - y) * static_cast<size_t>(width_)];
        if (order_ == PixelOrder::RGBA) {
            std::memcpy(static_cast<void*>(out), row, static_cast<size_t>(width_) * sizeof(Color32));
        } else {
            for (int x = 0; x < width_; ++x) out[x] = PixelFormat::Unpack(row[x], order_);
        }
    }
    return image_;
}

}  // namespace engine
