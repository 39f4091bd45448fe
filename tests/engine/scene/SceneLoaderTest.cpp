// Authored objects that a hostile or careless file can hold: every bad value is one message
// naming the file, the line and column of the value and the field, and nothing throws.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/ResourceStore.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/TestGame.h"
#include "tests/support/TraceBehaviour.h"

namespace engine {
namespace {

// Whether one logged message of this type holds every piece.
bool Logged(qvtest::TestGame& game, LogType type, const std::vector<std::string>& pieces) {
    for (const LogEntry& e : game.log().entries()) {
        if (e.type != type) continue;
        // Stays true for an empty list of pieces, so any entry of the right type would then match.
        bool all = true;
        // The pieces may stand in any order but must all be in this one message; pieces spread
        // over two entries don't count.
        for (const auto& p : pieces) all = all && e.message.find(p) != std::string::npos;
        if (all) return true;
    }
    return false;
}

// Builds valid JSON of empty lists inside each other: depth 2 gives [[]]. In the TooDeep row the
// file's object, its list and the scene object take levels 1 to 3, so the 510th bracket is level
// 513, the first past 512. Brackets start at column 27, which puts that one at column 536.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// One authored object with a single fault, and the message it must cause. Columns count from 1, so
// in {"name": null} nine characters precede the value and the place is 2:10.
struct BadObject {
    const char* name;
    std::string object;  // written on line 2 of the scene file, from column 1
    LogType type;
    // All of them must appear in one message. Most places end with the closing parenthesis, so
    // that 2:10 can't match a longer column such as 2:100.
    std::vector<std::string> pieces;
    // False for the rows whose document can't be parsed at all. In the other rows the fault costs
    // a field, a component or an object, and the scene still opens.
    bool opens = true;
    friend void PrintTo(const BadObject& c, std::ostream* os) { *os << c.name; }
};

class SceneLoading : public testing::TestWithParam<BadObject> {};

TEST_P(SceneLoading, ReportsTheFieldAndItsPlace) {
    const BadObject& c = GetParam();
    qvtest::TraceBehaviour::Register();
    qvtest::TestGame game;
    game.Write("Scenes/Main.json", "{\"objects\": [\n" + c.object + ",\n{\"name\": \"Next\"}\n]}");
    // Expected to succeed for every row, even those with a file that can't be parsed: the fault
    // comes out when the scene is opened.
    ASSERT_TRUE(game.Load({"Main"}));
    EXPECT_EQ(game.Open("Main"), c.opens);
    // Gathered only to be printed if the check below fails.
    std::string all;
    for (const LogEntry& e : game.log().entries()) all += e.message + "\n";
    EXPECT_TRUE(Logged(game, c.type, c.pieces)) << all;
    // A scene that was refused has no roots to look at, so the lookup is limited to the rows that
    // open.
    if (c.opens) {
        // The objects after the bad one are built all the same.
        EXPECT_NE(game.host().scenes().GetSceneByName("Main")->roots().back()->name, "");
    }
}

// Wrong-typed names and components are errors, while refused plain fields and unknown or duplicate
// keys are warnings. 4294967297 is 2^32 + 1 and would become 1 if it were cut to 32 bits; 1e39
// fits a double but not a float. Unknown fields are placed at their value, duplicates at the
// second key: in DuplicateKey that key starts at column 27. LayerShownShort nests 400 lists, which
// still parses, so its fault is the field's type and not the depth.
INSTANTIATE_TEST_SUITE_P(
    Authored, SceneLoading,
    testing::Values(
        BadObject{"NameNull", R"({"name": null})", LogType::Error,
                  {"Field 'name' on GameObject: expected a string, got null", "skipped", "Main.json:2:10)"}},
        BadObject{"NameArray", R"({"name": [1, 2]})", LogType::Error,
                  {"Field 'name' on GameObject", "array [1,2]", "Main.json:2:10)"}},
        BadObject{"TypeNumber", R"({"name": "A", "components": [{"type": 5}]})", LogType::Error,
                  {"Field 'components[0].type' on GameObject 'A'", "got 5", "Main.json:2:39)"}},
        BadObject{"ComponentNotAnObject", R"({"name": "A", "components": [7]})", LogType::Error,
                  {"Field 'components[0]' on GameObject 'A'", "Main.json:2:30)"}},
        BadObject{"IdPastInt", R"({"name": "A", "id": 4294967297})", LogType::Warning,
                  {"Field 'id' on GameObject 'A': 4294967297 is out of range", "Main.json:2:21)"}},
        BadObject{"LayerPastInt", R"({"name": "A", "layer": 4294967297})", LogType::Warning,
                  {"Field 'layer' on GameObject 'A': 4294967297 is out of range", "Main.json:2:24)"}},
        BadObject{"PositionPastFloat", R"({"name": "A", "position": [1e39, 0, 0]})",
                  LogType::Warning,
                  {"Field 'position' on GameObject 'A': 1e+39 is out of range (a float)",
                   "Main.json:2:27)"}},
        BadObject{"NulInTypeName", R"({"name": "A", "components": [{"type": "Hot\u0000spot"}]})",
                  LogType::Error, {"unknown component type 'Hot\\x00spot'", "Main.json:2:39)"}},
        BadObject{"UnknownKey", R"({"name": "A", "nmae": 1})", LogType::Warning,
                  {"Unknown field 'nmae' on GameObject 'A'", "Main.json:2:23)"}},
        BadObject{"UnknownKeyNearAKnownOne", R"({"name": "A", "chidlren": []})", LogType::Warning,
                  {"Unknown field 'chidlren' on GameObject 'A'; did you mean 'children'? "
                   "(", "Main.json:2:27)"}},
        BadObject{"UnknownComponentType", R"({"name": "A", "components": [{"type": "Rigidbdy2D"}]})",
                  LogType::Error,
                  {"GameObject 'A': unknown component type 'Rigidbdy2D'; did you mean "
                   "'Rigidbody2D'? (", "Main.json:2:39)"}},
        // The first entries of a list are placed as well as the last.
        BadObject{"FirstComponentNotAnObject", R"({"name": "A", "components": [7, {}, {}, {}, 8]})",
                  LogType::Error, {"Field 'components[0]' on GameObject 'A'", "Main.json:2:30)"}},
        BadObject{"DuplicateKey", R"({"name": "A", "layer": 0, "name": "B"})", LogType::Warning,
                  {"Duplicate key 'name' in one object: the last one is used (",
                   "Main.json:2:27)"}},
        BadObject{"DuplicateFieldKey",
                  R"({"name": "A", "components": [{"type": "Rigidbody2D", "mass": 1, "mass": 2}]})",
                  LogType::Warning, {"Duplicate key 'mass'", "Main.json:2:65)"}},
        BadObject{"RefusedEnum",
                  R"({"name": "A", "components": [{"type": "Rigidbody2D", "bodyType": "Dynamc"}]})",
                  LogType::Warning,
                  {"Field 'bodyType' on Rigidbody2D: unknown RigidbodyType2D 'Dynamc'; did you mean "
                   "'Dynamic'? (", "Main.json:2:66)"}},
        BadObject{"LayerShownShort", R"({"name": "A", "layer": )" + Nested(400) + "}",
                  LogType::Warning, {"Field 'layer'", "got array [[[[", "...", "Main.json:2:24)"}},
        BadObject{"TooDeep", R"({"name": "A", "children": )" + Nested(600) + "}", LogType::Error,
                  {"Main.json:2:536: the document nests deeper than 512 levels"}, false},
        BadObject{"NumberPastDouble", R"({"name": "A", "id": 1e400})", LogType::Error,
                  {"Main.json:2:21: number overflow parsing '1e400'"}, false}),
    [](const testing::TestParamInfo<BadObject>& info) { return std::string(info.param.name); });

// A component given an enumeration value its type does not know starts disabled, so that it
// never runs on a value nobody wrote; the others are untouched.
TEST(SceneLoadingEnumerations, AComponentWithARefusedValueIsDisabled) {
    qvtest::TestGame game;
    game.Write("Scenes/Main.json", R"({"objects": [
        {"name": "Bad", "components": [{"type": "Rigidbody2D", "bodyType": 7}]},
        {"name": "Good", "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic"}]}]})");
    ASSERT_TRUE(game.Load({"Main"}));
    ASSERT_TRUE(game.Open("Main"));
    const auto& roots = game.host().scenes().GetSceneByName("Main")->roots();
    // Stops the test here if an object is missing, as both entries are indexed next.
    ASSERT_EQ(roots.size(), 2u);
    const auto* bad = roots[0]->GetComponent<Rigidbody2D>();
    const auto* good = roots[1]->GetComponent<Rigidbody2D>();
    // The component with the refused value must still exist: it is disabled, not left out.
    ASSERT_NE(bad, nullptr);
    ASSERT_NE(good, nullptr);
    EXPECT_FALSE(bad->enabled());
    EXPECT_TRUE(good->enabled());
    EXPECT_EQ(good->bodyType, RigidbodyType2D::Kinematic);
    // Two messages are expected for the one fault: this warning points at the refused value, the
    // error after it at the component that holds it.
    EXPECT_TRUE(Logged(game, LogType::Warning,
                       {"Field 'bodyType' on Rigidbody2D: 7 is not a RigidbodyType2D value",
                        "Main.json:2:76)"}));
    EXPECT_TRUE(Logged(game, LogType::Error,
                       {"Rigidbody2D is not run: a value of it was refused", "Main.json:2:40)"}));
}

