/*
 * Feeds entries to a LogConsole whose output goes to temporary streams and a file, then reads back
 * the text. Repeats are folded into one counted line, so the console may still hold a line when a
 * test stops writing. For that reason each test lets the console go out of scope before reading,
 * while the streams live in the enclosing scope and stay open for that last write.
 */
#include "engine/core/LogConsole.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/TestGame.h"

namespace engine {
namespace {

std::string ReadAll(std::FILE* f) {
    // The stream was just written to, so it must be flushed and repositioned before it can be
    // read.
    std::fflush(f);
    std::rewind(f);
    std::string text;
    char buffer[256];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
    return text;
}

// Temporary files that closing also removes. They must outlive the console that writes to them.
struct Streams {
    Streams() : out(std::tmpfile()), err(std::tmpfile()) {}
    ~Streams() {
        std::fclose(out);
        std::fclose(err);
    }
    std::FILE* out;
    std::FILE* err;
};

LogEntry Entry(LogType type, std::string message, std::string context = "") {
    LogEntry entry;
    entry.type = type;
    entry.message = std::move(message);
    entry.contextName = std::move(context);
    return entry;
}

// Each step is a message, or "|" for the end of a frame.
TEST(LogConsole, FoldsAMessageRepeatedOnConsecutiveFramesIntoOneCountedLine) {
    struct Case {
        std::vector<std::string> steps;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {{"a", "|", "a", "|", "a", "|", "b", "|"}, "Info: a (3 times)\nInfo: b\n"},
        // A frame without it ends the run of repeats.
        {{"a", "|", "|", "a", "|"}, "Info: a\nInfo: a\n"},
        // Only the same line in a row folds.
        {{"a", "b", "a", "|", "a", "|"}, "Info: a\nInfo: b\nInfo: a (2 times)\n"},
        // Repeats within one frame fold too; nothing is lost at the flush.
        {{"a", "a"}, "Info: a (2 times)\n"},
        {{}, ""},
    };
    for (const auto& c : cases) {
        // New streams for each case, so that one case's output cannot show up in the next.
        Streams streams;
        {
            LogConsole console;
            console.SetTargets(streams.out, streams.err);
            for (const auto& step : c.steps) {
                if (step == "|") {
                    console.EndFrame();
                } else {
                    console.Write(Entry(LogType::Info, step));
                }
            }
        }  // the console shows what it holds when it goes
        EXPECT_EQ(ReadAll(streams.out), c.shown) << testing::PrintToString(c.steps);
    }
}

TEST(LogConsole, ErrorsGoToStderrTheRestToStdoutAndTheFileGetsEveryLineWithoutTheTrailer) {
    qvtest::TempFolder folder;
    const std::string file = (folder.path() / "run.log").string();
    Streams streams;
    {
        LogConsole console;
        console.SetTargets(streams.out, streams.err);
        console.SetTrailer("\n\n -> logger");
        ASSERT_TRUE(console.SetFile(file));
        // The trailer is cut from the end and the context name follows what is left, after the
        // message's second line.
        console.Write(Entry(LogType::Info, "one\n(From here)\n\n -> logger", "Box"));
        // This ending lacks the two line breaks of the trailer, so it does not match and stays in
        // the output.
        console.Write(Entry(LogType::Warning, "two -> logger"));
        console.Write(Entry(LogType::Error, "three\n\n -> logger"));
        console.Write(Entry(LogType::Error, "three"));  // the same line once cut: folded
        console.EndFrame();
        // The second frame has no repeat of "three", which ends the run, so the counted line
        // reaches stderr before the streams are switched off.
        console.EndFrame();
        console.SetStreams(false);
        console.Write(Entry(LogType::Info, "file only"));
        EXPECT_TRUE(console.SetFile(""));
    }
    EXPECT_EQ(ReadAll(streams.out), "Info: one\n(From here) [Box]\nWarning: two -> logger\n");
    EXPECT_EQ(ReadAll(streams.err), "Error: three (2 times)\n");
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(),
              "Info: one\n(From here) [Box]\nWarning: two -> logger\nError: three (2 times)\nInfo: file only\n");
}

}  // namespace
}  // namespace engine
