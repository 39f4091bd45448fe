// --check loads a whole game folder without playing it and lists each problem once, with its
// place, including what loads but cannot work.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "apps/qvplay/GameCheck.h"
#include "apps/qvplay/RunnerMain.h"
#include "engine/core/Log.h"
#include "tests/support/TestGame.h"

namespace qvplay {
namespace {

// Runs the game checker on the minimal sample and on damaged copies of it, and compares the
// reports it returns as text. The sample itself must give no report, so whatever a test finds in a
// copy comes from the files that test wrote over. Room contents are put together as JSON text,
// written into a temporary copy and checked there, with the log kept off stderr meanwhile. The
// last test goes through the command line entry instead, reading its exit code and printed output.
const std::string kMinimal = std::string(QV_SOURCE_DIR) + "/samples/minimal";

// The minimal sample's room with more objects after its own.
std::string RoomWith(const std::string& objects) {
    return R"({"objects": [
  {"name": "GameEngine", "id": 100, "components": [
    {"type": "KickStarter"}, {"type": "MultiSceneChecker"}, {"type": "SceneSettings"}]},
)" + objects + "\n]}\n";
}

using Files = std::vector<std::pair<std::string, std::string>>;

// A copy of the minimal sample with some files written over.
struct BadGame {
    qvtest::TempFolder folder;
    std::string dir;
    explicit BadGame(const Files& files) {
        dir = (folder.path() / "game").string();
        // The copy comes before the writes: without an overwrite option it throws on a file that
        // already exists, while a later write can replace a copied file or add a new one.
        std::filesystem::copy(kMinimal, dir, std::filesystem::copy_options::recursive);
        for (const auto& [file, text] : files) folder.Write("game/" + file, text);
    }
};

std::vector<std::string> Check(const std::string& dir) {
    engine::Log::SetStderr(false);
    auto lines = GameCheck(dir).Run();
    engine::Log::SetStderr(true);
    return lines;
}

// No reports give an empty string, so comparing with "" checks that nothing was found, and a
// failure prints the reports themselves.
std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

TEST(GameCheck, TheMinimalSampleHasNothingToReport) {
    EXPECT_EQ(Joined(Check(kMinimal)), "");
}

TEST(GameCheck, ReportsWhatLoadsButCannotWorkAtItsPlace) {
    const std::string action = R"(  {"name": "List", "id": 300, "components": [{"type": "Cutscene", "actions": [
    )";
    struct Case {
        const char* what;
        Files files;
        std::string expected;  // the whole line, after the game folder
    };
    const std::vector<Case> cases = {
        {"a build-list scene with no file",
         {{"game.json", "{\"scenes\": [\"Room\",\n  \"Attic\"]}"}},
         "/game.json:2:3: error: the build list's scene 'Attic' has no file "},
        {"a hotspot with no collider",
         {{"Scenes/Room.json", RoomWith(R"(  {"name": "Door", "components": [{"type": "Hotspot"}]})")}},
         "/Scenes/Room.json:4:35: warning: the hotspot 'Door' has no collider, so it can never be clicked"},
        {"a hotspot off the hotspot layer",
         {{"Scenes/Room.json",
           RoomWith(R"(  {"name": "Door", "layer": "Water", "components": [{"type": "BoxCollider"}, {"type": "Hotspot"}]})")}},
         "/Scenes/Room.json:4:78: warning: the hotspot 'Door' is on the layer 'Water', not the hotspot layer "
         "'Default', so it cannot be clicked until it is turned on"},
        {"a navigation mesh on a layer the game does not define",
         {{"game.json", R"({"scenes": ["Room"], "layers": ["Default", "NavMesh"]})"},
          {"Scenes/Room.json", RoomWith(R"(  {"name": "Floor", "layer": 12, "components": [{"type": "NavigationMesh"}]})")}},
         "/Scenes/Room.json:4:49: warning: the navigation mesh 'Floor' is on the layer 12, which game.json does not "
         "define"},
        {"a navigation mesh whose settings' layer the game does not define",
         {{"Scenes/Room.json", RoomWith(R"(  {"name": "Floor", "components": [{"type": "NavigationMesh"}]})")}},
         "/Scenes/Room.json:4:36: warning: the navigation mesh 'Floor' cannot be found: the navigation mesh layer "
         "'NavMesh' (SettingsManager navMeshLayer) is not a layer of game.json"},
        {"a global variable no manager has",
         {{"Scenes/Room.json", RoomWith(action + R"({"type": "ActionVarSet", "variableID": 7}]}]})")}},
         "/Scenes/Room.json:5:5: warning: ActionVarSet names the global variable 7, which the VariablesManager does "
         "not have"},
        {"an item no manager has",
         {{"Scenes/Room.json", RoomWith(action + R"({"type": "ActionInventorySet", "invID": 5}]}]})")}},
         "/Scenes/Room.json:5:5: warning: ActionInventorySet names the item 5, which the InventoryManager does not "
         "have"},
        {"a menu no manager has",
         {{"Resources/ActionLists/Open.json",
           "{\"type\": \"ActionListAsset\", \"actions\": [\n"
           "  {\"type\": \"ActionMenuState\", \"menuToChange\": \"Inventory\"}]}"}},
         "/Resources/ActionLists/Open.json:2:3: warning: ActionMenuState names the menu 'Inventory', which the "
         "MenuManager does not have"},
        {"a scene the build list does not have",
         {{"Scenes/Room.json",
           RoomWith(action + R"({"type": "ActionScene", "chooseSceneBy": "Name", "sceneName": "Attic"}]}]})")}},
         "/Scenes/Room.json:5:5: warning: ActionScene names the scene 'Attic', which the build list does not have"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BadGame game(c.files);
        const std::vector<std::string> lines = Check(game.dir);
        // Each case may cause one problem only, which is why the hotspot on the layer 'Water' is
        // given a collider. A different count ends the whole test here, leaving the later cases
        // unrun.
        ASSERT_EQ(lines.size(), 1u) << Joined(lines);
        EXPECT_EQ(lines[0].rfind(game.dir, 0), 0u) << lines[0];
        // Only as many characters as the expected text has are compared, so a report may go on
        // after it. The 'Attic' build list case uses this and stops after "has no file ".
        EXPECT_EQ(lines[0].substr(game.dir.size(), c.expected.size()), c.expected) << lines[0];
    }
}

