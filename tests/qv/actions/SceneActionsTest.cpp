// The scene kinds: a switch ends the list unless it only preloads, preloading needs
// asynchronous loading, the previous-scene check by an empty name, an add that is refused,
// and the scene settings that change with their warnings.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "qv/actions/scene/ActionNavMesh.h"
#include "qv/actions/scene/ActionSceneAdd.h"
#include "qv/actions/scene/ActionSceneCheck.h"
#include "qv/actions/scene/ActionSceneSwitchPrevious.h"
#include "qv/characters/SortingMap.h"
#include "qv/scenes/SceneSettings.h"
#include "tests/qv/actions/ActionKindsFixture.h"

namespace QV::actiontest {
namespace {

class SceneActions : public ActionKinds {};

TEST_F(SceneActions, ASwitchEndsTheListUnlessItOnlyPreloads) {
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
    check.intCondition = IntCondition::NotEqualTo;
    EXPECT_FALSE(check.CheckCondition());

    ActionSceneCheck current;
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
    add.sceneNumber = 0;
    EXPECT_EQ(add.Run(), 0.0f);
    EXPECT_FALSE(add.isRunning);

    ActionSceneAdd remove;
    remove.sceneAddRemove = SceneAddRemove::Remove;
    remove.sceneNumber = 3;
    EXPECT_LT(remove.Run(), 0.0f);
    int calls = 1;
    while (remove.Run() != 0.0f) ++calls;
    EXPECT_EQ(calls, 50) << "a notice that never comes ends the wait after 50 calls";
}

TEST_F(SceneActions, ChangingTheSortingMapWarnsWithoutAConstantID) {
    Start(R"({"name": "Map", "components": [{"type": "SortingMap"}]},
             {"name": "Kept", "components": [{"type": "ConstantID", "constantID": 55},
                 {"type": "SortingMap"}]})");
    for (const char* name : {"Map", "Kept"}) {
        game.log().Clear();
        ActionNavMesh change;
        change.sceneSetting = SceneSetting::SortingMap;
        change.sortingMap = engine::GameObject::Find(name)->GetComponent<SortingMap>();
        change.AssignParentList(nullptr);
        change.AssignValues(nullptr);
        change.Run();
        EXPECT_EQ(KickStarter::sceneSettings()->sortingMap.get(), change.sortingMap.get());
        EXPECT_EQ(Warned("Warning: Changing to new SortingMap with no ConstantID - change will "
                         "not be recognised by saved games."),
                  std::string(name) == "Map");
    }
}

}  // namespace
}  // namespace QV::actiontest
