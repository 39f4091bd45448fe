/*
 * Checks reading a block of screen pixels and scaling an image. A read goes to the installed
 * reader, or gives a black block of the asked size when there is none. The reader is global state,
 * so a test that installs one must remove it before it ends. Images are rows of three bytes a
 * pixel, and scaling is checked first by rough brightness and then byte for byte.
 */
#include <gtest/gtest.h>

#include "engine/render/ScreenPixels.h"

namespace engine {
namespace {

TEST(ScreenPixels, WithoutAReaderTheBlockIsBlackAtTheAskedSize) {
    const ScreenImage image = ReadScreenPixels(10, 20, 6, 4);
    EXPECT_EQ(image.width, 6);
    EXPECT_EQ(image.height, 4);
    ASSERT_EQ(image.rgb.size(), 6u * 4u * 3u);
    for (auto b : image.rgb) EXPECT_EQ(b, 0);
}

TEST(ScreenPixels, AnInstalledReaderServesTheRead) {
    int seenX = -1, seenW = -1;
    // The lambda captures the test's locals by reference, so it must not stay installed after they
    // are gone. Its fill of 200 cannot be mistaken for the black fallback.
    SetScreenPixelReader([&](int x, int, int w, int h) {
        seenX = x;
        seenW = w;
        ScreenImage image;
        image.width = w;
        image.height = h;
        image.rgb.assign(static_cast<size_t>(w) * h * 3, 200);
        return image;
    });
    const ScreenImage image = ReadScreenPixels(3, 0, 2, 2);
    SetScreenPixelReader(nullptr);
    EXPECT_EQ(seenX, 3);
    EXPECT_EQ(seenW, 2);
    EXPECT_EQ(image.rgb[0], 200);
    // With the reader removed, reads fall back to black.
    EXPECT_EQ(ReadScreenPixels(0, 0, 1, 1).rgb[0], 0);
}

TEST(ScreenPixels, ScalingKeepsFlatColoursAndBlendsEdges) {
    ScreenImage image;
    image.width = 4;
    image.height = 2;
    // Left half black, right half white.
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            for (int c = 0; c < 3; ++c) image.rgb.push_back(x < 2 ? 0 : 255);
        }
    }
    // Each output pixel samples halfway between two source pixels of one colour. Index 3 is the
    // first byte of the second pixel, on the white side.
    const ScreenImage half = ScaleScreenImage(image, 2, 1);
    ASSERT_EQ(half.rgb.size(), 6u);
    EXPECT_LT(half.rgb[0], 128);
    EXPECT_GT(half.rgb[3], 128);
    const ScreenImage wide = ScaleScreenImage(image, 8, 4);
    EXPECT_EQ(wide.rgb[0], 0);
    EXPECT_EQ(wide.rgb.back(), 255);
    // An empty source still gives a full 3 x 3 image of 27 bytes.
    EXPECT_TRUE(ScaleScreenImage(ScreenImage{}, 3, 3).rgb.size() == 27u);
}

// Save screenshots are these bytes: each value exactly as bilinear sampling at pixel centres
// with rounding half away from zero gives, down and up, across rows and columns.
TEST(ScreenPixels, ScalingGivesTheSameBytesEveryTime) {
    ScreenImage image;
    image.width = 5;
    image.height = 3;
    for (int i = 0; i < 5 * 3 * 3; ++i)
        image.rgb.push_back(static_cast<std::uint8_t>((i * 53 + 7) % 256));
    // The first byte samples source x 0.5 * 5 / 3 - 0.5 = 0.33 and y 0.5 * 3 / 2 - 0.5 = 0.25. The
    // top row blends 7 and 166 to 60, the next 34 and 193 to 87, and a quarter of the way between
    // them is 66.75, which rounds to 67.
    const std::vector<std::uint8_t> down{67,  120, 87,  76,  129, 182, 170, 138, 148,
                                         107, 96,  128, 116, 169, 222, 147, 178, 61};
    const std::vector<std::uint8_t> up{
        7,   60,  113, 77,  130, 71,  160, 213, 26,  99,  152, 125, 119, 92,  145, 218, 31,  84,
        173, 114, 167, 131, 184, 237, 18,  71,  124, 87,  140, 81,  171, 224, 37,  110, 163, 136,
        129, 102, 155, 229, 42,  95,  184, 125, 121, 142, 195, 145, 34,  87,  140, 104, 157, 98,
        187, 240, 53,  126, 179, 152, 146, 119, 172, 245, 58,  111, 200, 141, 50,  158, 211, 8,
        50,  103, 156, 120, 106, 114, 203, 112, 69,  143, 148, 169, 114, 135, 188, 117, 74,  127,
        149, 158, 67,  174, 227, 24,  61,  114, 167, 131, 72,  125, 214, 27,  80,  153, 126, 179,
        93,  146, 199, 32,  85,  138, 115, 168, 77,  185, 238, 35};
    EXPECT_EQ(ScaleScreenImage(image, 3, 2).rgb, down);
    EXPECT_EQ(ScaleScreenImage(image, 8, 5).rgb, up);
}

}  // namespace
}  // namespace engine