// Values are shown short however deep they nest: a wrong-type message stays one line.
TEST(SceneLoadingMessages, StayShort) {
    qvtest::TestGame game;
    // Written out in full, the value alone would take 800 characters, so the limit of 300 below
    // can only hold if it is cut.
    game.Write("Scenes/Main.json",
               R"({"objects": [{"name": "A", "layer": )" + Nested(400) + "}]}");
    ASSERT_TRUE(game.Load({"Main"}));
    ASSERT_TRUE(game.Open("Main"));
    // Without this check the loop below would pass on an empty log and prove nothing.
    ASSERT_FALSE(game.log().entries().empty());
    for (const LogEntry& e : game.log().entries()) EXPECT_LT(e.message.size(), 300u) << e.message;
}

// Children as deep as a document may nest are built (each level is an object in a list).
TEST(SceneLoadingChildren, AsDeepAsTheDocumentAllows) {
    qvtest::TestGame game;
    std::string object = R"({"name": "Leaf"})";
    // Wraps from the inside out, so the leaf ends up deepest. Each pass adds two levels, an object
    // and a list: 250 passes make 500, and the file's object, its list and the leaf bring that to
    // 503, below the limit of 512.
    for (int i = 0; i < 250; ++i) object = R"({"name": "N", "children": [)" + object + "]}";
    game.Write("Scenes/Main.json", R"({"objects": [)" + object + "]}");
    ASSERT_TRUE(game.Load({"Main"}));
    ASSERT_TRUE(game.Open("Main"));
    const GameObject* g = game.host().scenes().GetSceneByName("Main")->roots().front().get();
    int depth = 0;
    // Follows the first child down until an object has none. The outermost N is depth 0, so the
    // leaf is reached after 250 steps.
    while (!g->children().empty()) {
        g = g->children().front().get();
        ++depth;
    }
    EXPECT_EQ(depth, 250);
    EXPECT_EQ(g->name, "Leaf");
}

