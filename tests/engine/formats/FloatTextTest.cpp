// The reference runtime's own output for these is checked in NrbfCrossCheckTest; these pin
// the layout rules and the parser's refusals without Mono.

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

#include "engine/formats/FloatText.h"

namespace {

using engine::FloatText;

TEST(FloatText, WritesTheRoundTripForm) {
    EXPECT_EQ(FloatText::Format(2.5f), "2.5");
    EXPECT_EQ(FloatText::Format(0.1f), "0.1");
    EXPECT_EQ(FloatText::Format(1.0f / 3), "0.333333343");
    EXPECT_EQ(FloatText::Format(16777216.0f), "16777216");
    EXPECT_EQ(FloatText::Format(1e7f), "1E+07");
    EXPECT_EQ(FloatText::Format(1e-5f), "1E-05");
    EXPECT_EQ(FloatText::Format(1e-4f), "0.0001");
    EXPECT_EQ(FloatText::Format(-0.0f), "0");
    EXPECT_EQ(FloatText::Format(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(FloatText::Format(1e15), "1E+15");
    EXPECT_EQ(FloatText::Format(1e14), "100000000000000");
    EXPECT_EQ(FloatText::Format(5e-324), "4.94065645841247E-324");
    EXPECT_EQ(FloatText::Format(std::nan("")), "NaN");
    EXPECT_EQ(FloatText::Format(-INFINITY), "-Infinity");
}

TEST(FloatText, IgnoresTheDeviceCulture) {
    const char* old = std::setlocale(LC_ALL, nullptr);
    const std::string saved = old ? old : "C";
    const bool comma = std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "fr_FR.UTF-8");
    EXPECT_EQ(FloatText::Format(1.5f), "1.5");
    auto v = FloatText::ParseFloat("2.5");
    std::setlocale(LC_ALL, saved.c_str());
    ASSERT_TRUE(v);
    EXPECT_EQ(*v, 2.5f);
    if (!comma) GTEST_SKIP() << "no comma-decimal locale installed; checked under the C locale only";
}

TEST(FloatText, ParsesNumbersAndRefusesOtherText) {
    EXPECT_EQ(*FloatText::ParseDouble(" -1.25E+02 "), -125.0);
    EXPECT_EQ(*FloatText::ParseDouble("+.5"), 0.5);
    EXPECT_EQ(*FloatText::ParseDouble("1e-400"), 0.0);
    EXPECT_TRUE(std::isinf(*FloatText::ParseFloat("-Infinity")));
    EXPECT_TRUE(std::isnan(*FloatText::ParseFloat("NaN")));
    for (const char* bad : {"", " ", "abc", "1,5", "1.5x", "inf", "nan", "0x10", "--1", "1e400", "1e39f"}) {
        EXPECT_FALSE(FloatText::ParseDouble(bad) && FloatText::ParseFloat(bad)) << bad;
    }
    EXPECT_FALSE(FloatText::ParseFloat("1e39"));
    EXPECT_FALSE(FloatText::ParseDouble("1e400"));
}

}  // namespace
