/*
 * Exercises the lookups of the inventory and cursor managers by ID, label and category, together
 * with a few small rules of the menu, scene and package code. The managers are plain locals that
 * each test fills by hand, so no asset files are needed. Rules that depend on settings read them
 * through KickStarter, where the WithSettings fixture places its own SettingsManager for the
 * length of a test. Only the package test starts a game, because it checks messages in the game's
 * log and works with the References that Resource hands out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "qv/core/KickStarter.h"
#include "qv/core/ManagerPackage.h"
#include "qv/core/References.h"
#include "qv/core/Resource.h"
#include "qv/cursors/CursorManager.h"
#include "qv/inventory/InventoryManager.h"
#include "qv/menus/MenuManager.h"
#include "qv/scenes/SceneManager.h"
#include "qv/settings/SettingsManager.h"
#include "tests/support/TestGame.h"

namespace QV {
namespace {

// Settings installed in the locator for one test, and taken out again.
class WithSettings : public testing::Test {
protected:
    void SetUp() override { KickStarter::settingsManager(&settings); }
    // The locator was given the address of a fixture member, so it has to be cleared before the
    // fixture is destroyed.
    void TearDown() override { KickStarter::settingsManager(nullptr); }
    // Tests change the fields in place between calls, and the code under test sees the new value
    // on its next call.
    SettingsManager settings;
};

// Sets just the ID, label and category, which is what the lookups below search by.
InvItem Item(int id, std::string label, int binID = -1) {
    InvItem item;
    item.id = id;
    item.label = std::move(label);
    item.binID = binID;
    return item;
}

// The three flags are positional and easy to swap: Bin("Docs", 1, true, false, true) is closed to
// items, is not for objectives and is for documents.
InvBin Bin(std::string label, int id, bool notForItems, bool forObjectives, bool forDocuments) {
    InvBin bin;
    bin.label = std::move(label);
    bin.id = id;
    bin.notForItems = notForItems;
    bin.forObjectives = forObjectives;
    bin.forDocuments = forDocuments;
    return bin;
}

InvVar Property(std::string label, int id) {
    InvVar property;
    property.label = std::move(label);
    property.id = id;
    return property;
}

TEST(InventoryManagerLookups, FirstMatchInListOrderOrNothing) {
    InventoryManager manager;
    // ID 3 is used twice on purpose, so that the order of the list decides which item a lookup by
    // ID returns.
    manager.items = {Item(3, "Key", 1), Item(4, "Lamp", 2), Item(3, "Spare key", 1)};
    manager.bins = {Bin("Docs", 1, true, false, true), Bin("Things", 2, false, false, false),
                    Bin("Goals", 3, true, true, false)};
    manager.invVars = {Property("Weight", 0), Property("Colour", 1)};

    // The first match wins, so this is "Key" and not "Spare key".
    EXPECT_EQ(manager.GetItem(3)->label, "Key");
    EXPECT_EQ(manager.GetItem("Lamp")->id, 4);
    EXPECT_EQ(manager.GetItem(99), nullptr);
    EXPECT_EQ(manager.GetItem("Nothing"), nullptr);
    EXPECT_EQ(manager.GetLabel(4), "Lamp");
    // An unknown ID gives an empty label, where GetItem gives null.
    EXPECT_EQ(manager.GetLabel(99), "");
    EXPECT_EQ(manager.GetProperty(1)->label, "Colour");
    EXPECT_EQ(manager.GetProperty(-1), nullptr);
    EXPECT_EQ(manager.GetProperty(""), nullptr);
    EXPECT_EQ(manager.GetProperty("Weight")->id, 0);

    // Bin 1 is marked notForItems and bin 7 does not exist. Both answer false, so false alone does
    // not tell whether a category exists.
    EXPECT_FALSE(manager.IsInItemsCategory(1));
    EXPECT_TRUE(manager.IsInItemsCategory(2));
    EXPECT_FALSE(manager.IsInItemsCategory(7));
    EXPECT_TRUE(manager.IsInDocumentsCategory(1));
    EXPECT_TRUE(manager.IsInObjectivesCategory(3));
    // Bin 1 comes first in the list but is closed to items, so the search moves on to bin 2.
    EXPECT_EQ(manager.GetFirstItemsCategoryID(), 2);
    EXPECT_EQ(manager.GetFirstDocumentsCategoryID(), 1);
    EXPECT_EQ(manager.GetFirstObjectivessCategoryID(), 3);
    // Unlike GetItem, this collects every match: both items with binID 1, in list order, leaving
    // out the lamp in bin 2.
    const std::vector<InvItem*> keys = manager.GetItemsInCategory(1);
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[1]->label, "Spare key");

    InventoryManager empty;
    // With nothing to find, lookups that return an ID give -1 and those that return a pointer give
    // null.
    EXPECT_EQ(empty.GetFirstItemsCategoryID(), -1);
    EXPECT_EQ(empty.GetCategory("Docs"), nullptr);
    EXPECT_EQ(empty.GetDocument(0), nullptr);
    EXPECT_EQ(empty.GetObjective(0), nullptr);
    EXPECT_EQ(empty.GetRecipe(0), nullptr);
}

// The playerSwitching setting is tested before the list is searched. With switching off the answer
// is false even for an ID that does not exist, and no warning is logged.
TEST_F(WithSettings, ObjectivesArePerPlayerOnlyWhenPlayersSwitch) {
    InventoryManager manager;
    Objective objective;
    objective.ID = 2;
    objective.perPlayer = true;
    manager.objectives = {objective};
    engine::LogCapture log;

    settings.playerSwitching = PlayerSwitching::DoNotAllow;
    EXPECT_FALSE(manager.ObjectiveIsPerPlayer(5));
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0);  // it does not look

    settings.playerSwitching = PlayerSwitching::Allow;
    EXPECT_TRUE(manager.ObjectiveIsPerPlayer(2));
    // Now the list is searched. ID 5 is not in it, so the answer is false again, but this time
    // with a warning that names the ID.
    EXPECT_FALSE(manager.ObjectiveIsPerPlayer(5));
    EXPECT_TRUE(
        log.Contains(engine::LogType::Warning, "An Objective with ID=5 could not be found."));
}

TEST_F(WithSettings, CursorIconLookupsAndUnhandledInteractions) {
    CursorManager cursor;
    for (int id : {4, 1, 4}) {
        CursorIcon icon;
        icon.id = id;
        // The label is made from the list size before the icon is added, so the IDs 4, 1, 4 become
        // Icon0, Icon1 and Icon2. That tells the two icons with ID 4 apart.
        icon.label = "Icon" + std::to_string(cursor.cursorIcons.size());
        cursor.cursorIcons.push_back(icon);
    }
    ActionListAsset unhandled;
    // Entries pair with cursor icons by index, so this single entry belongs to Icon0 only.
    cursor.unhandledCursorInteractions = {engine::Ref<ActionListAsset>(&unhandled)};

    EXPECT_EQ(cursor.GetCursorIconFromID(4)->label, "Icon0");
    EXPECT_EQ(cursor.GetCursorIconFromID(9), nullptr);
    EXPECT_EQ(cursor.GetLabelFromID(1, 0), "Icon1");
    EXPECT_EQ(cursor.GetLabelFromID(9, 0), "");
    EXPECT_EQ(cursor.GetIntFromID(4), 2);  // the last of those sharing the ID
    // An unknown ID gives 0, which is also the index of the first icon.
    EXPECT_EQ(cursor.GetIntFromID(9), 0);
    // The IDs come back in ascending order with duplicates kept, unlike the labels below, which
    // follow the list.
    EXPECT_EQ(cursor.GetIDArray(), (std::vector<int>{1, 4, 4}));
    EXPECT_EQ(cursor.GetLabelsArray(true),
              (std::vector<std::string>{"(None)", "4: Icon0", "1: Icon1", "4: Icon2"}));

    // In context-sensitive mode there is no unhandled interaction, even for an icon that has an
    // entry.
    settings.interactionMethod = QV_InteractionMethod::ContextSensitive;
    EXPECT_EQ(cursor.GetUnhandledInteraction(4), nullptr);
    settings.interactionMethod = QV_InteractionMethod::ChooseInteractionThenHotspot;
    // This lookup takes the first icon with ID 4, at index 0, and so finds the entry. Index 2,
    // which GetIntFromID gives for the same ID, would lie past the end of the list.
    EXPECT_EQ(cursor.GetUnhandledInteraction(4), &unhandled);
    EXPECT_EQ(cursor.GetUnhandledInteraction(1), nullptr);  // the list is shorter
    EXPECT_EQ(cursor.GetUnhandledInteraction(9), nullptr);

    settings.interactionMethod = QV_InteractionMethod::ChooseHotspotThenInteraction;
    settings.selectInteractions = SelectInteractions::ClickingMenu;
    settings.autoHideInteractionIcons = false;
    EXPECT_TRUE(CursorManager::AllowUnhandledIcons());
    // Hiding the icons is enough to switch this off; the interaction and selection settings are
    // the same as in the check before.
    settings.autoHideInteractionIcons = true;
    EXPECT_FALSE(CursorManager::AllowUnhandledIcons());
}

// The first Upgrade derives the keyboard options from the input method and sets hasUpgraded. After
// that flag is set, a change of input method no longer alters them, so later edits to the menus
// are not overwritten.
TEST_F(WithSettings, MenuUpgradeRunsOnceFromTheInputMethod) {
    MenuManager menus;
    settings.inputMethod = InputMethod::TouchScreen;
    menus.Upgrade();
    EXPECT_FALSE(menus.keyboardControlWhenPaused);
    EXPECT_FALSE(menus.keyboardControlWhenDialogOptions);
    EXPECT_TRUE(menus.hasUpgraded);
    settings.inputMethod = InputMethod::KeyboardOrController;
    menus.Upgrade();
    EXPECT_FALSE(menus.keyboardControlWhenPaused);
}

TEST(SceneManagerCatalogue, AnEntryNeedsNamesIconAndTemplate) {
    SceneManagerPrefabData data;
    data.category = "Hotspots";
    data.label = "Door";
    // Category and label are set, but without a template and an icon the entry is not valid yet.
    EXPECT_FALSE(data.IsValid());
    engine::GameObject prefab;
    SceneManager icon;  // any asset stands for the icon
    data.prefab = &prefab;
    data.icon = &icon;
    EXPECT_TRUE(data.IsValid());
    data.label.clear();
    EXPECT_FALSE(data.IsValid());
}

// Walks through AssignManagers without a References object, with one manager to copy, and with
// none. The order matters, because the error case needs a time when no References is installed.
TEST(ManagerPackages, CopyTheirManagersIntoReferences) {
    qvtest::TestGame game;
    ASSERT_TRUE(game.Load());
    ManagerPackage package;
    package.name = "Pack";
    SettingsManager settings;
    package.settingsManager = &settings;
    // One manager out of the set is not enough to count as fully assigned.
    EXPECT_FALSE(package.IsFullyAssigned());

    package.AssignManagers();
    EXPECT_TRUE(game.log().Contains(engine::LogType::Error,
                                    "Can't assign managers - no References file found"));

    References references;
    // A local object stands in for the References file. It is taken out again on the last line,
    // before it goes out of scope.
    Resource::References(&references);
    package.AssignManagers();
    EXPECT_EQ(references.settingsManager.get(), &settings);
    EXPECT_TRUE(game.log().Contains("Pack - (1) Manager assigned."));
    package.settingsManager = nullptr;
    package.AssignManagers();
    EXPECT_TRUE(game.log().Contains("Pack No Mangers assigned."));
    Resource::References(nullptr);
}

}  // namespace
}  // namespace QV
