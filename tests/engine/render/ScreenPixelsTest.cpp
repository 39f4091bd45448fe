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
    const ScreenImage half = ScaleScreenImage(image, 2, 1);
    ASSERT_EQ(half.rgb.size(), 6u);
    EXPECT_LT(half.rgb[0], 128);
    EXPECT_GT(half.rgb[3], 128);
    const ScreenImage wide = ScaleScreenImage(image, 8, 4);
    EXPECT_EQ(wide.rgb[0], 0);
    EXPECT_EQ(wide.rgb.back(), 255);
    EXPECT_TRUE(ScaleScreenImage(ScreenImage{}, 3, 3).rgb.size() == 27u);
}

}  // namespace
}  // namespace engine
