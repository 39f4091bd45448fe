/*
 * Tests the packing of text as Base64 over a four-byte little-endian length followed by a gzip
 * stream. Round trips check the frame itself. Frame and Gz then build damaged variants by hand,
 * which must be refused with a fitting message, and a last test checks the output limit of the
 * plain decompressor.
 */
#include <gtest/gtest.h>

#include <zlib.h>

#include "engine/formats/Base64.h"
#include "engine/formats/GzipCodec.h"

namespace {

using engine::Base64;
using engine::GzipCodec;

std::string BigText() {
    std::string s;
    for (int i = 0; i < 20000; ++i) s += "Binary" + std::to_string(i * 7919 % 1000) + "||";
    return s;
}

TEST(GzipCodec, CompressedTextRoundTripsAndIsFramedWithItsLength) {
    for (const std::string& text : {std::string(), std::string("Binary AAEAAAD/////AQAAAAAAAAAM||x \xE2\x9C\x93"), BigText()}) {
        const std::string packed = GzipCodec::CompressText(text);
        auto raw = Base64::Decode(packed);
        ASSERT_TRUE(raw);
        // Four length bytes plus the least a gzip stream needs, a 10-byte header and an 8-byte
        // trailer, which holds for the empty text too.
        ASSERT_GE(raw->size(), 4u + 18u);
        const std::uint32_t stored = (*raw)[0] | ((*raw)[1] << 8) | ((*raw)[2] << 16) | ((*raw)[3] << 24);
        EXPECT_EQ(stored, text.size());
        EXPECT_EQ((*raw)[4], 0x1F);  // gzip magic
        EXPECT_EQ((*raw)[5], 0x8B);
        auto back = GzipCodec::DecompressText(packed);
        ASSERT_TRUE(back) << back.error();
        EXPECT_EQ(*back, text);
    }
}

std::string Frame(std::int32_t length, std::vector<std::uint8_t> gzip) {
    std::vector<std::uint8_t> b;
    // Low byte first. The unsigned cast turns -1 into 0xFFFFFFFF, written as four FF bytes.
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(length) >> (8 * i)));
    b.insert(b.end(), gzip.begin(), gzip.end());
    return Base64::Encode(b);
}

std::vector<std::uint8_t> Gz(const std::string& s) {
    return GzipCodec::Compress(std::span(reinterpret_cast<const std::uint8_t*>(s.data()), s.size()));
}

TEST(GzipCodec, RejectsBadCompressedTextWithAReason) {
    const std::string text = "hello hello hello hello";
    const auto gz = Gz(text);
    const auto n = static_cast<std::int32_t>(text.size());
    auto corrupt = gz;
    corrupt[gz.size() / 2] ^= 0x55;
    auto badCrc = gz;
    // The trailer is four bytes of CRC and four of length, so this flips a bit in the CRC and
    // leaves the data intact.
    badCrc[gz.size() - 6] ^= 0x01;
    auto trailing = gz;
    trailing.push_back(0);
    std::vector<std::uint8_t> zlibFramed(compressBound(text.size()));
    uLongf zlen = zlibFramed.size();
    // compress writes a zlib wrapper instead of a gzip one. zlen goes in as the capacity and comes
    // back as the size used.
    compress(zlibFramed.data(), &zlen, reinterpret_cast<const Bytef*>(text.data()), text.size());
    zlibFramed.resize(zlen);

    // The text has 23 bytes, so a stored 24 is found too long after decoding and a stored 22 is
    // overrun by the data.
    const std::pair<std::string, const char*> cases[] = {
        {"not base64!", "Base64"},
        {Base64::Encode(std::string("\x01\x00")), "shorter than its length"},
        {Frame(-1, gz), "negative length"},
        {Frame(n + 1, gz), "length says"},
        {Frame(n - 1, gz), "longer than"},
        {Frame(0x7FFFFFFF, gz), "impossible"},
        {Frame(n, std::vector<std::uint8_t>(gz.begin(), gz.begin() + gz.size() / 2)), "truncated"},
        {Frame(n, corrupt), "gzip"},
        {Frame(n, badCrc), "gzip"},
        {Frame(n, trailing), "after the end"},
        {Frame(n, zlibFramed), "gzip"},
        {Frame(n, {}), "gzip"},
    };
    for (const auto& [input, reason] : cases) {
        auto r = GzipCodec::DecompressText(input);
        ASSERT_FALSE(r) << reason;
        EXPECT_NE(r.error().find(reason), std::string::npos) << reason << " / got: " << r.error();
    }
}

TEST(GzipCodec, DecompressStopsAtTheLimit) {
    const auto gz = Gz(std::string(100000, 'a'));
    // The limit is inclusive: exactly 100000 bytes pass.
    EXPECT_TRUE(GzipCodec::Decompress(gz, 100000));
    auto r = GzipCodec::Decompress(gz, 99999);
    ASSERT_FALSE(r);
    EXPECT_NE(r.error().find("longer than"), std::string::npos) << r.error();
}

}  // namespace
