/*
 * Round-trips a generated picture through the JPEG codec and checks that bad sizes, a bad quality
 * and damaged files come back as errors.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/formats/JpegCodec.h"

namespace {

using engine::JpegCodec;
using engine::JpegImage;

JpegImage Gradient(int w, int h) {
    JpegImage img{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w * h * 3))};
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &img.rgb[static_cast<std::size_t>((y * w + x) * 3)];
            // Integer division keeps this below 255: at width 64 the last column gets 63 * 255 /
            // 64 = 251.
            p[0] = static_cast<std::uint8_t>(x * 255 / w);
            p[1] = static_cast<std::uint8_t>(y * 255 / h);
            p[2] = 128;
        }
    }
    return img;
}

TEST(JpegCodec, EncodesAFrameAndDecodesItBack) {
    const JpegImage img = Gradient(64, 48);
    auto jpeg = JpegCodec::Encode(img);
    ASSERT_TRUE(jpeg) << jpeg.error();
    ASSERT_GT(jpeg->size(), 4u);
    // FF D8 is the marker that starts a JPEG stream.
    EXPECT_EQ((*jpeg)[0], 0xFF);
    EXPECT_EQ((*jpeg)[1], 0xD8);
    auto back = JpegCodec::Decode(*jpeg);
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(back->width, 64);
    EXPECT_EQ(back->height, 48);
    ASSERT_EQ(back->rgb.size(), img.rgb.size());
    // JPEG is lossy, so the bytes are not compared for equality. The mean absolute difference over
    // the colour bytes must stay under 4 levels.
    long total = 0;
    for (std::size_t i = 0; i < img.rgb.size(); ++i) total += std::abs(int(back->rgb[i]) - int(img.rgb[i]));
    EXPECT_LT(double(total) / double(img.rgb.size()), 4.0) << "quality 75 keeps a smooth gradient close";
}

TEST(JpegCodec, RefusesBadPicturesAndBadFiles) {
    EXPECT_FALSE(JpegCodec::Encode(JpegImage{0, 10, {}}));
    // A 4 by 4 picture needs 4 * 4 * 3 = 48 bytes, so a buffer of 10 does not match its size.
    EXPECT_FALSE(JpegCodec::Encode(JpegImage{4, 4, std::vector<std::uint8_t>(10)}));
    EXPECT_FALSE(JpegCodec::Encode(Gradient(8, 8), 0));
    auto jpeg = JpegCodec::Encode(Gradient(32, 32));
    ASSERT_TRUE(jpeg);
    const std::vector<std::uint8_t> truncated(jpeg->begin(), jpeg->begin() + jpeg->size() / 2);
    for (const auto& bad : {std::vector<std::uint8_t>{}, std::vector<std::uint8_t>{1, 2, 3, 4, 5}, truncated}) {
        auto r = JpegCodec::Decode(bad);
        EXPECT_FALSE(r);
        EXPECT_NE(r.error().find("JPEG"), std::string::npos);
    }
}

}  // namespace
