// The References asset and the manager assets as they load from a game's Resources folder.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/ResourceStore.h"
#include "qv/actions/ActionsManager.h"
#include "qv/core/ManagerAssetTypes.h"
#include "qv/core/References.h"
#include "qv/cursors/CursorManager.h"
#include "qv/inventory/InventoryManager.h"
#include "qv/menus/Menu.h"
#include "qv/menus/MenuManager.h"
#include "qv/scenes/SceneManager.h"
#include "qv/settings/SettingsManager.h"
#include "qv/speech/SpeechManager.h"
#include "qv/variables/VariablesManager.h"
#include "tests/support/TestGame.h"

namespace {

// A test writes its JSON files first and then asks for an asset. The game is loaded by the first
// LoadAsset call, so the files are in place when the resource store is first used.
class ManagerAssets : public testing::Test {
protected:
    // Registers the manager types ahead of the test body, because the JSON below names them in its
    // "type" fields.
    void SetUp() override { QV::RegisterManagerAssetTypes(); }

    // Loads the game on the first call, then looks up an asset by its path under Resources,
    // without the ".json" ending. A null result means that the asset could not be loaded as a T.
    template <class T>
    T* LoadAsset(const char* path) {
        // The flag keeps a second LoadAsset in the same test from loading the game again.
        if (!loaded_) {
            // EXPECT is used because the ASSERT macros return without a value and so cannot stand
            // in a function that returns T*.
            EXPECT_TRUE(game.Load({"Main"}));
            loaded_ = true;
        }
        return game.host().resources().Load<T>(path);
    }

    qvtest::TestGame game;

private:
    bool loaded_ = false;
};

// A link and a direct load of the same path must give the same object, not two copies with equal
// contents, so the checks below compare addresses.
TEST_F(ManagerAssets, ReferencesLinkEveryManagerByAsset) {
    game.Write("Resources/References.json", R"({
        "type": "References",
        "actionsManager": {"asset": "Managers/ActionsManager"},
        "sceneManager": {"asset": "Managers/SceneManager"},
        "settingsManager": {"asset": "Managers/SettingsManager"},
        "inventoryManager": {"asset": "Managers/InventoryManager"},
        "variablesManager": {"asset": "Managers/VariablesManager"},
        "speechManager": {"asset": "Managers/SpeechManager"},
        "cursorManager": {"asset": "Managers/CursorManager"},
        "menuManager": {"asset": "Managers/MenuManager"},
        "viewingMenuManager": true
    })");
    // Writes one file per type, such as Resources/Managers/MenuManager.json holding just {"type":
    // "MenuManager"}. File name and type name have to agree with the links above, which leave out
    // "Resources/" and ".json".
    for (const char* type :
         {"ActionsManager", "SceneManager", "SettingsManager", "InventoryManager",
          "VariablesManager", "SpeechManager", "CursorManager", "MenuManager"}) {
        game.Write(std::string("Resources/Managers/") + type + ".json",
                   std::string(R"({"type": ")") + type + R"("})");
    }

    auto* references = LoadAsset<QV::References>("References");
    ASSERT_NE(references, nullptr);
    auto& store = game.host().resources();
    EXPECT_EQ(references->actionsManager.get(),
              store.Load<QV::ActionsManager>("Managers/ActionsManager"));
    EXPECT_EQ(references->sceneManager.get(),
              store.Load<QV::SceneManager>("Managers/SceneManager"));
    EXPECT_EQ(references->settingsManager.get(),
              store.Load<QV::SettingsManager>("Managers/SettingsManager"));
    EXPECT_EQ(references->inventoryManager.get(),
              store.Load<QV::InventoryManager>("Managers/InventoryManager"));
    EXPECT_EQ(references->variablesManager.get(),
              store.Load<QV::VariablesManager>("Managers/VariablesManager"));
    EXPECT_EQ(references->speechManager.get(),
              store.Load<QV::SpeechManager>("Managers/SpeechManager"));
    EXPECT_EQ(references->cursorManager.get(),
              store.Load<QV::CursorManager>("Managers/CursorManager"));
    EXPECT_EQ(references->menuManager.get(), store.Load<QV::MenuManager>("Managers/MenuManager"));
    // Two null pointers would also pass the comparisons above, so this check shows that a link
    // really resolved.
    EXPECT_NE(references->settingsManager.get(), nullptr);
    EXPECT_TRUE(references->viewingMenuManager);
    // An unresolved link logs a warning, as the next test shows, so a count of zero also covers
    // the links that have no null check of their own.
    EXPECT_EQ(game.log().Count(engine::LogType::Warning), 0);
    EXPECT_EQ(game.log().Count(engine::LogType::Error), 0);
}

// Three ways for a link to be empty: a path with no file behind it, an explicit null, and a key
// that is absent. The References asset itself must still load in spite of them.
TEST_F(ManagerAssets, MissingManagerLinksReadAsEmpty) {
    game.Write("Resources/References.json", R"({
        "type": "References",
        "settingsManager": {"asset": "Managers/Nowhere"},
        "menuManager": null
    })");
    auto* references = LoadAsset<QV::References>("References");
    ASSERT_NE(references, nullptr);
    EXPECT_FALSE(references->settingsManager);
    EXPECT_FALSE(references->menuManager);
    EXPECT_FALSE(references->cursorManager) << "not in the file";
    // The warning has to carry the path that failed, so that the broken link can be found in the
    // file.
    EXPECT_TRUE(game.log().Contains(engine::LogType::Warning, "Managers/Nowhere"));
}

