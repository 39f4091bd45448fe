// Where each value of a parsed document stood in its text, and the keys it held twice.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/formats/JsonPositions.h"
#include "engine/formats/JsonText.h"

namespace engine {
namespace {

// Text written piece by piece, noting the offset of each value that is to be found again.
struct Text {
    std::string text;
    std::vector<std::size_t> marks;
    Text& Put(std::string_view piece) {
        text += piece;
        return *this;
    }
    Text& Mark(std::string_view value) {
        marks.push_back(text.size());
        return Put(value);
    }
};

// Elements of long lists (which move as their list grows), of lists in lists, of a list at
// the root, and members of objects inside list elements all keep their own places.
TEST(JsonPositions, EveryValueKeepsItsPlaceWhereverItSits) {
    Text t;
    t.Put("{\"list\": [\n");
    for (int i = 0; i < 40; ++i) {
        t.Put("  ").Mark("{\"n\": ");
        t.Mark(std::to_string(i)).Put(i < 39 ? "},\n" : "}\n");
    }
    t.Put("], \"grid\": [");
    t.Mark("[").Mark("1").Put(", ").Mark("2").Put("], ");
    t.Mark("[").Mark("3").Put(", ").Mark("[").Mark("4").Put(", ").Mark("5").Put("]]");
    t.Put("]}");

    nlohmann::json j;
    std::string error;
    JsonPositions positions;
    ASSERT_TRUE(ParseJsonText(t.text, "f.json", j, error, &positions)) << error;
    std::vector<const nlohmann::json*> values;
    for (int i = 0; i < 40; ++i) {
        values.push_back(&j["list"][i]);
        values.push_back(&j["list"][i]["n"]);
    }
    const nlohmann::json& grid = j["grid"];
    for (const nlohmann::json* v : {&grid[0], &grid[0][0], &grid[0][1], &grid[1], &grid[1][0],
                                    &grid[1][1], &grid[1][1][0], &grid[1][1][1]}) {
        values.push_back(v);
    }
    ASSERT_EQ(values.size(), t.marks.size());
    for (size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(positions.Of(values[i]), positions.AtOffset(t.marks[i])) << i;
    }
    EXPECT_EQ(positions.Of(&j["list"][0]), "2:3");
    EXPECT_EQ(positions.Of(&j["list"][39]["n"]), "41:9");

    Text root;
    root.Put("[").Mark("7").Put(",\n ").Mark("{}").Put(", ").Mark("\"x\"").Put("]");
    ASSERT_TRUE(ParseJsonText(root.text, "f.json", j, error, &positions)) << error;
    EXPECT_EQ(positions.Of(&j), "1:1");
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(positions.Of(&j[i]), positions.AtOffset(root.marks[i]));
}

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