// Object templates among the resources are read by the same checked builder.
TEST(SceneLoadingTemplates, NameTheResourceFile) {
    qvtest::TestGame game;
    // The value 7 stands after 31 characters on the only line, hence the place 1:32 below.
    game.Write("Resources/Prop.json", R"({"type": "GameObject", "name": 7})");
    // The bad template does not make the game fail to load; asking for the resource gives null.
    ASSERT_TRUE(game.Load({}));
    EXPECT_EQ(game.host().resources().Load("Prop"), nullptr);
    EXPECT_TRUE(Logged(game, LogType::Error, {"Field 'name' on GameObject", "Prop.json:1:32)"}));
}

// Scene files, like resources, are read only as regular files inside the game folder.
TEST(SceneLoadingFiles, SymbolicLinksAreNotFollowed) {
    qvtest::TestGame game;
    qvtest::TempFolder outside;
    // The target is a well-formed scene, so a refusal can't come from its content.
    outside.Write("Secret.json", R"({"objects": [{"name": "Outside"}]})");
    game.Write("Scenes/Real.json", R"({"objects": []})");
    // A regular file beside the link, to show that resources in this folder are found at all.
    game.Write("Resources/Real.json", R"({"type": "GameObject", "name": "Real"})");
    // This overload throws if the link can't be made, so the test fails here and doesn't go on
    // without its link.
    std::filesystem::create_symlink(outside.path() / "Secret.json", game.folder() / "Scenes/Main.json");
    std::filesystem::create_symlink(outside.path() / "Secret.json",
                                    game.folder() / "Resources/Linked.json");
    // The build list may name a scene whose file is a link: loading the game succeeds, and the
    // refusal comes at Open.
    ASSERT_TRUE(game.Load({"Main", "Real"}));
    EXPECT_FALSE(game.Open("Main"));
    EXPECT_TRUE(Logged(game, LogType::Error, {"Main.json: not a regular file in the game folder"}));
    EXPECT_TRUE(game.host().resources().Exists("Real"));
    EXPECT_FALSE(game.host().resources().Exists("Linked"));
}

