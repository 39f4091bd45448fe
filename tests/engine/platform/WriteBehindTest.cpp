// Writes made by the background writer: durable like a direct write, never older than the
// newest content asked for, seen by every read, and failures told on the main thread only.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/WriteBehind.h"
#include "tests/engine/platform/TempDataFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using WriteBehindTest = TempDataFolder;

struct Heard {
    int written = 0;
    std::vector<std::string> errors;
    WriteBehind::Done Callback() {
        return [this](bool ok, const std::string& error) {
            if (ok) {
                ++written;
            } else {
                errors.push_back(error);
            }
        };
    }
};

int CountEntries(const fs::path& folder) {
    int n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder)) ++n;
    return n;
}

TEST_F(WriteBehindTest, TheLatestContentLandsAndEveryCallerHearsIt) {
    const fs::path file = dir / "options.dat";
    Heard heard;
    for (int i = 0; i < 40; ++i)
        WriteBehind::Write(file, "content " + std::to_string(i), heard.Callback());
    // A read waits for the file's writes, whatever the writer was doing.
    EXPECT_EQ(Storage::ReadFile(file), "content 39");
    EXPECT_EQ(heard.written, 0) << "outcomes are told only when the main thread takes them";
    WriteBehind::FlushAll();
    WriteBehind::DeliverResults();
    EXPECT_EQ(heard.written, 40);
    EXPECT_TRUE(heard.errors.empty());
    EXPECT_EQ(CountEntries(dir), 1);  // no temporary file left behind
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(WriteBehindTest, StorageSeesQueuedFilesAndNeverLetsAnOlderOneLandLater) {
    struct Case {
        const char* what;
        void (*act)(const fs::path& file);
        const char* expected;  // the file's content afterwards; nullptr: gone
    };
    const Case cases[] = {
        {"a direct write after a queued one",
         [](const fs::path& f) { Storage::WriteFileAtomic(f, "direct"); }, "direct"},
        {"a deletion after a queued write", [](const fs::path& f) { Storage::Delete(f); }, nullptr},
        {"a rename of a queued file",
         [](const fs::path& f) { Storage::Rename(f, fs::path(f).replace_extension(".moved")); },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = dir / "slot.save";
        WriteBehind::Write(file, std::string(1 << 20, 'q'));
        c.act(file);
        WriteBehind::FlushAll();
        if (c.expected) {
            EXPECT_EQ(Storage::ReadFile(file), c.expected);
        } else {
            EXPECT_FALSE(fs::exists(file));
        }
        fs::remove(file);
        fs::remove(fs::path(file).replace_extension(".moved"));
    }

    // Existence, listings and write times wait for the queued file.
    WriteBehind::Write(dir / "Game_1.save", std::string(1 << 20, 'a'));
    EXPECT_TRUE(Storage::Exists(dir / "Game_1.save"));
    WriteBehind::Write(dir / "Game_2.save", std::string(1 << 20, 'b'));
    EXPECT_EQ(Storage::ListFiles(dir, ".save"),
              (std::vector<std::string>{"Game_1.save", "Game_2.save"}));
    WriteBehind::Write(dir / "Game_3.save", "c");
    EXPECT_TRUE(Storage::LastWriteTime(dir / "Game_3.save").has_value());
    WriteBehind::DeliverResults();
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(WriteBehindTest, AFailureIsToldOnceOnTheMainThreadAndTheOldFileKept) {
    ASSERT_TRUE(Storage::WriteFileAtomic(dir / "plain", "keep"));
    Heard heard;
    WriteBehind::Write(dir / "plain" / "child", "x", heard.Callback());  // the parent is a file
    WriteBehind::Write(dir / "plain" / "other", "y");                    // no callback: logged
    WriteBehind::FlushAll();
    EXPECT_TRUE(log.entries().empty()) << "nothing is logged from the writer thread";
    WriteBehind::DeliverResults();
    ASSERT_EQ(heard.errors.size(), 1u);
    EXPECT_NE(heard.errors[0].find("cannot write"), std::string::npos) << heard.errors[0];
    EXPECT_EQ(heard.written, 0);
    EXPECT_EQ(log.Count(LogType::Error), 1);
    EXPECT_TRUE(log.Contains(LogType::Error, "other"));
    EXPECT_EQ(Storage::ReadFile(dir / "plain"), "keep");
    WriteBehind::DeliverResults();
    EXPECT_EQ(heard.errors.size(), 1u) << "an outcome is told once";
}

TEST_F(WriteBehindTest, PreferencesSavedInTheBackgroundPersistAndAFailureIsRetriedAtSave) {
    Preferences::SetInt("volume", 7);
    Preferences::SaveInBackground();
    Preferences::Reset();
    EXPECT_EQ(Preferences::GetInt("volume"), 7);  // the reload waited for the write

    // The file's place is taken by a folder: the background write fails and the values stay
    // unsaved, so the shutdown save tries again and reports.
    Preferences::SetInt("volume", 8);
    fs::remove(dir / "prefs.json");
    fs::create_directories(dir / "prefs.json" / "x");
    Preferences::SaveInBackground();
    WriteBehind::FlushAll();
    WriteBehind::DeliverResults();
    EXPECT_EQ(log.Count(LogType::Error), 1);
    EXPECT_FALSE(Preferences::Save());

    fs::remove_all(dir / "prefs.json");
    EXPECT_TRUE(Preferences::Save());
    Preferences::Reset();
    EXPECT_EQ(Preferences::GetInt("volume"), 8);
}

}  // namespace
}  // namespace engine
