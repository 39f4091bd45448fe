// The blitter against SDL's own software renderer, which drew every upright copy and fill of
// a frame before it: the same copy (unscaled, scaled nearest or linear, inside the frame,
// past its edge, under a clip) of the same random image over the same random frame, with
// and without a tint, must come out pixel for pixel the same.

#include "engine/render/Blitter.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

namespace engine {
namespace {

// Size of both frames under comparison. Rows are tightly packed, 96 * 4 = 384 bytes.
constexpr int kW = 96;
constexpr int kH = 64;

// One copy to be drawn by both renderers. The destination is in floats because that is what
// SDL_RenderCopyF takes; the clip is read only when clipped is set.
struct Copy {
    const char* what;
    int texW, texH;
    SDL_Rect src;
    SDL_FRect dst;
    bool linear;
    // Red is the lowest byte and alpha the highest: 0xffc08040 is red 0x40, green 0x80, blue 0xc0,
    // fully opaque.
    std::uint32_t tint;  // RGBA bytes; 0xffffffff: none
    bool clipped;
    SDL_Rect clip;
};

// The range of alpha in a test image, which decides how its pixels may be blended.
enum class Alpha { Opaque, ClearOrOpaque, Any };

// Random pixels, drawn from the caller's generator, so the order of calls decides what each image
// holds.
std::vector<std::uint32_t> Image(int w, int h, Alpha alpha, std::mt19937& rng) {
    std::vector<std::uint32_t> px(static_cast<size_t>(w * h));
    for (auto& p : px) {
        std::uint32_t a = rng() & 255;
        if (alpha == Alpha::Opaque) a = 255;
        // About half the pixels become opaque, a sixth clear, and the remaining third keep their
        // random alpha.
        if (alpha == Alpha::ClearOrOpaque) a = (rng() & 1) ? 255 : (rng() % 3 ? a : 0);
        p = (rng() & 0xffffffu) | a << 24;
    }
    return px;
}

class Blitting : public testing::Test {
protected:
    void SetUp() override {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr);
    }
    void TearDown() override {
        // The renderer draws into the surface's memory, so it has to go first.
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }

