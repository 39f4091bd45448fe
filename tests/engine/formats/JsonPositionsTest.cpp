// Where each value of a parsed document stood in its text, and the keys it held twice.

#include <gtest/gtest.h>

#include <string>

#include "engine/formats/JsonPositions.h"
#include "engine/formats/JsonText.h"

namespace engine {
namespace {

// The parse keeps the last of a key written twice; each later key is noted with its place.
TEST(JsonPositions, KeysWrittenTwiceAreNotedInTheOrderMet) {
    const std::string text = "{\"a\": 1,\n \"b\": {\"c\": 1, \"c\": [2]},\n \"a\": 3}";
    nlohmann::json j;
    std::string error;
    JsonPositions positions;
    ASSERT_TRUE(ParseJsonText(text, "f.json", j, error, &positions)) << error;
    EXPECT_EQ(j["a"], 3);
    EXPECT_EQ(j["b"]["c"], nlohmann::json::array({2}));
    EXPECT_EQ(positions.Of(&j["a"]), "3:7");
    const auto& duplicates = positions.duplicateKeys();
    ASSERT_EQ(duplicates.size(), 2u);
    EXPECT_EQ(duplicates[0].key, "c");
    EXPECT_EQ(positions.AtOffset(duplicates[0].offset), "2:16");
    EXPECT_EQ(duplicates[1].key, "a");
    EXPECT_EQ(positions.AtOffset(duplicates[1].offset), "3:2");

    // A new parse starts afresh.
    ASSERT_TRUE(ParseJsonText("{\"a\": 1}", "f.json", j, error, &positions));
    EXPECT_TRUE(positions.duplicateKeys().empty());
}

}  // namespace
}  // namespace engine
