// The value types the JSON binding reads: colour strings and the Euler convention.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"

namespace engine {
namespace {

TEST(JsonColourValue, ParsesHtmlStrings) {
    struct Case {
        const char* text;
        bool ok;
        Color expected;
    };
    // The leading # is optional for hex digits but not allowed before a name. Three digits are
    // doubled, so a becomes AA, and without an alpha pair alpha is 1. In 00ff0080 the last pair is
    // 0x80, giving 128 / 255.
    const Case cases[] = {
        {"#FF0000", true, Color::red()},
        {"00ff0080", true, {0, 1, 0, 128 / 255.0f}},
        {"#336699CC", true, {0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 0xCC / 255.0f}},
        {"#abc", true, {0xAA / 255.0f, 0xBB / 255.0f, 0xCC / 255.0f, 1}},
        {"Teal", true, {0, 128 / 255.0f, 128 / 255.0f, 1}},
        {"#12345", false, {}},
        {"#GG0000", false, {}},
        {"", false, {}},
        {"#", false, {}},
        {"#teal", false, {}},
        {"#FF00000000", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // An unusual starting colour shows that a failed parse leaves the output untouched.
        Color result(0.1f, 0.2f, 0.3f, 0.4f);
        EXPECT_EQ(Color::TryParseHtmlString(c.text, result), c.ok);
        EXPECT_EQ(result, c.ok ? c.expected : Color(0.1f, 0.2f, 0.3f, 0.4f));
    }
}

TEST(JsonColourValue, WritesHtmlStringsAndLerpsClamped) {
    // Channels round to the nearest step: 0.5 * 255 is 127.5, written as 80 (128). Out-of-range
    // channels in the next check are clamped, 2 to FF and -1 to 00.
    EXPECT_EQ(Color(1, 0.5f, 0, 1).ToHtmlStringRGBA(), "FF8000FF");
    EXPECT_EQ(Color(2, -1, 0.2f, 0).ToHtmlStringRGBA(), "FF003300");
    EXPECT_EQ(Color(2, -1, 0.2f, 0).ToHtmlStringRGB(), "FF0033");
    Color back;
    ASSERT_TRUE(
        Color::TryParseHtmlString("#" + Color(0.2f, 0.4f, 0.6f, 0.8f).ToHtmlStringRGBA(), back));
    // Rounding to 8 bits can move a channel by at most half a step, hence the tolerance.
    EXPECT_NEAR(back.g, 0.4f, 0.5f / 255);

    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.25f), Color(0.25f, 0.25f, 0.25f, 1));
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 3), Color::white());
    // Without clamping, 0 + (1 - 0) * -1 gives -1, while alpha stays 1 because both ends have it.
    EXPECT_EQ(Color::LerpUnclamped(Color::black(), Color::white(), -1), Color(-1, -1, -1, 1));
    EXPECT_NE(Color::clear(), Color::black());
}

TEST(JsonRotationValue, EulerAnglesTurnZThenXThenY) {
    const Vector3 e(10, 20, 30);
    // A quaternion product applies its rightmost factor first, so this turns about Z, then X, then
    // Y.
    const Quaternion expected = glm::angleAxis(glm::radians(e.y), Vector3(0, 1, 0)) *
                                glm::angleAxis(glm::radians(e.x), Vector3(1, 0, 0)) *
                                glm::angleAxis(glm::radians(e.z), Vector3(0, 0, 1));
    // q and -q are the same rotation, so the dot product may be 1 or -1.
    EXPECT_NEAR(std::abs(glm::dot(QuaternionFromEuler(e), expected)), 1.0f, 1e-6f);
}

TEST(JsonRotationValue, EulerAnglesComeBackForTheSameRotation) {
    // At an X of 90 or -90 the Y and Z turns share an axis, so many triples describe one rotation.
    // The loop therefore compares rotations, not angles.
    const Vector3 cases[] = {{0, 0, 0},   {10, 20, 30}, {-30, 200, 45}, {89, 10, 10},
                             {90, 30, 0}, {-90, 0, 40}, {180, 0, 0},    {45, -135, 170}};
    for (const auto& e : cases) {
        SCOPED_TRACE(testing::Message() << e.x << ", " << e.y << ", " << e.z);
        const Quaternion q = QuaternionFromEuler(e);
        const Vector3 back = EulerFromQuaternion(q);
        for (int i = 0; i < 3; ++i) {
            // Angles come back in [0, 360), so an input such as -30 cannot return as written.
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
        const Quaternion again = QuaternionFromEuler(back);
        // Where the three axes land fixes a rotation completely, whatever the quaternion's sign.
        for (const Vector3 axis : {Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 1)}) {
            const Vector3 a = q * axis;
            const Vector3 b = again * axis;
            EXPECT_NEAR(glm::length(a - b), 0.0f, 1e-4f);
        }
    }
    // Away from those poles, with angles already in range, the original triple itself must return.
    const Vector3 plain = EulerFromQuaternion(QuaternionFromEuler({10, 20, 30}));
    EXPECT_NEAR(plain.x, 10, 1e-3);
    EXPECT_NEAR(plain.y, 20, 1e-3);
    EXPECT_NEAR(plain.z, 30, 1e-3);
}

}  // namespace
}  // namespace engine
