/*
 * Checks that typed preferences survive a trip through prefs.json and that a damaged file never
 * costs the user its content. Values are set in memory, written by Save, and dropped by Reset,
 * after which the next access loads the file again; a Reset between writing and reading is what
 * makes a test see the file and not the memory. The damage tests put their own file in place
 * before the first access, since the fixture leaves preferences unloaded.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "tests/engine/platform/TempDataFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using PreferencesTest = TempDataFolder;

TEST_F(PreferencesTest, ValuesSurviveAReloadWithTheirTypes) {
    Preferences::SetInt("level", 3);
    Preferences::SetInt("min", INT_MIN);
    // 0.1f has no exact binary form, so the equality check after the reload holds only if the file
    // keeps enough digits to restore the same float.
    Preferences::SetFloat("volume", 0.1f);
    // JSON has no number for NaN, so it needs a form of its own in the file. It is checked with
    // isnan below because NaN never equals itself.
    Preferences::SetFloat("odd", NAN);
    Preferences::SetString("name", "Zoë \"quoted\"");
    Preferences::SetString("number", "12");  // a string that looks like a number stays one
    ASSERT_TRUE(Preferences::Save());

    const auto file = nlohmann::json::parse(*Storage::ReadFile(dir / "prefs.json"));
    EXPECT_EQ(file["level"], (nlohmann::json{{"type", "int"}, {"value", 3}}));
    EXPECT_EQ(file["number"]["type"], "string");

    Preferences::Reset();
    EXPECT_EQ(Preferences::GetInt("level"), 3);
    EXPECT_EQ(Preferences::GetInt("min"), INT_MIN);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);  // exact, not merely close
    EXPECT_TRUE(std::isnan(Preferences::GetFloat("odd")));
    EXPECT_EQ(Preferences::GetString("name"), "Zoë \"quoted\"");
    EXPECT_EQ(Preferences::GetString("number"), "12");
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(PreferencesTest, WrongTypeOrMissingKeyGivesTheDefault) {
    Preferences::SetInt("i", 5);
    Preferences::SetFloat("f", 2.5f);
    Preferences::SetString("s", "text");
    // Numbers are not converted between types: the int 5 asked for as a float gives the caller's
    // -1, not 5.0.
    EXPECT_EQ(Preferences::GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(Preferences::GetString("i", "d"), "d");
    EXPECT_EQ(Preferences::GetInt("f", -1), -1);
    EXPECT_EQ(Preferences::GetInt("s", -1), -1);
    EXPECT_EQ(Preferences::GetInt("missing", 9), 9);
    // Setting another type replaces the key's type.
    Preferences::SetString("i", "now text");
    EXPECT_EQ(Preferences::GetInt("i", -1), -1);
    EXPECT_EQ(Preferences::GetString("i"), "now text");
}

TEST_F(PreferencesTest, DeletionsAreSaved) {
    Preferences::SetInt("a", 1);
    Preferences::SetInt("b", 2);
    ASSERT_TRUE(Preferences::Save());
    // The key was already on disk, so the second save must write the file without it; otherwise
    // the reload would bring it back.
    Preferences::DeleteKey("a");
    EXPECT_FALSE(Preferences::HasKey("a"));
    ASSERT_TRUE(Preferences::Save());
    Preferences::Reset();
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_TRUE(Preferences::HasKey("b"));
    Preferences::DeleteAll();
    ASSERT_TRUE(Preferences::Save());
    Preferences::Reset();
    EXPECT_FALSE(Preferences::HasKey("b"));
}

TEST_F(PreferencesTest, UnsavedChangesAreDroppedByReset) {
    Preferences::SetInt("kept", 1);
    ASSERT_TRUE(Preferences::Save());
    Preferences::SetInt("kept", 2);
    Preferences::SetInt("lost", 3);
    // Falls back to the last save: "kept" returns to 1 and "lost", which never reached the file,
    // is gone.
    Preferences::Reset();
    EXPECT_EQ(Preferences::GetInt("kept"), 1);
    EXPECT_FALSE(Preferences::HasKey("lost"));
}

TEST_F(PreferencesTest, CorruptFileIsSetAsideNotOverwritten) {
    const std::string garbage = "{\"level\": {\"type\": \"int\", \"value\": 3";  // cut short
    ASSERT_TRUE(Storage::WriteFileAtomic(dir / "prefs.json", garbage));
    // The first name for a set-aside file is taken, so the damaged one must go to prefs.json.bad1
    // and leave the earlier one alone.
    ASSERT_TRUE(Storage::WriteFileAtomic(dir / "prefs.json.bad", "an older casualty"));

    // This first access triggers the load, so the error and the set-aside copy exist only from
    // here on.
    EXPECT_FALSE(Preferences::HasKey("level"));
    EXPECT_TRUE(log.Contains(LogType::Error, "not a valid preference file"));
    EXPECT_EQ(Storage::ReadFile(dir / "prefs.json.bad"), "an older casualty");
    EXPECT_EQ(Storage::ReadFile(dir / "prefs.json.bad1"), garbage);

    Preferences::SetInt("fresh", 1);
    ASSERT_TRUE(Preferences::Save());
    Preferences::Reset();
    EXPECT_EQ(Preferences::GetInt("fresh"), 1);
}

TEST_F(PreferencesTest, MalformedEntriesAreSkippedAndTheOriginalKept) {
    // One good entry among four bad ones. 99999999999 is valid JSON but above 2147483647, the
    // largest 32-bit int, so it is refused and not cut down to fit.
    const std::string text = R"({
        "good": {"type": "int", "value": 4},
        "huge": {"type": "int", "value": 99999999999},
        "mismatch": {"type": "string", "value": 5},
        "untyped": 7,
        "unknown": {"type": "bool", "value": true}
    })";
    ASSERT_TRUE(Storage::WriteFileAtomic(dir / "prefs.json", text));
    EXPECT_EQ(Preferences::GetInt("good"), 4);
    for (const char* key : {"huge", "mismatch", "untyped", "unknown"}) {
        EXPECT_FALSE(Preferences::HasKey(key)) << key;
        EXPECT_TRUE(log.Contains(LogType::Error, std::string("'") + key + "'")) << key;
    }
    // The whole original text is kept, since the next save writes only the entries that could be
    // read.
    EXPECT_EQ(Storage::ReadFile(dir / "prefs.json.bad"), text);
    // The readable entries are written back by the next save.
    ASSERT_TRUE(Preferences::Save());
    Preferences::Reset();
    EXPECT_EQ(Preferences::GetInt("good"), 4);
}

TEST_F(PreferencesTest, UnreadableFileIsNeverSavedOver) {
    // A folder where the file should be: it cannot be read nor set aside by reading.
    fs::create_directories(dir / "prefs.json" / "x");
    EXPECT_FALSE(Preferences::HasKey("a"));
    Preferences::SetInt("a", 1);
    // Save must refuse after a failed load: what is in memory does not include the content that
    // could not be read.
    EXPECT_FALSE(Preferences::Save());
    EXPECT_TRUE(fs::exists(dir / "prefs.json" / "x"));
}

}  // namespace
}  // namespace engine
