// Scenes opened beside the main one: adding (once, even while a load is on its way), the
// player's record of them, reopening from a record (only scenes of the build list), removing,
// and a sub-scene becoming the main scene when the main one closes.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "qv/cameras/MainCamera.h"
#include "qv/core/KickStarter.h"
#include "qv/save/PlayerData.h"
#include "qv/scenes/SceneChanger.h"
#include "qv/scenes/SubScene.h"
#include "qv/settings/SettingsManager.h"
#include "tests/qv/variables/FrameworkFixture.h"

namespace QV {
namespace {

// Starts each test in Main with no sub-scene open. Its scene files cover the special cases: Odd
// overrides the camera perspective, and Loading carries a SubScene marker of its own.
class SubScenes : public qvtest::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        WriteManagers(
            R"(, "blackOutWhenInitialising": false, "useLoadingScreen": true, "loadingSceneIs": "Name",
                         "loadingSceneName": "Loading")");
        // Odd gets a plain file here as well, which the next write replaces.
        for (const char* name : {"Main", "Cave", "Tower", "Odd"})
            game.Write(std::string("Scenes/") + name + ".json", SceneFile());
        // A full engine object, so the scene can be opened beside Main. Its SceneSettings override
        // the perspective, which the changer must report.
        game.Write("Scenes/Odd.json", R"({"objects": [{"name": "GameEngine", "components": [
            {"type": "KickStarter"}, {"type": "MultiSceneChecker"}, {"type": "PlayerInput"},
            {"type": "SceneSettings", "overrideCameraPerspective": true, "cameraPerspective": "TwoD"},
            {"type": "LocalVariables"}, {"type": "ActionListManager"}, {"type": "EventManager"}]}]})");
        // The marker initialises itself when the scene opens, so it tries to enter the changer's
        // list without having been asked for.
        game.Write("Scenes/Loading.json", R"({"objects": [{"name": "Marker", "components": [
            {"type": "SubScene", "selfInitialise": true}]}]})");
        // The indices follow this order, not that of the loop above: Main 0, Loading 1, Cave 2,
        // Odd 3, Tower 4.
        ASSERT_TRUE(game.Load({"Main", "Loading", "Cave", "Odd", "Tower"}));
        ASSERT_TRUE(game.Open("Main"));
        changer = KickStarter::sceneChanger();
        ASSERT_NE(changer, nullptr);
        // Kept from before any sub-scene opens, so a test can tell whether a sub-scene's camera
        // has taken its place.
        mainCamera = KickStarter::mainCamera();
    }
    engine::Scene* Scene(const char* name) { return game.host().scenes().GetSceneByName(name); }
    // The scenes open, the persistent one aside.
    int OpenScenes() {
        int count = 0;
        // The negated test adds 1 for an ordinary scene and 0 for the persistent one.
        for (engine::Scene* s : game.host().scenes().LoadedScenes()) count += !s->IsPersistent();
        return count;
    }
    SceneChanger* changer = nullptr;
    MainCamera* mainCamera = nullptr;
};

TEST_F(SubScenes, AScenesOpensOnceEvenWhenAskedAgainBeforeItLands) {
    EXPECT_FALSE(changer->AddSubScene(0));  // the active scene
    EXPECT_TRUE(changer->AddSubScene(2));
    EXPECT_FALSE(changer->AddSubScene(2));  // on its way: a second request would open it twice
    // Asking by name finds the same pending request that was made by index, so the two ways cannot
    // open the scene twice.
    EXPECT_FALSE(changer->AddSubScene("Cave"));
    game.Step();
    ASSERT_EQ(changer->SubScenes().size(), 1u);
    SubScene* cave = changer->GetSubScene(2);
    ASSERT_NE(cave, nullptr);
    EXPECT_EQ(cave->gameObject()->name, "SubScene 2");
    EXPECT_EQ(changer->GetSubScene("Cave"), cave);
    // Refused once more, now because the scene is open and no longer because it is pending.
    EXPECT_FALSE(changer->AddSubScene(2));
    // Counted from the scene manager, since the changer's own list could hold one entry while the
    // scene was loaded twice.
    int caves = 0;
    for (engine::Scene* s : game.host().scenes().LoadedScenes()) caves += s->name == "Cave";
    EXPECT_EQ(caves, 1);
    // Its own engine object and camera are switched off; the main camera stays the main one.
    EXPECT_FALSE(cave->kickStarter->gameObject()->activeSelf());
    ASSERT_NE(cave->mainCamera.get(), nullptr);
    EXPECT_FALSE(cave->mainCamera->gameObject()->activeSelf());
    EXPECT_EQ(KickStarter::mainCamera(), mainCamera);
    // A second component for the same scene is not registered.
    engine::GameObject* extra = game.host().CreateGameObject("Another");
    auto* twin = extra->AddComponent<SubScene>();
    twin->sceneIndex = 2;
    twin->sceneName = "Cave";
    changer->RegisterSubScene(twin);
    EXPECT_EQ(changer->SubScenes().size(), 1u);
    EXPECT_FALSE(changer->AddSubScene(99));
    EXPECT_TRUE(
        game.log().Contains("The scene with build index 99 was not found in the Build settings."));
}