// The build list names files of Scenes/: a name that would leave the folder is refused.
TEST(GameFile, BuildListNamesArePlainFileNames) {
    // The name with backslashes is unescaped twice: C++ leaves two of them in the file, and JSON
    // turns these into one.
    for (const char* name : {"../../x", "/etc/passwd", "a/b", "..", "a\\\\b", ""}) {
        SCOPED_TRACE(name);
        qvtest::TempFolder folder;
        // The name under test comes second, after a plain one, so the check has to reach past the
        // first entry.
        folder.Write("game.json", std::string(R"({"scenes": ["Title", ")") + name + "\"]}");
        GameData data;
        std::string error;
        EXPECT_FALSE(data.Load(folder.path(), error));
        EXPECT_NE(error.find("game.json: the scene name"), std::string::npos) << error;
    }
}

// A value of the wrong kind or range in the game file is an error naming its place.
TEST(GameFile, WrongValuesNameTheirPlace) {
    // For a list with a wrong element the place is that of the list: in the second case the
    // bracket is at column 12, while the 7 is at column 18. 1e30 is whole but far beyond an int,
    // and 4294967297 would become 1 if cut to 32 bits; both get the whole-number message.
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {R"({"scenes": 5})", "game.json:1:12: 'scenes' must be a list of strings, not 5"},
        {R"({"scenes": ["A", 7]})", "game.json:1:12: 'scenes' must be a list of strings"},
        {R"({"screen": {"width": 1e30}})", "game.json:1:22: 'width' must be a whole number"},
        {R"({"screen": {"height": 4294967297}})", "game.json:1:23: 'height' must be a whole number"},
        {R"({"productName": null})", "game.json:1:17: 'productName' must be a string, not null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A new folder for each case, so no game file is left over from the one before.
        qvtest::TempFolder folder;
        folder.Write("game.json", c.text);
        GameData data;
        std::string error;
        EXPECT_FALSE(data.Load(folder.path(), error));
        // Looks for the expected text inside the error, so whatever stands around it is free to
        // change.
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

// Both faults leave the game file usable: Load returns true and only warnings are logged.
TEST(GameFile, DuplicateScenesAndEmptyScreensAreWarnings) {
    qvtest::TempFolder folder;
    folder.Write("game.json",
                 R"({"scenes": ["Title", "Cellar", "Title"], "screen": {"width": 0, "height": 720}})");
    Log::SetStderr(false);
    // Must exist before Load runs, or the warnings would be logged with nothing to collect them.
    LogCapture log;
    GameData data;
    std::string error;
    // The result is kept and asserted only after stderr is switched on again. A failing ASSERT
    // leaves the test at once and would otherwise keep stderr off for the tests that follow.
    const bool loaded = data.Load(folder.path(), error);
    Log::SetStderr(true);
    ASSERT_TRUE(loaded) << error;
    // The numbers are positions in the list counted from 0: Title is both the first and the third
    // entry.
    EXPECT_TRUE(log.Contains(LogType::Warning, "the scene 'Title' is in the build list twice (0 and 2)"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "the screen size 0x720 is not a size"));
}

}  // namespace
}  // namespace engine
