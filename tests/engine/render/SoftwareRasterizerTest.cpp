// The software rasterizer on draw lists made by hand: turned quads (large ones too, as a
// shaking camera makes of a background) show their texture whole, geometry that is not finite
// or has no area draws nothing and never crashes, commands whose texture or font went away
// since they were recorded draw nothing, turned text shows, and clips and the seam between a
// quad's two triangles hold. Frames drawn in the window's pixel order make the same image;
// mirrored and nearly upright quads and a first clear over part of the frame draw as they
// should.

#include "engine/render/SoftwareRasterizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"

namespace engine {
namespace {

const Color32 kRed(255, 0, 0, 255);
const Color32 kBlue(0, 0, 255, 255);
const Color32 kBlack(0, 0, 0, 255);

Color32 At(const FrameImage& image, int x, int yFromTop) {
    return image.pixels[static_cast<size_t>(image.height - 1 - yFromTop) *
                            static_cast<size_t>(image.width) +
                        static_cast<size_t>(x)];
}

// Red in its upper half, blue in its lower half (rows run from the bottom).
std::unique_ptr<Texture2D> Halves(int w, int h) {
    auto t = std::make_unique<Texture2D>(w, h);
    std::vector<Color32> px(static_cast<size_t>(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px[static_cast<size_t>(y * w + x)] = y < h / 2 ? kBlue : kRed;
    t->SetPixels32(px);
    return t;
}

std::unique_ptr<Texture2D> Solid(Color32 c) {
    auto t = std::make_unique<Texture2D>(4, 4);
    t->SetPixels32(std::vector<Color32>(16, c));
    return t;
}

// A w x h box centred on (cx, cy), turned by the angle (radians); corners from the top left.
struct Box {
    Vector2 centre;
    Vector2 size;
    float angle;

    Vector2 Point(float lx, float ly) const {
        const float c = std::cos(angle), s = std::sin(angle);
        return {centre.x + lx * c - ly * s, centre.y + lx * s + ly * c};
    }
    std::array<Vector2, 4> Corners() const {
        const float hx = size.x / 2, hy = size.y / 2;
        return {Point(-hx, -hy), Point(hx, -hy), Point(hx, hy), Point(-hx, hy)};
    }
};

bool InFrame(const FrameImage& f, Vector2 p) {
    return p.x >= 0 && p.y >= 0 && p.x < f.width && p.y < f.height;
}

int CountNot(const FrameImage& f, Color32 c) {
    int n = 0;
    for (const Color32& p : f.pixels) n += !(p == c);
    return n;
}

class Rasterizing : public testing::Test {
protected:
    const FrameImage& Draw() { return rasterizer.Draw(list); }
    DrawList list;
    SoftwareRasterizer rasterizer;
};

TEST_F(Rasterizing, TurnedQuadsShowTheirTextureWholeAtAnySize) {
    struct Case {
        const char* what;
        int frameW, frameH, texW, texH;
        Box box;
    };
    const Case cases[] = {
        // A camera's shake turns the view a little: the whole background turns with it.
        {"a background under a shake", 1280, 720, 1728, 720, {{640, 360}, {1728, 720}, 0.0004f}},
        {"a background turned further", 1280, 720, 1728, 720, {{640, 360}, {1728, 720}, 0.02f}},
        {"a small sprite at 30 degrees", 200, 200, 16, 16, {{100, 100}, {60, 60}, 0.5236f}},
        {"a sprite upside down", 200, 200, 16, 16, {{100, 100}, {80, 40}, 3.14159f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto texture = Halves(c.texW, c.texH);
        list.Reset(c.frameW, c.frameH);
        list.Quad(c.box.Corners(), texture.get(), {0, 0, 1, 1}, Color::white());
        const FrameImage& f = Draw();
        // Down the middle of each half, every row: no stripes, no other colour.
        const float h = c.box.size.y;
        int checked = 0;
        for (float ly = -0.45f * h; ly <= 0.45f * h; ly += 1.0f) {
            if (std::fabs(ly) < 0.05f * h) continue;
            for (float lx : {-0.3f * c.box.size.x, 0.0f, 0.3f * c.box.size.x}) {
                const Vector2 p = c.box.Point(lx, ly);
                if (!InFrame(f, p)) continue;
                ASSERT_EQ(At(f, static_cast<int>(p.x), static_cast<int>(p.y)),
                          ly < 0 ? kRed : kBlue)
                    << "at local " << lx << ", " << ly;
                ++checked;
            }
        }
        EXPECT_GT(checked, 60);
        // Outside the quad nothing is drawn.
        const Vector2 outside = c.box.Point(0, 0.5f * h + 3.0f);
        if (InFrame(f, outside)) {
            EXPECT_EQ(At(f, static_cast<int>(outside.x), static_cast<int>(outside.y)), kBlack);
        }
    }
}

TEST_F(Rasterizing, GeometryThatIsNotFiniteOrHasNoAreaDrawsNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        std::array<Vector2, 4> corners;
    };
    const Case cases[] = {
        {"a NaN corner", {Vector2(10, 10), Vector2(nan, 10), Vector2(50, 50), Vector2(10, 50)}},
        {"an infinite corner",
         {Vector2(10, 10), Vector2(inf, 10), Vector2(inf, 50), Vector2(10, 50)}},
        {"all NaN, upright",
         {Vector2(nan, nan), Vector2(nan, nan), Vector2(nan, nan), Vector2(nan, nan)}},
        {"one point", {Vector2(20, 20), Vector2(20, 20), Vector2(20, 20), Vector2(20, 20)}},
        {"a line", {Vector2(0, 0), Vector2(50, 50), Vector2(90, 90), Vector2(10, 10)}},
    };
    auto texture = Solid(kRed);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        list.Reset(100, 100);
        list.Quad(c.corners, texture.get(), {0, 0, 1, 1}, Color::white());
        list.Quad(c.corners, nullptr, {0, 0, 1, 1}, Color::green());
        if (!std::isfinite(c.corners[1].x))
            list.Text("Hi", nullptr, 12, FontStyle::Normal, c.corners[1], {1, 0}, {0, 1},
                      Color::white());
        EXPECT_EQ(CountNot(Draw(), kBlack), 0);
    }
}

TEST_F(Rasterizing, HugeQuadsAreCutToTheFrame) {
    auto texture = Solid(kRed);
    for (float angle : {0.0f, 0.3f}) {
        SCOPED_TRACE(angle);
        list.Reset(100, 100);
        // Far beyond what SDL's own copies can turn into integers.
        list.Quad(Box{{50, 50}, {4e9f, 4e9f}, angle}.Corners(), texture.get(), {0, 0, 1, 1},
                  Color::white());
        const FrameImage& f = Draw();
        EXPECT_EQ(At(f, 50, 50), kRed);
        EXPECT_EQ(At(f, 0, 99), kRed);
    }
    list.Reset(100, 100);
    list.Clear({-1e12f, -1e12f, 2e12f, 2e12f}, Color::blue());
    EXPECT_EQ(At(Draw(), 10, 10), kBlue);
}

TEST_F(Rasterizing, ATextureOrFontGoneSinceTheFrameWasRecordedDrawsNothing) {
    auto texture = Solid(kRed);
    auto font = std::make_unique<Font>();
    list.Reset(100, 100);
    list.Rectangle({10, 10, 30, 30}, texture.get(), {0, 0, 1, 1}, Color::white());
    list.Quad(Box{{70, 70}, {20, 20}, 0.5f}.Corners(), texture.get(), {0, 0, 1, 1}, Color::white());
    list.Text("Gone", font.get(), 20, FontStyle::Normal, {10, 60}, {1, 0}, {0, 1}, Color::white());
    EXPECT_EQ(At(Draw(), 20, 20), kRed);
    texture.reset();
    font.reset();
    EXPECT_EQ(CountNot(Draw(), kBlack), 0) << "no plain box stands in for the texture";
}

TEST_F(Rasterizing, TurnedTextShowsInsideItsTurnedLine) {
    list.Reset(200, 200);
    // A line running straight down from (100, 20).
    list.Text("Turned", nullptr, 24, FontStyle::Normal, {100, 20}, {0, 1}, {-1, 0}, Color::white());
    const FrameImage& f = Draw();
    int lit = 0, stray = 0;
    for (int y = 0; y < f.height; ++y) {
        for (int x = 0; x < f.width; ++x) {
            if (At(f, x, y).r < 128) continue;
            (x <= 101 && x >= 60 && y >= 19 && y <= 130 ? lit : stray)++;
        }
    }
    EXPECT_GT(lit, 50);
    EXPECT_EQ(stray, 0);
}

TEST_F(Rasterizing, TurnedQuadsKeepToTheClipAndBlendTheirSeamOnce) {
    auto white = Solid({255, 255, 255, 255});
    list.Reset(100, 100);
    list.SetClip(Rect(20, 20, 40, 40));
    list.Quad(Box{{50, 50}, {80, 80}, 0.3f}.Corners(), white.get(), {0, 0, 1, 1}, {1, 1, 1, 0.5f});
    const FrameImage& f = Draw();
    for (int y = 0; y < f.height; ++y) {
        for (int x = 0; x < f.width; ++x) {
            const Color32 c = At(f, x, y);
            const bool inClip = x >= 20 && x < 60 && y >= 20 && y < 60;
            if (!inClip) {
                ASSERT_EQ(c, kBlack) << x << "," << y;
            } else {
                ASSERT_NEAR(c.r, 128, 1) << x << "," << y << ": half white over black, once";
            }
        }
    }
}

TEST_F(Rasterizing, FramesInEitherPixelOrderMakeTheSameImage) {
    auto halves = Halves(16, 16);
    list.Reset(120, 80);
    list.Clear({0, 0, 60, 80}, Color(0.2f, 0.4f, 0.6f, 1));
    list.Rectangle({5, 5, 40, 30}, halves.get(), {0, 0, 1, 1}, {1, 0.5f, 0.25f, 0.75f});
    list.Rectangle({50, 10, 33, 47}, halves.get(), {0, 0, 1, 1}, Color::white());
    list.Quad(Box{{80, 50}, {40, 20}, 0.6f}.Corners(), halves.get(), {0, 0, 1, 1}, Color::white());
    list.Rectangle({20, 50, 30, 20}, nullptr, {0, 0, 1, 1}, {0, 1, 0, 0.5f});
    list.Text("Order", nullptr, 14, FontStyle::Normal, {10, 40}, {1, 0}, {0, 1}, Color::yellow());
    const FrameImage rgba = Draw();
    SoftwareRasterizer bgra;
    bgra.SetPixelOrder(PixelOrder::BGRA);
    const FrameImage& other = bgra.Draw(list);
    EXPECT_TRUE(other.pixels == rgba.pixels);
    // The frame itself is in the asked order: red is its third byte.
    EXPECT_EQ(bgra.pixels()[10 * 120 + 52] & 0xffu, 0u);
    EXPECT_EQ(bgra.pixels()[10 * 120 + 52] >> 16 & 0xffu, 255u);
}

// An opaque texture is copied without blending; one translucent texel anywhere, even the very
// last, makes the texture blend, in either pixel order.
TEST_F(Rasterizing, OneTranslucentTexelMakesATextureBlend) {
    const Color32 half(255, 0, 0, 128);
    for (PixelOrder order : {PixelOrder::RGBA, PixelOrder::BGRA}) {
        SCOPED_TRACE(order == PixelOrder::RGBA ? "RGBA" : "BGRA");
        auto texture = Solid(kRed);
        std::vector<Color32> px(16, kRed);
        px.back() = half;  // the top row's right end (rows run from the bottom)
        texture->SetPixels32(px);
        list.Reset(8, 8);
        list.Clear({0, 0, 8, 8}, Color(0, 0, 1, 1));
        list.Rectangle({0, 0, 4, 4}, texture.get(), {0, 0, 1, 1}, Color::white());
        SoftwareRasterizer r;
        r.SetPixelOrder(order);
        const FrameImage& f = r.Draw(list);
        EXPECT_EQ(At(f, 0, 3), kRed);
        const Color32 blended = At(f, 3, 0);
        EXPECT_NEAR(blended.r, 128, 1);
        EXPECT_NEAR(blended.b, 127, 1);
    }
}

TEST_F(Rasterizing, MirroredAndNearlyUprightQuadsCoverTheirRectangle) {
    auto halves = Halves(8, 8);
    struct Case {
        const char* what;
        std::array<Vector2, 4> corners;
        Rect uv;
        Color32 top;
    };
    const Case cases[] = {
        {"mirrored upside down", {Vector2(20, 10), Vector2(60, 10), Vector2(60, 50), Vector2(20, 50)}, {0, 1, 1, -1}, kBlue},
        // A few hundredths of a pixel off upright, as a background under a slight shake.
        {"nearly upright", {Vector2(20.03f, 10), Vector2(60, 10.02f), Vector2(59.97f, 50), Vector2(20, 49.98f)}, {0, 0, 1, 1}, kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        list.Reset(80, 60);
        list.Quad(c.corners, halves.get(), c.uv, Color::white());
        const FrameImage& f = Draw();
        for (int y = 0; y < 60; ++y) {
            for (int x = 0; x < 80; ++x) {
                const bool inside = x >= 20 && x < 60 && y >= 10 && y < 50;
                if (!inside) {
                    ASSERT_EQ(At(f, x, y), kBlack) << x << "," << y;
                } else if (y < 28 || y > 31) {
                    ASSERT_EQ(At(f, x, y), y < 30 ? c.top : (c.top == kRed ? kBlue : kRed)) << x << "," << y;
                }
            }
        }
    }
}

TEST_F(Rasterizing, AChangedFilterModeTakesEffectWithoutAChangeOfPixels) {
    auto halves = Halves(4, 4);
    list.Reset(40, 40);
    list.Rectangle({0, 0, 40, 40}, halves.get(), {0, 0, 1, 1}, Color::white());
    const Color32 blended = At(Draw(), 20, 17);  // across the line between red and blue
    halves->filterMode = FilterMode::Point;
    EXPECT_EQ(At(Draw(), 20, 17), kRed) << "was " << int(blended.r) << "," << int(blended.b);
}

TEST_F(Rasterizing, AFirstClearOverPartOfTheFrameLeavesTheRestBlack) {
    list.Reset(40, 30);
    list.Clear({0, 0, 20, 30}, Color::red());
    EXPECT_EQ(At(Draw(), 30, 10), kBlack);
    list.Reset(40, 30);
    list.Clear({0, 0, 40, 30}, Color::blue());
    EXPECT_EQ(At(Draw(), 30, 10), kBlue);
    list.Reset(40, 30);
    list.Clear({0, 0, 20, 30}, Color::red());
    EXPECT_EQ(At(Draw(), 30, 10), kBlack) << "after a frame cleared whole, the next is black again";
}

}  // namespace
}  // namespace engine
