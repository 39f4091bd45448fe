/*
 * Feeds broken JSON to three entry points, ParseJsonText, ParseJsonFile and FromJsonText, and pins
 * the wording and position of what each reports. The first two return false and fill an error
 * string, while FromJsonText returns null, counts the error in its context and logs it. The
 * fixture's log capture lets the last test read that message back.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/formats/JsonText.h"

namespace engine {
namespace {

struct Note : Object {
    std::string text;
    template <class V>
    void Reflect(V& v) {
        QV_FIELD(text);
    }
};

class JsonTextTest : public testing::Test {
protected:
    // The function-local static runs the registration once per process, even if the suite is set
    // up again, as with a repeated run.
    static void SetUpTestSuite() {
        static const bool registered = [] {
            TypeRegistry::Register<Note>("TextNote");
            return true;
        }();
        (void)registered;
    }
    void SetUp() override { Log::SetStderr(false); }
    void TearDown() override { Log::SetStderr(true); }
    LogCapture log;
};

TEST_F(JsonTextTest, MalformedTextNamesLineAndColumn) {
    struct Case {
        const char* text;
        const char* prefix;
    };
    // Lines and columns count from 1 and point at the offending character. In the first case the
    // third line has two spaces, then "b" in quotes, a colon and a space, which puts x at column
    // 8.
    const Case cases[] = {
        {"{\n  \"a\": 1,\n  \"b\": x\n}", "f.json:3:8: "},
        {"[1, 2", "f.json:1:6: "},                      // at the end of the input
        {"{\"a\": \"line\nbreak\"}", "f.json:1:12: "},  // the raw newline itself is the fault
        {"", "f.json:1:1: "},
        {"{} {}", "f.json:1:4: "},
        {"\n\n  {\"a\" 1}", "f.json:3:8: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        nlohmann::json out;
        std::string error;
        EXPECT_FALSE(ParseJsonText(c.text, "f.json", out, error));
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(error.rfind(c.prefix, 0), 0u) << error;
        EXPECT_EQ(error.find("json.exception"), std::string::npos) << error;
        EXPECT_GT(error.size(), std::string_view(c.prefix).size())
            << "the message follows the position";
    }
}

TEST_F(JsonTextTest, FilesReportOpenFailuresAndFaultPositions) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("qv_json_text_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto good = dir / "good.json";
    const auto bad = dir / "bad.json";
    // The temporary stream closes at the end of the statement, so the text is on disk before it is
    // parsed.
    std::ofstream(good) << R"({"scenes": ["Title"]})";
    std::ofstream(bad) << "{\n  \"scenes\": [\"Title\",]\n}";

    nlohmann::json out;
    std::string error;
    EXPECT_TRUE(ParseJsonFile(good, out, error));
    EXPECT_EQ(out["scenes"][0], "Title");

    EXPECT_FALSE(ParseJsonFile(bad, out, error));
    EXPECT_EQ(error.rfind(bad.string() + ":2:22: ", 0), 0u) << error;

    EXPECT_FALSE(ParseJsonFile(dir / "missing.json", out, error));
    EXPECT_EQ(error, (dir / "missing.json").string() + ": cannot open");
    // A directory exists but is no readable file, and must give the same message as a missing
    // path.
    EXPECT_FALSE(ParseJsonFile(dir, out, error));
    EXPECT_EQ(error, dir.string() + ": cannot open");
    std::filesystem::remove_all(dir);
}

TEST_F(JsonTextTest, FromJsonTextReportsWhatStopsIt) {
    struct Case {
        const char* type;
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"TextNote", R"({"text": })", "copy:1:10: "},
        {"NoSuchType", R"({"text": "a"})", "Unknown type 'NoSuchType' (copy)"},
        {"TextNote", R"(["text"])", "TextNote: expected a JSON object, got array (copy)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The capture spans the whole loop, so without clearing it the count of one would fail
        // from the second case on.
        log.Clear();
        JsonReadContext ctx("copy");
        EXPECT_EQ(FromJsonText(c.type, c.text, ctx), nullptr);
        EXPECT_EQ(ctx.errors(), 1);
        ASSERT_EQ(log.Count(LogType::Error), 1);
        EXPECT_EQ(log.entries()[0].message.rfind(c.error, 0), 0u) << log.entries()[0].message;
    }
}

}  // namespace
}  // namespace engine
