// Finding a value's line and column in JSON text, for located messages about content.

#include "engine/formats/JsonLocator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// One lookup and the position it should give, with line and column counted from 1.
struct Case {
    const char* name;
    std::string text;
    // A step is either a key, as in {"a"}, or an empty key with an index, as in {{}, 2}.
    std::vector<JsonPathStep> path;
    int line;
    int column;
};

TEST(JsonLocator, FindsTheValueAPathNames) {
    const std::vector<Case> cases = {
        {"the document", "  [1]", {}, 1, 3},
        {"a nested value", "{\"a\": {\"b\": [10, 20,\n  30]}}", {{"a"}, {"b"}, {{}, 2}}, 2, 3},
        {"keys inside strings are no keys", R"({"x": "\"b\": 1", "b": 2})", {{"b"}}, 1, 24},
        {"the last of duplicate keys", R"({"k": 1, "k": 2})", {{"k"}}, 1, 15},
        {"an escaped key", R"({"a\u0062": true})", {{"ab"}}, 1, 13},
        {"an index past the end stops at the array", R"({"e": [1]})", {{"e"}, {{}, 5}}, 1, 7},
        {"a missing key stops at the object", "{\"e\":\n {\"f\": 1}}", {{"e"}, {"g"}}, 2, 2},
        {"a byte-order mark is skipped", "\xEF\xBB\xBF{\"a\": 3}", {{"a"}}, 1, 10},
    };
    for (const Case& c : cases) {
        // In the duplicate case the second value stands at byte offset 14, hence column 15. The
        // byte-order mark is skipped as content, yet its three bytes still count towards column
        // 10.
        const JsonTextPosition p = LocateJsonValue(c.text, c.path);
        EXPECT_EQ(p.line, c.line) << c.name;
        EXPECT_EQ(p.column, c.column) << c.name;
    }
}

TEST(JsonLocator, TextThatIsNotJsonStaysWithinBounds) {
    const std::vector<std::string> texts = {"",     "{",    "{\"a", "[[[[", "{\"a\" 1 2 }",
                                            "\"\\", "{,,,}"};
    const std::vector<JsonPathStep> path = {{"a"}, {{}, 3}, {"b"}};
    for (const std::string& t : texts) {
        const JsonTextPosition p = LocateJsonValue(t, path);
        EXPECT_GE(p.line, 1);
        // Broken text has no right position to compare with, so the test asks for bounds: a column
        // may be at most one past the end.
        EXPECT_LE(p.column, static_cast<int>(t.size()) + 1) << t;
    }
}

}  // namespace
}  // namespace engine
