/*
 * Round-trips byte and text samples through compression and checks that malformed packed data is
 * refused. Bytes turns each sample into the vector that Compress takes, and its output goes
 * straight into Decompress. The string pair gets the same treatment, and a size limit on a long
 * run shows that repeats really shrink.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "qv/save/CompressionHelper.h"

namespace QV {
namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

TEST(CompressionHelper, RoundTripsTextRepeatsAndNoise) {
    // The fixed seed gives the same noise on each run, so a failure can be repeated.
    std::mt19937 rng(7);
    std::string noise;
    for (int i = 0; i < 5000; ++i) noise += static_cast<char>(rng() & 0xFF);
    const std::string cases[] = {"",
                                 "a",
                                 "ab",
                                 "abcabcabcabcabcabcabc",
                                 std::string(10000, 'z'),
                                 "Binary" + std::string(300, 'A') + "||" + noise,
                                 noise};
    for (const std::string& text : cases) {
        const auto packed = CompressionHelper::Compress(Bytes(text));
        auto back = CompressionHelper::Decompress(packed);
        ASSERT_TRUE(back) << back.error();
        EXPECT_EQ(std::string(back->begin(), back->end()), text) << text.size();
    }
    EXPECT_LT(CompressionHelper::Compress(Bytes(std::string(10000, 'z'))).size(), 200u);
    auto text = CompressionHelper::DecompressString(
        CompressionHelper::CompressString("3:12|7:A*COLON*B:-1|3:12"));
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "3:12|7:A*COLON*B:-1|3:12");
}

TEST(CompressionHelper, RefusesStreamsThatPointOutsideTheirData) {
    // In the last stream the low five bits of 0x21 are the high part of the offset: 1 * 256 + 0 +
    // 1 = 257.
    const std::vector<std::vector<std::uint8_t>> bad = {
        {5, 'a'},           // a run of six literals with one byte
        {0x20, 0x00},       // a reference before anything was written
        {0, 'a', 0xE0},     // a long reference cut short
        {0, 'a', 0x21, 0},  // offset 257 into one byte
    };
    for (const auto& bytes : bad)
        EXPECT_FALSE(CompressionHelper::Decompress(bytes)) << bytes.size();
    EXPECT_FALSE(CompressionHelper::DecompressString("!!"));
}

}  // namespace
}  // namespace QV
