// The scene kinds: a switch ends the list unless it only preloads, preloading needs
// asynchronous loading, the previous-scene check by an empty name, an add that is refused,
// the scene settings that change with their warnings, and the scene-attribute check.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "qv/actions/scene/ActionNavMesh.h"
#include "qv/actions/scene/ActionSceneAdd.h"
#include "qv/actions/scene/ActionSceneCheck.h"
#include "qv/actions/scene/ActionSceneCheckAttribute.h"
#include "qv/actions/scene/ActionSceneSwitchPrevious.h"
#include "qv/characters/SortingMap.h"
#include "qv/characters/TintMap.h"
#include "qv/inventory/InvVar.h"
#include "qv/scenes/SceneSettings.h"
#include "tests/qv/actions/ActionKindsFixture.h"

namespace QV::actiontest {
namespace {

// Covers the actions that switch, add, remove and check scenes, and those that change or read the
// scene's settings. List behaviour is tested by running named lists from a generated scene and
// reading what their later actions said. The other tests build an action directly, bind it where
// it needs values, and look at its result, the scene settings or the log. The log is searched as a
// whole, so loops that expect a warning in one pass and not in another clear it first.
class SceneActions : public ActionKinds {};

TEST_F(SceneActions, ASwitchEndsTheListUnlessItOnlyPreloads) {
    // Both lists put a spoken line after the scene action. "after" must stay unsaid because the
    // switch ends its list, while "preloaded" is said because preloading lets the list go on, even
    // when it is refused with a warning.
    Start(List("Switch", 10, Kind("ActionScene", R"(, "sceneNumber": 7)") + "," + Say("after")) +
          "," +
          List("Preload", 11,
               Kind("ActionScene", R"(, "sceneNumber": 0, "onlyPreload": true)") + "," +
                   Say("preloaded")));
    Run("Switch");
    Run("Preload");
    EXPECT_EQ(Said(), std::vector<std::string>{"preloaded"});
    EXPECT_TRUE(
        Warned("To pre-load scenes, 'Load scenes asynchronously?' must be enabled in "
               "the Settings Manager."));
}

TEST_F(SceneActions, ThePreviousSceneOfTheFirstSceneIsEmpty) {
    Start("");
    ActionSceneCheck check;
    check.sceneToCheck = SceneToCheck::Previous;
    check.chooseSceneBy = ChooseSceneBy::Name;
    check.AssignValues(nullptr);
    EXPECT_TRUE(check.CheckCondition()) << "EqualTo an empty name: there is no previous scene";
    // Turning the condition round must turn the answer round, which shows that the names are
    // really compared.
    check.intCondition = IntCondition::NotEqualTo;
    EXPECT_FALSE(check.CheckCondition());

    ActionSceneCheck current;
    // No way of choosing is set here, so the default applies, which goes by number. The running
    // scene is number 0.
    current.sceneNumber = 0;
    current.AssignValues(nullptr);
    EXPECT_TRUE(current.CheckCondition());

    ActionSceneSwitchPrevious back;
    back.Run();
    EXPECT_TRUE(
        Warned("Cannot load previous scene as there is no data stored - is this the "
               "first scene in the game?"));
}

TEST_F(SceneActions, AddingTheActiveSceneEndsAtOnce) {
    Start("");
    ActionSceneAdd add;
    // Scene 0 is already the active one, so there is nothing to wait for and the first Run must
    // end the action.
    add.sceneNumber = 0;
    EXPECT_EQ(add.Run(), 0.0f);
    EXPECT_FALSE(add.isRunning);

    ActionSceneAdd remove;
    remove.sceneAddRemove = SceneAddRemove::Remove;
    remove.sceneNumber = 3;
    EXPECT_LT(remove.Run(), 0.0f);
    // Starts at 1 for the Run just above. The loop adds one for each call that still waits, so 50
    // calls wait and the 51st returns 0. No frame passes in between: the limit counts calls, not
    // time.
    int calls = 1;
    while (remove.Run() != 0.0f) ++calls;
    EXPECT_EQ(calls, 50) << "a notice that never comes ends the wait after 50 calls";
}

TEST_F(SceneActions, ChangingTheSortingOrTintMapWarnsWithoutAConstantID) {
    // The two objects carry the same maps, and only "Kept" has a ConstantID, so any difference in
    // warnings comes from that component.
    Start(R"({"name": "Map", "components": [{"type": "SortingMap"}, {"type": "TintMap"}]},
             {"name": "Kept", "components": [{"type": "ConstantID", "constantID": 55},
                 {"type": "SortingMap"}, {"type": "TintMap"}]})");
    SceneSettings* scene = KickStarter::sceneSettings();
    for (const char* name : {"Map", "Kept"}) {
        engine::GameObject* object = engine::GameObject::Find(name);
        const bool warns = std::string(name) == "Map";
        // Without this, the warning from "Map" would still be found during the pass for "Kept".
        game.log().Clear();
        ActionNavMesh sorting;
        sorting.sceneSetting = SceneSetting::SortingMap;
        sorting.sortingMap = object->GetComponent<SortingMap>();
        sorting.AssignParentList(nullptr);
        sorting.AssignValues(nullptr);
        sorting.Run();
        // The map must change in both passes, since the warning does not hold the change back.
        EXPECT_EQ(scene->sortingMap.get(), sorting.sortingMap.get());
        EXPECT_EQ(Warned("Warning: Changing to new SortingMap with no ConstantID - change will "
                         "not be recognised by saved games."),
                  warns);

        game.log().Clear();
        ActionNavMesh tint;
        tint.sceneSetting = SceneSetting::TintMap;
        tint.tintMap = object->GetComponent<TintMap>();
        tint.AssignParentList(nullptr);
        tint.AssignValues(nullptr);
        tint.Run();
        EXPECT_EQ(scene->tintMap.get(), tint.tintMap.get()) << name;
        EXPECT_EQ(Warned("Warning: Changing to new TintMap with no ConstantID - change will "
                         "not be recognised by saved games."),
                  warns)
            << name;
    }
}

TEST_F(SceneActions, AnAttributeCheckComparesTheScenesAttribute) {
    Start("");
    SceneSettings* scene = KickStarter::sceneSettings();
    InvVar count(3, VariableType::Integer);
    // The integer cases compare this 5, on the left, with the authored value: 5 more than 7 fails
    // and gives output 1, 5 less than 7 holds and gives 0.
    count.val = 5;
    scene->attributes.push_back(count);
    InvVar mood(4, VariableType::String);
    mood.textVal = "Gloomy";
    scene->attributes.push_back(mood);

    std::vector<ActionParameter> parameters(1);
    parameters[0].ID = 0;
    parameters[0].parameterType = ParameterType::Integer;
    // Matches the attribute's 5. The case "from a parameter" authors 1, so it can only give output
    // 0 if the parameter replaces the authored value.
    parameters[0].intValue = 5;

    struct Case {
        const char* name;
        // -1 means no attribute is chosen and 9 matches none in the scene. Both give output -1, so
        // neither branch is taken.
        int attributeID;
        int intValue;
        IntCondition intCondition;
        const char* stringValue;
        bool checkCase;
        int checkParameterID;
        int output;
    };
    for (const Case& c : {
             Case{"none chosen", -1, 0, IntCondition::EqualTo, "", true, -1, -1},
             Case{"missing", 9, 0, IntCondition::EqualTo, "", true, -1, -1},
             Case{"equal", 3, 5, IntCondition::EqualTo, "", true, -1, 0},
             Case{"more than", 3, 7, IntCondition::MoreThan, "", true, -1, 1},
             Case{"less than", 3, 7, IntCondition::LessThan, "", true, -1, 0},
             Case{"from a parameter", 3, 1, IntCondition::EqualTo, "", true, 0, 0},
             Case{"text, case kept", 4, 0, IntCondition::EqualTo, "gloomy", true, -1, 1},
             Case{"text, any case", 4, 0, IntCondition::EqualTo, "gloomy", false, -1, 0},
         }) {
        game.log().Clear();
        ActionSceneCheckAttribute check;
        check.attributeID = c.attributeID;
        check.intValue = c.intValue;
        check.intCondition = c.intCondition;
        check.stringValue = c.stringValue;
        check.checkCase = c.checkCase;
        check.checkParameterID = c.checkParameterID;
        // Every case is given the parameters, but a checkParameterID of -1 keeps the authored
        // value.
        check.AssignValues(&parameters);
        EXPECT_EQ(check.GetNextOutputIndex(), c.output) << c.name;
        // The message belongs to an ID that is not found. Choosing no attribute also gives -1, but
        // without this message.
        EXPECT_EQ(Warned("Cannot find the scene attribute with an ID of 9"), c.attributeID == 9)
            << c.name;
    }
}

}  // namespace
}  // namespace QV::actiontest