TEST_F(SubScenes, ThePlayersRecordListsThemAndReopensThemInOrder) {
    // Tower opens first although its index is higher, so the record's 4|2 shows the order of
    // opening and not that of the build list.
    changer->AddSubScene(4);
    game.Step();
    changer->AddSubScene(2);
    game.Step();
    const PlayerData record = changer->SavePlayerData(PlayerData{});
    EXPECT_EQ(record.openSubScenes, "4|2");
    EXPECT_EQ(record.openSubSceneNames, "Tower|Cave");

    changer->LoadPlayerData(record, true);
    game.Step(2);
    ASSERT_EQ(changer->SubScenes().size(), 2u);
    EXPECT_EQ(changer->SubScenes()[0]->sceneIndex, 4);
    EXPECT_EQ(changer->SubScenes()[1]->sceneIndex, 2);
    // Main, Tower and Cave: loading a record of scenes that were already open leaves no second
    // copies.
    EXPECT_EQ(OpenScenes(), 3);

    PlayerData odd;
    // The pieces x, - and the empty one give no scene. From 3:2 only scene 2 is opened, so Odd
    // stays closed, and Tower is closed because the record does not list it.
    odd.openSubScenes = "x|3:2|-|";
    changer->LoadPlayerData(odd, true);
    game.Step(2);
    ASSERT_EQ(changer->SubScenes().size(), 1u);
    EXPECT_EQ(changer->SubScenes()[0]->sceneIndex, 2);
    // An empty record closes the sub-scene that is left.
    changer->LoadPlayerData(PlayerData{}, false);
    game.Step();
    EXPECT_TRUE(changer->SubScenes().empty());
}

// Names and numbers in a save are looked up in the build list: nothing else is opened.
TEST_F(SubScenes, ARecordOpensOnlyScenesOfTheBuildList) {
    PlayerData record;
    record.openSubScenes = "99|4";
    changer->LoadPlayerData(record, true);
    EXPECT_TRUE(
        game.log().Contains("The scene with build index 99 was not found in the Build settings."));
    game.Step();
    ASSERT_EQ(changer->SubScenes().size(), 1u);

    // From here on the names are read. The record still carries the numbers 99|4, but Tower does
    // not open.
    KickStarter::settingsManager()->referenceScenesInSave = ChooseSceneBy::Name;
    // The first entry is compared as a whole with the scene names and not resolved as a path, so
    // it finds nothing even though Main exists.
    record.openSubSceneNames = "../Main|Attic|Cave";
    changer->LoadPlayerData(record, true);
    EXPECT_TRUE(
        game.log().Contains("The scene named '../Main' was not found in the Build settings."));
    EXPECT_TRUE(
        game.log().Contains("The scene named 'Attic' was not found in the Build settings."));
    game.Step();
    ASSERT_EQ(changer->SubScenes().size(), 1u);
    EXPECT_EQ(changer->SubScenes()[0]->sceneName, "Cave");
    // Main and Cave; Tower from the first load has been closed.
    EXPECT_EQ(OpenScenes(), 2);
}

TEST_F(SubScenes, ASceneThatOverridesThePerspectiveIsNamedAndTheLoadingScenesMarkerStaysOut) {
    changer->AddSubScene("Odd");
    changer->AddSubScene("Loading");
    game.Step();
    EXPECT_TRUE(game.log().Contains(
        engine::LogType::Error,
        "The added scene (Odd, 3) overrides the default camera perspective - this feature "
        "should not be used in conjunction with multiple-open scenes."));
    // Only Odd is listed, so neither the request for Loading nor the marker inside it has left an
    // entry.
    ASSERT_EQ(changer->SubScenes().size(), 1u);
    EXPECT_EQ(changer->SubScenes()[0]->sceneName, "Odd");
}

TEST_F(SubScenes, RemovingTheMainSceneHandsOverToTheSubScene) {
    EXPECT_FALSE(changer->RemoveScene(0));
    EXPECT_TRUE(game.log().Contains("Cannot remove scene 0, as it is the only one open!"));
    changer->AddSubScene(2);
    game.Step();
    SubScene* cave = changer->GetSubScene(2);
    ASSERT_NE(cave, nullptr);
    // Both pointers are taken now, because the SubScene object that leads to them goes away after
    // the hand-over.
    MainCamera* caveCamera = cave->mainCamera.get();
    engine::GameObject* caveEngine = cave->kickStarter->gameObject();
    EXPECT_TRUE(changer->RemoveScene(0));
    EXPECT_NE(Scene("Main"), nullptr);  // closed at the end of the frame
    game.Step();
    EXPECT_EQ(Scene("Main"), nullptr);
    EXPECT_EQ(game.host().scenes().GetActiveScene(), Scene("Cave"));
    // The engine object and camera that were switched off when Cave was added are switched on
    // again, and KickStarter now points to them.
    EXPECT_TRUE(caveEngine->activeSelf());
    EXPECT_TRUE(caveCamera->gameObject()->activeSelf());
    EXPECT_EQ(KickStarter::mainCamera(), caveCamera);
    EXPECT_EQ(KickStarter::gameEngine(), caveEngine);
    // The SubScene object is looked for one frame after the hand-over, since Cave is now the main
    // scene and needs no entry in the list.
    game.Step();
    EXPECT_TRUE(changer->SubScenes().empty());
    EXPECT_EQ(engine::GameObject::Find("SubScene 2"), nullptr);
}

}  // namespace
}  // namespace QV
