/*
 * Checks file access at the level of the real file system: atomic replacement, clean-up of
 * abandoned temporary files, name checks, the default folder and listings. The tests work in the
 * fixture's own folder and often count its entries, because a temporary file left behind would
 * show up as one too many. Failures are provoked with real conditions, such as a size limit or a
 * file where a folder is needed, and must leave the old content in place. Process-wide settings
 * changed on the way are put back before the results are checked.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "tests/engine/platform/TempDataFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using StorageTest = TempDataFolder;

// Counts files and folders directly inside the folder, without descending, so a folder with
// contents counts as one.
int CountEntries(const fs::path& folder) {
    int n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder)) ++n;
    return n;
}

TEST_F(StorageTest, WriteReplacesContentAndReadsBack) {
    const fs::path file = dir / "save.dat";
    EXPECT_FALSE(Storage::ReadFile(file).has_value());
    EXPECT_TRUE(log.entries().empty());  // a missing file is not an error
    // The length is given because the text holds a zero byte: 5 + 1 + 5 = 11 bytes, where a plain
    // literal would end after "first".
    ASSERT_TRUE(Storage::WriteFileAtomic(file, std::string("first\0bytes", 11)));
    ASSERT_TRUE(Storage::WriteFileAtomic(file, "second"));
    EXPECT_EQ(Storage::ReadFile(file), "second");
    EXPECT_EQ(CountEntries(dir), 1);  // no temporary file left behind
    EXPECT_TRUE(Storage::Delete(file));
    EXPECT_FALSE(Storage::Exists(file));
    EXPECT_TRUE(Storage::Delete(file));  // already gone
}

// Temporary files of writers that died are removed when the folder is opened; files of live
// writers and files that only look alike stay.
TEST_F(StorageTest, OpeningTheFolderRemovesStaleTemporaryFiles) {
    // A child that exits at once supplies a process id known to be dead. It leaves by _exit so
    // that it runs none of the exit handlers inherited from the test program, and it must be
    // waited for, since an unreaped child still holds its id.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) ::_exit(0);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);  // its id now names no process
    const std::string dead = std::to_string(child);
    const std::string live = std::to_string(::getpid());
    const std::vector<std::string> stale = {".save_1.save.tmp-" + dead + "-3",
                                            ".QV_Preferences.json.tmp-" + dead + "-12"};
    // Each name misses one part of the pattern: the writer is alive, the leading dot is absent,
    // the number after the last dash is absent, or the process id is not a number. The last two
    // are ordinary names.
    const std::vector<std::string> kept = {".save_2.save.tmp-" + live + "-1",
                                           "save.tmp-" + dead + "-3", ".a.tmp-" + dead + "-",
                                           ".a.tmp-x-3", "save_1.save", "elsewhere"};
    for (const auto& name : stale) std::ofstream(dir / name) << "partial";
    for (const auto& name : kept) std::ofstream(dir / name) << "keep";
    // The fixture has already pointed Storage at this folder, so the path is moved away and back
    // to have it opened anew with the files in place.
    Storage::SetPersistentDataPath((dir / "elsewhere").string());
    Storage::persistentDataPath();
    Storage::SetPersistentDataPath(dir.string());
    EXPECT_EQ(Storage::persistentDataPath(), dir.string());
    for (const auto& name : stale) EXPECT_FALSE(fs::exists(dir / name)) << name;
    for (const auto& name : kept) EXPECT_TRUE(fs::exists(dir / name)) << name;
}

TEST_F(StorageTest, FailedWriteKeepsTheOldFile) {
    const fs::path file = dir / "save.dat";
    ASSERT_TRUE(Storage::WriteFileAtomic(file, "old"));

    // The file system refuses mid-write (as when the disk is full): the size limit makes
    // write() fail with EFBIG part-way through.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // The default action of SIGXFSZ ends the process; with the signal ignored, write() returns the
    // error instead.
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered, to 8 bytes against 4096 to be written. The hard limit stays,
    // so the process may raise the soft one again afterwards.
    small.rlim_cur = 8;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = Storage::WriteFileAtomic(file, std::string(4096, 'x'));
    // Restored before any check, because the limit covers every file the process writes, including
    // redirected test output.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(written);
    EXPECT_EQ(Storage::ReadFile(file), "old");
    EXPECT_EQ(CountEntries(dir), 1);
    EXPECT_TRUE(log.Contains(LogType::Error, "old file is kept"));
}

TEST_F(StorageTest, UnwritablePlacesFailWithError) {
    // The parent is a file.
    ASSERT_TRUE(Storage::WriteFileAtomic(dir / "plain", "keep"));
    EXPECT_FALSE(Storage::WriteFileAtomic(dir / "plain" / "child", "x"));
    EXPECT_EQ(Storage::ReadFile(dir / "plain"), "keep");

    // The target is a folder with contents: the rename fails and the folder is untouched.
    fs::create_directories(dir / "folder");
    ASSERT_TRUE(Storage::WriteFileAtomic(dir / "folder" / "inside", "in"));
    EXPECT_FALSE(Storage::WriteFileAtomic(dir / "folder", "x"));
    EXPECT_EQ(Storage::ReadFile(dir / "folder" / "inside"), "in");
    EXPECT_FALSE(Storage::Delete(dir / "folder"));
    EXPECT_EQ(CountEntries(dir), 2);
    // One error for each of the three refused calls: the write below a file, the write over a
    // folder, and the deletion of a full folder.
    EXPECT_EQ(log.Count(LogType::Error), 3);
}

TEST_F(StorageTest, ResolveKeepsNamesInsideTheDataFolder) {
    const auto ok = Storage::ResolveInDataFolder("Save_1.sav");
    ASSERT_TRUE(ok.has_value());
    EXPECT_EQ(*ok, dir / "Save_1.sav");
    // Only the whole name ".." is a step upwards; two dots within a longer name are harmless.
    EXPECT_TRUE(Storage::ResolveInDataFolder("two..dots").has_value());
    EXPECT_TRUE(log.entries().empty());

    using namespace std::string_view_literals;
    // Backslashes and drive prefixes are refused here too, although POSIX allows them in names.
    // The last entry needs the sv suffix: it keeps all 8 characters, while a plain literal would
    // stop at "nul", a valid name.
    const std::string_view badNames[] = {"",          ".",          "..",   "/etc/passwd",
                                         "../up.sav", "sub/file",   "a\\b", "..\\up.sav",
                                         "C:x",       "nul\0name"sv};
    for (std::string_view bad : badNames) {
        // Cleared for each name so that the count below is 1 for that name alone and not a running
        // total.
        log.Clear();
        EXPECT_FALSE(Storage::ResolveInDataFolder(bad).has_value()) << bad;
        EXPECT_EQ(log.Count(LogType::Error), 1) << bad;
    }
}

TEST_F(StorageTest, DefaultFolderFollowsXdgAndIsCreated) {
    // The value is copied at once, since the setenv below may invalidate the pointer from getenv.
    // Later the pointer serves only to tell whether the variable was set.
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const std::string keepXdg = oldXdg ? oldXdg : "";
    const std::string oldName = Storage::productName();
    setenv("XDG_DATA_HOME", dir.c_str(), 1);
    Storage::SetPersistentDataPath("");
    Storage::SetProductName("../My/Game");
    const std::string path = Storage::persistentDataPath();
    if (oldXdg) {
        setenv("XDG_DATA_HOME", keepXdg.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
    Storage::SetProductName(oldName);

    // The slashes in the product name become underscores, so "../My/Game" is one folder,
    // ".._My_Game", and cannot climb out of its parent.
    EXPECT_EQ(fs::path(path), dir / "Quelvane" / ".._My_Game");
    EXPECT_TRUE(fs::is_directory(path));
}

TEST_F(StorageTest, ListsFilesBySuffixAndTellsWhenTheyWereWritten) {
    // Written in reverse order, so the listing must sort to give P_1 before P_2. The folder named
    // like a save is left out, which also makes the unfiltered count 3 and not 4.
    ASSERT_TRUE(Storage::WriteFileAtomic(dir / "P_2.save", "b"));
    ASSERT_TRUE(Storage::WriteFileAtomic(dir / "P_1.save", "a"));
    ASSERT_TRUE(Storage::WriteFileAtomic(dir / "P_1.jpg", "c"));
    fs::create_directories(dir / "folder.save");
    EXPECT_EQ(Storage::ListFiles(dir, ".save"), (std::vector<std::string>{"P_1.save", "P_2.save"}));
    EXPECT_EQ(Storage::ListFiles(dir).size(), 3u);
    EXPECT_TRUE(Storage::ListFiles(dir / "missing", ".save").empty());

    // A time 50 hours back cannot be confused with the moment of writing. The file clock may count
    // from another epoch, so it is converted to system time before comparing seconds.
    const auto when = fs::file_time_type::clock::now() - std::chrono::hours(50);
    fs::last_write_time(dir / "P_1.save", when);
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::file_clock::to_sys(when).time_since_epoch());
    EXPECT_EQ(Storage::LastWriteTime(dir / "P_1.save"), seconds.count());
    EXPECT_FALSE(Storage::LastWriteTime(dir / "P_9.save").has_value());
}

TEST_F(StorageTest, QuietWriteReportsInsteadOfLogging) {
    std::string error;
    EXPECT_TRUE(Storage::WriteFileAtomic(dir / "ok.dat", "x", error));
    EXPECT_TRUE(error.empty());
    // Missing parent folders are not created, so this write fails; the reason goes into the string
    // and the log stays empty.
    EXPECT_FALSE(Storage::WriteFileAtomic(dir / "no" / "such" / "file.dat", "x", error));
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    EXPECT_TRUE(log.entries().empty());
}

}  // namespace
}  // namespace engine