// Enumerations may be written as a name ("Direct") or as the enumerator's number (2, 0), and
// records may sit in lists or directly in a field. The file sets only some fields, so the same
// load also shows what happens to the rest.
TEST_F(ManagerAssets, SettingsReadEnumerationsByNameOrNumberAndRecords) {
    game.Write("Resources/Managers/SettingsManager.json", R"({
        "type": "SettingsManager",
        "movementMethod": "Direct",
        "inputMethod": 2,
        "interactionMethod": "ChooseHotspotThenInteraction",
        "cameraPerspective": 0,
        "showDebugLogs": "OnlyWarningsOrErrors",
        "playerSwitching": "Allow",
        "players": [{"ID": 2, "isDefault": true, "chooseSceneBy": "Name",
                     "startingSceneName": "Cellar", "useSceneDefaultPlayerStart": false}],
        "activeInputs": [{"ID": 1, "inputName": "FlashHold"}],
        "saveLabels": {"defaultSaveLabel": "Keep"},
        "dragLineColor": [1, 0, 0, 0.5],
        "musicStorages": [{"ID": 4, "label": "Theme"}],
        "hotspotIconGraphic": {"numFrames": 4, "clickOffset": [0.5, 0.5]}
    })");
    auto* settings = LoadAsset<QV::SettingsManager>("Managers/SettingsManager");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->movementMethod, QV::MovementMethod::Direct);
    // The file holds the number 2 here, where the line above was read from a name.
    EXPECT_EQ(settings->inputMethod, QV::InputMethod::TouchScreen);
    EXPECT_EQ(settings->interactionMethod, QV::QV_InteractionMethod::ChooseHotspotThenInteraction);
    EXPECT_EQ(settings->cameraPerspective, QV::CameraPerspective::TwoD);
    EXPECT_EQ(settings->showDebugLogs, QV::ShowDebugLogs::OnlyWarningsOrErrors);
    ASSERT_EQ(settings->players.size(), 1u);
    EXPECT_EQ(settings->players[0].ID, 2);
    EXPECT_EQ(settings->players[0].chooseSceneBy, QV::ChooseSceneBy::Name);
    EXPECT_EQ(settings->players[0].startingSceneName, "Cellar");
    EXPECT_FALSE(settings->players[0].useSceneDefaultPlayerStart);
    // The answer is the ID of the player marked isDefault, which is 2, and not its position in the
    // list, which is 0.
    EXPECT_EQ(settings->GetDefaultPlayerID(), 2);
    ASSERT_EQ(settings->activeInputs.size(), 1u);
    EXPECT_EQ(settings->activeInputs[0].inputName, "FlashHold");
    EXPECT_EQ(settings->saveLabels.defaultSaveLabel, "Keep");
    EXPECT_EQ(settings->saveLabels.defaultImportLabel, "Import") << "missing fields keep defaults";
    // Colours are read from an array in the order red, green, blue, alpha, so the fourth number,
    // 0.5, ends up in a.
    EXPECT_EQ(settings->dragLineColor.a, 0.5f);
    ASSERT_EQ(settings->musicStorages.size(), 1u);
    EXPECT_EQ(settings->musicStorages[0].label, "Theme");
    EXPECT_EQ(settings->hotspotIconGraphic.numFrames, 4);

    // Untouched fields keep the defaults of a new asset.
    EXPECT_EQ(settings->customSaveFormat, "MMMM dd, yyyy");
    EXPECT_EQ(settings->maxSaves, 5);
    EXPECT_EQ(settings->movingTurning, QV::MovingTurning::Native2D);
    EXPECT_EQ(settings->deactivatedLayer, "Ignore Raycast");
    EXPECT_EQ(settings->defaultMusicVolume, 0.6f);
    // Unknown keys and bad values log warnings, as the next test shows. A count of zero therefore
    // means that the keys above were recognised, including clickOffset, whose value is not
    // checked.
    EXPECT_EQ(game.log().Count(engine::LogType::Warning), 0);
}