TEST(GameCheck, NamesThatExistOrComeFromParametersAreNotReported) {
    // These references need no match by number or name. The variable 7, reported as a global in
    // the test above, passes here because it is local; one item 9 is taken from a parameter, the
    // other is unused when all items are removed; and the empty scene name does not matter for the
    // previous scene.
    const std::string actions = R"(  {"name": "List", "id": 300, "components": [{"type": "Cutscene", "actions": [
    {"type": "ActionInventorySet", "invID": 0},
    {"type": "ActionInventorySet", "invID": 9, "parameterID": 0},
    {"type": "ActionInventorySet", "invAction": "Remove", "itemRemoveMethod": "AllItems", "invID": 9},
    {"type": "ActionVarSet", "location": "Local", "variableID": 7},
    {"type": "ActionMenuState", "menuToChange": "Subtitles"},
    {"type": "ActionScene", "chooseSceneBy": "Number", "sceneNumber": 0},
    {"type": "ActionSceneCheck", "chooseSceneBy": "Name", "sceneToCheck": "Previous", "sceneName": ""}]}]})";
    BadGame game(Files{{"Scenes/Room.json", RoomWith(actions)}});
    EXPECT_EQ(Joined(Check(game.dir)), "");
}

TEST(GameCheck, ListsLoadReportsOnceWithTheirFiles) {
    // The broken asset is linked from the scene and loaded again with every resource.
    BadGame game(Files{
        {"Scenes/Room.json", RoomWith(R"(  {"name": "Odd", "components": [{"type": "Hotspot", "colour": 3},
    {"type": "BoxCollider"}, {"type": "Cutscene", "assetFile": {"asset": "Broken"}}]})")},
        {"Resources/Broken.json", "{\"type\": \"ActionListAsset\",\n  \"actions\": [}"},
    });
    const std::vector<std::string> lines = Check(game.dir);
    const std::string all = Joined(lines);
    int broken = 0;
    // The match ends after the line number, so the column of the syntax error is left open. Two
    // reports for the same broken line would make the count 2.
    for (const auto& l : lines) broken += l.find("/Resources/Broken.json:2:") != std::string::npos ? 1 : 0;
    EXPECT_EQ(broken, 1) << all;
    // Column 64 is where the value 3 stands; the key 'colour' itself starts at column 54.
    EXPECT_NE(all.find("/Scenes/Room.json:4:64: warning: Unknown field 'colour' on Hotspot"), std::string::npos) << all;
}

TEST(GameCheck, ObjectsOfTheWrongShapeAreReportedAndTheCheckGoesOn) {
    BadGame game(Files{{"Scenes/Room.json", RoomWith(R"(  {"name": 5, "layer": [1], "components": [{"type": "Hotspot"}]},
  {"name": "Odd", "components": 3, "children": {"a": 1}},
  7)")}});
    // The number 5 cannot serve as a name, so the hotspot is reported as 'GameObject'. Getting
    // that report also shows that the malformed entries after it, down to the bare 7, did not keep
    // the check from returning its results.
    const std::string all = Joined(Check(game.dir));
    EXPECT_NE(all.find("warning: the hotspot 'GameObject' has no collider"), std::string::npos) << all;
}

TEST(GameCheck, TheRunnerExitsNonZeroWhenAnythingIsReported) {
    BadGame bad(Files{{"game.json", R"({"scenes": ["Room", "Attic"]})"}});
    struct Case {
        std::string dir;
        int code;
        std::string out;
    };
    // A missing folder and a game with a problem both exit with 1, so the printed text has to tell
    // them apart. The newline in "1 report\n" also pins the singular, since "1 reports" would not
    // match.
    for (const Case& c : {Case{kMinimal, 0, "no problems found"}, Case{bad.dir, 1, "1 report\n"},
                          Case{bad.dir + "/nothing-here", 1, "no such game folder"}}) {
        SCOPED_TRACE(c.dir);
        // Only one capture of stdout can be open at a time, so each pass must collect its output
        // before the next one starts.
        testing::internal::CaptureStdout();
        const int code = Main({"--check", c.dir});
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(code, c.code);
        EXPECT_NE(out.find(c.out), std::string::npos) << out;
    }
}

}  // namespace
}  // namespace qvplay
