/*
 * Pins the Base64 codec: known vectors in both directions, white space skipped while decoding, and
 * bad text refused with an error that says why.
 */
#include <gtest/gtest.h>

#include "engine/formats/Base64.h"

namespace {

using engine::Base64;

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    using namespace std::string_view_literals;
    // The sv literals carry their length, so "\0\0" stays two zero bytes instead of ending as an
    // empty C string, and encodes to AAA=.
    const std::pair<std::string_view, const char*> cases[] = {
        {""sv, ""}, {"f"sv, "Zg=="}, {"fo"sv, "Zm8="}, {"foo"sv, "Zm9v"}, {"foob"sv, "Zm9vYg=="},
        {"fooba"sv, "Zm9vYmE="}, {"foobar"sv, "Zm9vYmFy"}, {"\xff\xfe\xfd"sv, "//79"}, {"\0\0"sv, "AAA="},
    };
    for (auto [text, encoded] : cases) {
        EXPECT_EQ(Base64::Encode(text), encoded) << encoded;
        auto back = Base64::Decode(encoded);
        ASSERT_TRUE(back) << back.error();
        EXPECT_EQ(std::string(back->begin(), back->end()), text) << encoded;
    }
}

TEST(Base64, SkipsLineBreaksAndSpaces) {
    auto back = Base64::Decode(" Zm9v\r\nYmFy\n");
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(std::string(back->begin(), back->end()), "foobar");
    // A blank inside a quad, after whole quads.
    back = Base64::Decode("Zm9vZm9vY mFyYg==");
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(std::string(back->begin(), back->end()), "foofoobarb");
}

TEST(Base64, RejectsBadInputWithAReason) {
    // The reasons are matched as parts of the error text. Offsets count from 0, so the ! after
    // eight good characters is at offset 8. Zm-_ is refused because the URL-safe alphabet is not
    // accepted.
    const std::pair<const char*, const char*> cases[] = {
        {"Zm9v!", "invalid character"}, {"Zm9", "multiple of 4"}, {"Z===", "misplaced padding"},
        {"Zg=a", "after padding"},      {"Zg==Zg==", "after padding"}, {"=Zg=", "misplaced padding"},
        {"Zm9v|", "invalid character"}, {"Zm-_", "invalid character"},
        {"Zm9vZm9v!AAA", "invalid character at offset 8"}, {"Zm9vZm9vZg", "length 10 is not"},
    };
    for (auto [text, reason] : cases) {
        auto r = Base64::Decode(text);
        ASSERT_FALSE(r) << text;
        EXPECT_NE(r.error().find(reason), std::string::npos) << text << ": " << r.error();
    }
}

}  // namespace
