// The reference runtime's own output for these is checked in NrbfCrossCheckTest; these pin
// the layout rules and the parser's refusals without Mono.

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <locale>
#include <stdexcept>
#include <string>

#include "engine/formats/FloatText.h"

namespace {

using engine::FloatText;

TEST(FloatText, WritesTheRoundTripForm) {
    EXPECT_EQ(FloatText::Format(2.5f), "2.5");
    EXPECT_EQ(FloatText::Format(0.1f), "0.1");
    // Nine digits, not the shortest form: 0.33333334 would already read back as the same float.
    EXPECT_EQ(FloatText::Format(1.0f / 3), "0.333333343");
    EXPECT_EQ(FloatText::Format(16777216.0f), "16777216");
    // The larger 16777216 is written plain while 1e7 takes an exponent, so size alone does not
    // decide the layout.
    EXPECT_EQ(FloatText::Format(1e7f), "1E+07");
    EXPECT_EQ(FloatText::Format(1e-5f), "1E-05");
    EXPECT_EQ(FloatText::Format(1e-4f), "0.0001");
    EXPECT_EQ(FloatText::Format(-0.0f), "0");
    EXPECT_EQ(FloatText::Format(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(FloatText::Format(1e15), "1E+15");
    EXPECT_EQ(FloatText::Format(1e14), "100000000000000");
    // The smallest positive double gets 15 digits, although 5E-324 would read back as well.
    EXPECT_EQ(FloatText::Format(5e-324), "4.94065645841247E-324");
    EXPECT_EQ(FloatText::Format(std::nan("")), "NaN");
    EXPECT_EQ(FloatText::Format(-INFINITY), "-Infinity");
}

// Switches the C library and the C++ streams to a locale whose decimal separator is a comma,
// as many devices have; false when the machine has none (scripts/install-deps.sh --test
// installs de_DE.UTF-8).
bool UseCommaDecimalLocale() {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
        // A name may be accepted and still not use a comma, so the separator itself is checked.
        if (!std::setlocale(LC_ALL, name) || std::localeconv()->decimal_point[0] != ',') continue;
        try {
            // std::locale throws for a name it cannot build, even when setlocale took it. The C
            // library has been switched by then, so the caller restores both whatever this
            // function returns.
            std::locale::global(std::locale(name));
        } catch (const std::runtime_error&) {
            continue;
        }
        return true;
    }
    return false;
}

TEST(FloatText, IgnoresTheDeviceCulture) {
    const char* old = std::setlocale(LC_ALL, nullptr);
    // Copied into a string because later setlocale calls may overwrite the buffer the pointer
    // refers to.
    const std::string saved = old ? old : "C";
    const std::locale savedGlobal;
    const bool comma = UseCommaDecimalLocale();
    EXPECT_EQ(FloatText::Format(1.5f), "1.5");
    auto v = FloatText::ParseFloat("2.5");
    auto refused = FloatText::ParseFloat("2,5");
    // Restored before the ASSERT, which could leave the test early and hand the comma locale to
    // later tests.
    std::setlocale(LC_ALL, saved.c_str());
    std::locale::global(savedGlobal);
    ASSERT_TRUE(v);
    EXPECT_EQ(*v, 2.5f);
    EXPECT_FALSE(refused);
    if (!comma) GTEST_SKIP() << "no comma-decimal locale installed (scripts/install-deps.sh --test adds one)";
}

TEST(FloatText, ParsesNumbersAndRefusesOtherText) {
    EXPECT_EQ(*FloatText::ParseDouble(" -1.25E+02 "), -125.0);
    EXPECT_EQ(*FloatText::ParseDouble("+.5"), 0.5);
    // Underflow reads as zero, whereas overflow is refused.
    EXPECT_EQ(*FloatText::ParseDouble("1e-400"), 0.0);
    EXPECT_TRUE(std::isinf(*FloatText::ParseFloat("-Infinity")));
    EXPECT_TRUE(std::isnan(*FloatText::ParseFloat("NaN")));
    for (const char* bad : {"", " ", "abc", "1,5", "1.5x", "inf", "nan", "0x10", "--1", "1e400", "1e39f"}) {
        EXPECT_FALSE(FloatText::ParseDouble(bad) && FloatText::ParseFloat(bad)) << bad;
    }
    // 1e39 fits a double but exceeds the largest float, about 3.4e38.
    EXPECT_FALSE(FloatText::ParseFloat("1e39"));
    EXPECT_FALSE(FloatText::ParseDouble("1e400"));
}

}  // namespace