// Four kinds of bad input in one file: an unknown enumerator name, text where a number belongs, an
// unknown key at the top level, and an unknown key inside a record. None of them may stop the
// asset from loading.
TEST_F(ManagerAssets, BadSettingsValuesWarnAndKeepDefaults) {
    game.Write("Resources/Managers/SettingsManager.json", R"({
        "type": "SettingsManager",
        "movementMethod": "Teleport",
        "maxSaves": "five",
        "notASetting": 1,
        "players": [{"ID": 1, "nickname": "Hero"}]
    })");
    auto* settings = LoadAsset<QV::SettingsManager>("Managers/SettingsManager");
    ASSERT_NE(settings, nullptr);
    // "Teleport" is no movement method, so the field stays at the value a new asset has. The same
    // goes for maxSaves, where "five" is not converted and 5 is simply the default.
    EXPECT_EQ(settings->movementMethod, QV::MovementMethod::PointAndClick);
    EXPECT_EQ(settings->maxSaves, 5);
    // The unknown "nickname" costs only itself: the player record around it is kept, with its ID.
    ASSERT_EQ(settings->players.size(), 1u);
    EXPECT_EQ(settings->players[0].ID, 1);
    const auto& log = game.log();
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Teleport"));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "maxSaves"));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "notASetting"));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "nickname"));
    // Besides the offending key or value, the warnings have to name the file it came from.
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "SettingsManager.json"));
}

// A syntax error is treated more strictly than a bad value: no asset comes back at all, and the
// log entry is an error instead of a warning.
TEST_F(ManagerAssets, MalformedSettingsFileIsReportedWithItsPosition) {
    game.Write("Resources/Managers/SettingsManager.json",
               "{\n  \"type\": \"SettingsManager\",\n  \"maxSaves\": 3,,\n}");
    EXPECT_EQ(LoadAsset<QV::SettingsManager>("Managers/SettingsManager"), nullptr);
    EXPECT_TRUE(game.log().Contains(engine::LogType::Error, "SettingsManager.json:3:"));
}

// Menus are stored inside the manager's own file. The first entry has no "type" and the second
// names "Menu"; both must load, and in file order.
TEST_F(ManagerAssets, MenusLoadInsideTheMenuManager) {
    game.Write("Resources/Managers/MenuManager.json", R"({
        "type": "MenuManager",
        "menus": [{"title": "Inventory", "appearType": "OnInputKey", "toggleKey": "Inventory"},
                  {"type": "Menu", "title": "Pause", "appearType": 0}]
    })");
    auto* menus = LoadAsset<QV::MenuManager>("Managers/MenuManager");
    ASSERT_NE(menus, nullptr);
    // Stops the test here if an entry was dropped, since the lines below index the list without a
    // check.
    ASSERT_EQ(menus->menus.size(), 2u);
    EXPECT_EQ(menus->menus[0]->appearType, QV::AppearType::OnInputKey);
    EXPECT_EQ(menus->menus[0]->toggleKey, "Inventory");
    EXPECT_EQ(menus->menus[1]->title, "Pause");
}

}  // namespace