    // SDL's frame and ours after the same copy over the same frame.
    void Compare(const Copy& c, Alpha alpha) {
        // Seeding from the size and alpha kind gives the same pixels on every run, so a failing
        // case can be repeated by itself.
        std::mt19937 rng(static_cast<unsigned>(c.texW * 131 + c.texH * 7 + static_cast<int>(alpha)));
        const auto texels = Image(c.texW, c.texH, alpha, rng);
        const auto frame = Image(kW, kH, Alpha::Any, rng);

        SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                           SDL_TEXTUREACCESS_STATIC, c.texW, c.texH);
        SDL_UpdateTexture(t, nullptr, texels.data(), c.texW * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, c.linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        // SDL takes the tint in two parts, colour and alpha, so the packed value is split into its
        // bytes here; our blitter gets it whole.
        SDL_SetTextureColorMod(t, c.tint & 255, c.tint >> 8 & 255, c.tint >> 16 & 255);
        SDL_SetTextureAlphaMod(t, c.tint >> 24);
        SDL_RenderSetClipRect(renderer, nullptr);
        // SDL queues its drawing. The queue is emptied before the frame is written straight into
        // the surface, or earlier commands could land on top of it.
        SDL_RenderFlush(renderer);
        std::memcpy(surface->pixels, frame.data(), frame.size() * 4);
        SDL_RenderSetClipRect(renderer, c.clipped ? &c.clip : nullptr);
        SDL_RenderCopyF(renderer, t, &c.src, &c.dst);
        // The copy must have reached the surface before its pixels are compared below.
        SDL_RenderFlush(renderer);
        SDL_DestroyTexture(t);

        std::vector<std::uint32_t> ours = frame;
        const PixelTarget target{reinterpret_cast<std::uint8_t*>(ours.data()), kW, kH, kW * 4,
                                 PixelOrder::RGBA};
        // SDL's clip is a position and a size, ours two corners: {25, 10, 12, 40} becomes 25, 10
        // to 37, 50.
        const PixelBox box = c.clipped ? PixelBox{c.clip.x, c.clip.y, c.clip.x + c.clip.w,
                                                  c.clip.y + c.clip.h}
                                       : PixelBox{0, 0, kW, kH};
        const BlitImage image{texels.data(), c.texW, c.texH, c.texW, alpha == Alpha::Opaque, false};
        // SDL's renderer turns the destination into whole pixels by truncation.
        const IntRect to{static_cast<int>(c.dst.x), static_cast<int>(c.dst.y),
                         static_cast<int>(c.dst.w), static_cast<int>(c.dst.h)};
        blitter.Copy(target, box, image, {c.src.x, c.src.y, c.src.w, c.src.h}, to, c.linear,
                     c.tint);

        const auto* theirs = static_cast<const std::uint32_t*>(surface->pixels);
        // Differing pixels are counted so that a bad copy gives one failure with its extent, not
        // up to 6144 of them.
        int differing = 0;
        for (int i = 0; i < kW * kH; ++i) differing += theirs[i] != ours[static_cast<size_t>(i)];
        EXPECT_EQ(differing, 0);
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    // Shared by all copies of a test, so whatever it keeps from one copy must not show in the
    // next.
    Blitter blitter;
};

TEST_F(Blitting, CopiesComeOutAsSdlsRendererDrewThem) {
    const std::uint32_t none = 0xffffffffu, tinted = 0xffc08040u, faded = 0x80ffffffu,
                        both = 0x6040a0e0u;
    // Fractional destinations test the truncation towards zero: -7.5 becomes -7 and 45.6 becomes
    // 45. The last case takes its source from row 1 of an image one row high, so there is no pixel
    // to copy.
    const Copy copies[] = {
        {"unscaled", 20, 12, {2, 1, 16, 10}, {10.7f, 5.2f, 16, 10}, false, none, false, {}},
        {"unscaled, tinted", 20, 12, {0, 0, 20, 12}, {30, 40, 20, 12}, true, tinted, false, {}},
        {"unscaled past the frame", 30, 30, {0, 0, 30, 30}, {-7.5f, 50, 30, 30}, true, faded, false, {}},
        {"unscaled, clipped", 30, 20, {0, 0, 30, 20}, {20, 20, 30, 20}, false, both, true, {25, 10, 12, 40}},
        {"nearest, enlarged", 9, 7, {1, 1, 7, 5}, {12.3f, 8.9f, 45.6f, 31.2f}, false, none, false, {}},
        {"nearest, shrunk, tinted", 40, 40, {0, 0, 40, 40}, {50, 20, 17.5f, 23.2f}, false, both, false, {}},
        {"linear, enlarged", 9, 7, {0, 0, 9, 7}, {5.5f, 3.3f, 61.1f, 40.7f}, true, none, false, {}},
        {"linear, shrunk, tinted", 50, 31, {3, 2, 44, 27}, {40, 10, 21.2f, 13.9f}, true, tinted, false, {}},
        {"linear, one pixel wide", 1, 9, {0, 0, 1, 9}, {30, 10, 20, 30}, true, none, false, {}},
        {"linear past the frame", 12, 10, {0, 0, 12, 10}, {-20.2f, -9.6f, 90.4f, 70.1f}, true, faded, false, {}},
        {"nearest past the frame", 12, 10, {0, 0, 12, 10}, {60.2f, 40.6f, 70.4f, 50.1f}, false, none, false, {}},
        {"linear, clipped", 16, 16, {0, 0, 16, 16}, {10, 10, 60, 45}, true, none, true, {31, 17, 40, 20}},
        {"nearest, clipped, rounding past the source", 34, 7, {31, 1, 3, 2}, {46.8f, 25.6f, 40.5f, 32.5f}, false, both, true, {60, 0, 30, 50}},
        {"a source reaching past the image", 10, 1, {2, 1, 3, 1}, {10, 10, 30, 15}, true, none, false, {}},
    };
    for (const Copy& c : copies) {
        // Each case runs with the three alpha kinds, 42 comparisons in all, since opaque images
        // are announced to the blitter as such and may be drawn differently.
        for (Alpha alpha : {Alpha::Opaque, Alpha::ClearOrOpaque, Alpha::Any}) {
            SCOPED_TRACE(testing::Message() << c.what << ", alpha kind " << static_cast<int>(alpha));
            Compare(c, alpha);
        }
    }
}

TEST_F(Blitting, FillsBlendAsSdlsRendererDid) {
    std::mt19937 rng(5);
    const auto frame = Image(kW, kH, Alpha::Any, rng);
    // Alpha 255, 128, 1 and 0: opaque, about half, barely visible, and clear, which must leave the
    // frame as it was.
    for (std::uint32_t colour : {0xff204080u, 0x80ff8000u, 0x01ffffffu, 0x00ffffffu}) {
        SCOPED_TRACE(colour);
        SDL_RenderFlush(renderer);
        std::memcpy(surface->pixels, frame.data(), frame.size() * 4);
        // SDL's draw blend mode is none by default, which would overwrite the frame, alpha
        // included, instead of blending.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, colour & 255, colour >> 8 & 255, colour >> 16 & 255,
                               colour >> 24);
        const SDL_Rect r{10, 5, 50, 40};
        SDL_RenderFillRect(renderer, &r);
        SDL_RenderFlush(renderer);
        std::vector<std::uint32_t> ours = frame;
        Blitter::Fill({reinterpret_cast<std::uint8_t*>(ours.data()), kW, kH, kW * 4, PixelOrder::RGBA},
                      {0, 0, kW, kH}, {10, 5, 50, 40}, colour);
        // Compares the whole frame, so a fill that strays outside its rectangle fails as well.
        EXPECT_EQ(std::memcmp(surface->pixels, ours.data(), ours.size() * 4), 0);
    }
}

// A blitter that has drawn an image before must give the same pixels as one that has not, once the
// image's content and version change.
TEST(Stretching, AKeptStretchIsMadeAgainWhenItsImageChanges) {
    std::mt19937 rng(3);
    auto texels = Image(8, 8, Alpha::Opaque, rng);
    std::vector<std::uint32_t> frame(static_cast<size_t>(kW * kH));
    const PixelTarget target{reinterpret_cast<std::uint8_t*>(frame.data()), kW, kH, kW * 4,
                             PixelOrder::RGBA};
    Blitter kept;
    // Draws on a cleared frame and returns a copy of it, so two results can be compared although
    // both draws use the same buffer.
    auto draw = [&](Blitter& b, std::uint64_t version) {
        std::fill(frame.begin(), frame.end(), 0u);
        b.Copy(target, {0, 0, kW, kH}, {texels.data(), 8, 8, 8, true, false, 7, version},
               {0, 0, 8, 8}, {4, 4, 40, 30}, true, 0xffffffffu);
        return frame;
    };
    draw(kept, 1);
    // Flips the colour bits and leaves alpha at 255, so every pixel changes while the image still
    // fits its opaque flag.
    for (auto& p : texels) p ^= 0x00ffffffu;
    Blitter fresh;
    EXPECT_EQ(draw(kept, 2), draw(fresh, 2)) << "a new version is stretched afresh";
    // Sweeping may cost the blitter its kept stretch, but never the result: the same image and
    // version must come out as before.
    kept.Sweep();
    kept.Sweep();
    EXPECT_EQ(draw(kept, 2), draw(fresh, 2)) << "and after the kept copy is swept away";
}

// Tests the stretch by itself, without blending, tint or clip, against SDL's own linear stretch.
TEST(Stretching, LinearStretchesMatchSdls) {
    std::mt19937 rng(9);
    // Source width and height, then target width and height. Besides growing and shrinking both
    // ways, one case keeps its width and the last gets narrower but taller.
    const int sizes[][4] = {{2, 2, 7, 5}, {17, 9, 40, 33}, {31, 23, 12, 8}, {5, 30, 5, 61}, {64, 3, 9, 70}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(testing::Message() << s[0] << "x" << s[1] << " to " << s[2] << "x" << s[3]);
        auto texels = Image(s[0], s[1], Alpha::Any, rng);
        std::vector<std::uint32_t> theirs(static_cast<size_t>(s[2] * s[3])), ours(theirs.size());
        // These surfaces only wrap the vectors' memory, so SDL writes directly into theirs, and
        // freeing the surfaces leaves the pixels there for the comparison.
        SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(texels.data(), s[0], s[1], 32, s[0] * 4,
                                                               SDL_PIXELFORMAT_RGBA32);
        SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(theirs.data(), s[2], s[3], 32, s[2] * 4,
                                                             SDL_PIXELFORMAT_RGBA32);
        ASSERT_EQ(SDL_SoftStretchLinear(from, nullptr, to, nullptr), 0);
        SDL_FreeSurface(from);
        SDL_FreeSurface(to);
        Blitter::StretchLinear({texels.data(), s[0], s[1], s[0]}, {0, 0, s[0], s[1]}, ours.data(),
                               s[2], s[3]);
        EXPECT_EQ(theirs, ours);
    }
}

}  // namespace
}  // namespace engine
