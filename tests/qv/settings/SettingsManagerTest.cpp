/*
 * Checks the answers SettingsManager derives from its fields: the save prefix, interaction and
 * input queries, player entries, event IDs and the list of input names. Table cases start from
 * default settings, change a few fields and then ask their queries, so what a case does not set
 * rests on the defaults. Some queries look beyond the settings object, through the static links of
 * KickStarter. Tests that set those links hold a LocatorReset, so that no link is carried into the
 * next test.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "qv/cameras/MainCamera.h"
#include "qv/cameras/_Camera.h"
#include "qv/characters/Player.h"
#include "qv/core/KickStarter.h"
#include "qv/cursors/CursorManager.h"
#include "qv/eventhooks/EventBase.h"
#include "qv/menus/Menu.h"
#include "qv/menus/MenuManager.h"
#include "qv/settings/SettingsManager.h"
#include "qv/speech/SpeechManager.h"
#include "tests/support/TestGame.h"

namespace {

using QV::SettingsManager;

// Clears the locator's links that these tests set, before and after each test.
class LocatorReset {
public:
    LocatorReset() { Clear(); }
    ~LocatorReset() { Clear(); }

private:
    // The links are static and outlast a test, while the managers they point to are mostly its
    // local variables. A link left behind would lead the next test to an object that is gone.
    static void Clear() {
        QV::KickStarter::settingsManager(nullptr);
        QV::KickStarter::cursorManager(nullptr);
        QV::KickStarter::speechManager(nullptr);
        QV::KickStarter::menuManager(nullptr);
        QV::KickStarter::player(nullptr);
        QV::KickStarter::mainCamera(nullptr);
    }
};

// --- Save prefix -------------------------------------------------------------------------

struct PrefixCase {
    // Becomes the last part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char* name;
    const char* dataPath;
    const char* expected;
    // GoogleTest finds this function through the argument's type and prints the path in quotes
    // instead of the raw bytes of the struct.
    friend void PrintTo(const PrefixCase& c, std::ostream* os) { *os << '"' << c.dataPath << '"'; }
};

class SavePrefixFromDataPath : public testing::TestWithParam<PrefixCase> {};

// The answer is the last piece but one: /home/dev/Game/Resources gives Game. /Resources has only
// an empty piece before the slash and /home//Resources has one between its slashes, so both give
// the fallback.
TEST_P(SavePrefixFromDataPath, IsTheFolderHoldingTheDataFolder) {
    EXPECT_EQ(SettingsManager::SavePrefixFromDataPath(GetParam().dataPath), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, SavePrefixFromDataPath,
    testing::Values(PrefixCase{"Absolute", "/home/dev/Game/Resources", "Game"},
                    PrefixCase{"DriveLetter", "C:/Projects/Game/Assets", "Game"},
                    PrefixCase{"Relative", "Game/Resources", "Game"},
                    // Too few pieces, or an empty one where the folder name should be.
                    PrefixCase{"OnePiece", "Resources", SettingsManager::kFallbackSavePrefix},
                    PrefixCase{"Empty", "", SettingsManager::kFallbackSavePrefix},
                    PrefixCase{"RootOnly", "/Resources", SettingsManager::kFallbackSavePrefix},
                    PrefixCase{"EmptyFolderName", "/home//Resources",
                               SettingsManager::kFallbackSavePrefix}),
    [](const testing::TestParamInfo<PrefixCase>& info) { return std::string(info.param.name); });

// No game is loaded here, so a prefix that is already set must be returned without looking at any
// folder.
TEST(SettingsSavePrefix, KeepsAnAuthoredPrefix) {
    SettingsManager settings;
    settings.saveFileName = "Cellar";
    EXPECT_EQ(settings.SavePrefix(), "Cellar");
}

TEST(SettingsSavePrefix, EmptyPrefixIsTakenFromTheGameFolderAndStored) {
    qvtest::TestGame game;
    // The game is written one level below the test folder, so that its own folder has the known
    // name Game, which the prefix is taken from.
    game.Write("Game/game.json", R"({"productName": "Test", "scenes": []})");
    ASSERT_TRUE(game.LoadFolder(game.folder() / "Game"));
    SettingsManager settings;
    EXPECT_EQ(settings.SavePrefix(), "Game");
    // The first read also fills the field, so asking for the prefix changes the settings object.
    EXPECT_EQ(settings.saveFileName, "Game");
}

// --- Derived queries ---------------------------------------------------------------------

struct QueryCase {
    const char* name;
    friend void PrintTo(const QueryCase& c, std::ostream* os) { *os << c.name; }
    // Applied to default settings, so a case lists just the fields that matter to it.
    std::function<void(SettingsManager&)> setUp;
    // Takes the settings by a reference that can be changed, because several cases alter a field
    // halfway to compare two answers of the same query.
    std::function<bool(SettingsManager&)> holds;
};

class SettingsQuery : public testing::TestWithParam<QueryCase> {};

// Each case gets a new settings object, so changes made inside holds cannot reach another case.
TEST_P(SettingsQuery, Holds) {
    SettingsManager settings;
    GetParam().setUp(settings);
    EXPECT_TRUE(GetParam().holds(settings));
}

using QV::InputMethod;
using QV::MovementMethod;
using QV::QV_InteractionMethod;

// Touch input alone leaves no usable cursor. Cases that want one set offsetTouchCursor as well.
void Touch(SettingsManager& s) {
    s.inputMethod = InputMethod::TouchScreen;
}
// In this combination inventory items are part of the cursor's interaction cycle, which rules out
// selecting them separately. The warning test further down uses it too.
void ChooseHotspotThenCycleCursor(SettingsManager& s) {
    s.interactionMethod = QV_InteractionMethod::ChooseHotspotThenInteraction;
    s.selectInteractions = QV::SelectInteractions::CyclingCursorAndClickingHotspot;
    s.cycleInventoryCursors = true;
}

// The lambda at the end uses the case's name as the test's name, so names must be unique within
// the table.
INSTANTIATE_TEST_SUITE_P(
    Queries, SettingsQuery,
    testing::Values(
        QueryCase{"TouchWithoutCursorSeesByClicking",
                  [](SettingsManager& s) {
                      Touch(s);
                      // The field asks for hovering, but a touch screen without a cursor cannot
                      // hover, so the query is expected to answer ClickOnHotspot instead.
                      s.seeInteractions = QV::SeeInteractions::CursorOverHotspot;
                  },
                  [](SettingsManager& s) {
                      return s.SeeInteractions() == QV::SeeInteractions::ClickOnHotspot &&
                             !s.CanUseCursor() && !s.MouseOverForInteractionMenu() &&
                             s.CanClickOffInteractionMenu() && !s.CanDragCursor();
                  }},
        QueryCase{"OffsetTouchCursorBehavesLikeAMouse",
                  [](SettingsManager& s) {
                      Touch(s);
                      // The one field that differs from the case before. With it, each of the five
                      // answers turns round.
                      s.offsetTouchCursor = true;
                      s.seeInteractions = QV::SeeInteractions::CursorOverHotspot;
                  },
                  [](SettingsManager& s) {
                      return s.SeeInteractions() == QV::SeeInteractions::CursorOverHotspot &&
                             s.CanUseCursor() && s.MouseOverForInteractionMenu() &&
                             !s.CanClickOffInteractionMenu() && s.CanDragCursor();
                  }},
        QueryCase{"FirstPersonTouchHasNoCursorEvenWithOffset",
                  [](SettingsManager& s) {
                      Touch(s);
                      s.offsetTouchCursor = true;
                      // First person takes precedence: the offset cursor is switched on and still
                      // does not count.
                      s.movementMethod = MovementMethod::FirstPerson;
                  },
                  [](SettingsManager& s) { return !s.CanUseCursor() && !s.CanDragCursor(); }},
        QueryCase{"SelectionMethodOnlyForChooseHotspotFirstWithoutTouch",
                  [](SettingsManager& s) {
                      s.interactionMethod = QV_InteractionMethod::ChooseHotspotThenInteraction;
                      s.selectInteractions = QV::SelectInteractions::CyclingMenuAndClickingHotspot;
                  },
                  [](SettingsManager& s) {
                      // The answer is stored before Touch is called, because the same query gives
                      // ClickingMenu under touch although the field has not changed.
                      const bool mouse = s.SelectInteractionMethod() ==
                                         QV::SelectInteractions::CyclingMenuAndClickingHotspot;
                      Touch(s);
                      return mouse &&
                             s.SelectInteractionMethod() == QV::SelectInteractions::ClickingMenu;
                  }},
        QueryCase{"CyclingCursorsWithItemsForbidsSelectingAndDragDrop",
                  [](SettingsManager& s) {
                      ChooseHotspotThenCycleCursor(s);
                      // Both fields are switched on so that the false answers below come from the
                      // combination of settings and not from the fields.
                      s.inventoryDragDrop = true;
                      s.autoDisableUnhandledHotspots = true;
                  },
                  [](SettingsManager& s) {
                      return !s.CanSelectItems(false) && !s.CanGiveItems() &&
                             !s.InventoryDragDrop() && !s.AutoDisableUnhandledHotspots() &&
                             s.RightClickInventory() == QV::RightClickInventory::DoesNothing;
                  }},
        QueryCase{"ContextSensitiveHasSingleInventoryInteractionsAndNoGiving",
                  [](SettingsManager& s) {
                      // The interaction method is not set, so this case relies on ContextSensitive
                      // being the default. Multiple in the field must then still read as Single.
                      s.inventoryInteractions = QV::InventoryInteractions::Multiple;
                  },
                  [](SettingsManager& s) {
                      return s.InventoryInteractions() == QV::InventoryInteractions::Single &&
                             !s.CanGiveItems() && s.CanSelectItems(false);
                  }},
        QueryCase{"DragDropOnSilencesRightClick",
                  [](SettingsManager& s) {
                      s.inventoryDragDrop = true;
                      // A right click would examine the item, but with drag and drop in force the
                      // query answers DoesNothing.
                      s.rightClickInventory = QV::RightClickInventory::ExaminesItem;
                  },
                  [](SettingsManager& s) {
                      return s.InventoryDragDrop() &&
                             s.RightClickInventory() == QV::RightClickInventory::DoesNothing;
                  }},
        QueryCase{"CustomScriptWithMultipleInteractionsSilencesRightClick",
                  [](SettingsManager& s) {
                      s.interactionMethod = QV_InteractionMethod::CustomScript;
                      s.inventoryInteractions = QV::InventoryInteractions::Multiple;
                      s.rightClickInventory = QV::RightClickInventory::ExaminesItem;
                  },
                  [](SettingsManager& s) {
                      // Stored first, then one field is changed: with Single interactions the same
                      // right click setting takes effect again, so Multiple was what silenced it.
                      const bool silenced =
                          s.RightClickInventory() == QV::RightClickInventory::DoesNothing;
                      s.inventoryInteractions = QV::InventoryInteractions::Single;
                      return silenced &&
                             s.RightClickInventory() == QV::RightClickInventory::ExaminesItem;
                  }},
        QueryCase{"CyclingInventoryCursorsForbidsDragDropWhenChoosingInteractionFirst",
                  [](SettingsManager& s) {
                      // Cycling inventory cursors is not set here, so the case relies on it being
                      // on by default.
                      s.interactionMethod = QV_InteractionMethod::ChooseInteractionThenHotspot;
                      s.inventoryDragDrop = true;
                  },
                  [](SettingsManager& s) {
                      // True while drag and drop is held back. Switching the cycling off must then
                      // bring the field's value through.
                      const bool cycling = !s.InventoryDragDrop();
                      s.cycleInventoryCursors = false;
                      return cycling && s.InventoryDragDrop();
                  }},
        QueryCase{"CyclingMenuWithMultipleInteractionsForbidsDragDrop",
                  [](SettingsManager& s) {
                      s.interactionMethod = QV_InteractionMethod::ChooseHotspotThenInteraction;
                      s.selectInteractions = QV::SelectInteractions::CyclingMenuAndClickingHotspot;
                      s.inventoryInteractions = QV::InventoryInteractions::Multiple;
                      s.inventoryDragDrop = true;
                  },
                  [](SettingsManager& s) {
                      // With the mouse this menu cycling rules out drag and drop. Under touch the
                      // selection method reads as ClickingMenu, as an earlier case shows, and drag
                      // and drop is available again.
                      const bool mouse = !s.InventoryDragDrop();
                      Touch(s);
                      return mouse && s.InventoryDragDrop();
                  }},
        QueryCase{"SettingDragDropWritesTheField",
                  [](SettingsManager& s) { s.InventoryDragDrop(true); },
                  [](SettingsManager& s) { return s.inventoryDragDrop; }},
        QueryCase{"HoverLabelOnlyWhenChoosingInteractionFirst",
                  [](SettingsManager& s) { s.showHoverInteractionInHotspotLabel = true; },
                  [](SettingsManager& s) {
                      // The first answer is taken with the default interaction method, where the
                      // field has no effect. Only then is the method changed to the one that uses
                      // it.
                      const bool contextSensitive = s.ShowHoverInteractionInHotspotLabel();
                      s.interactionMethod = QV_InteractionMethod::ChooseInteractionThenHotspot;
                      return !contextSensitive && s.ShowHoverInteractionInHotspotLabel();
                  }},
        QueryCase{"ReleaseClicksFollowTheFieldOnTouch",
                  [](SettingsManager& s) { s.clickUpInteractions = true; },
                  [](SettingsManager& s) {
                      // Three states with the field on: it is ignored for the mouse with the
                      // default method, followed when the hotspot is chosen first, and followed
                      // under touch even with ContextSensitive.
                      const bool mouse = s.ReleaseClickInteractions();
                      s.interactionMethod = QV_InteractionMethod::ChooseHotspotThenInteraction;
                      const bool clickingMenu = s.ReleaseClickInteractions();
                      s.interactionMethod = QV_InteractionMethod::ContextSensitive;
                      Touch(s);
                      return !mouse && clickingMenu && s.ReleaseClickInteractions();
                  }},
        QueryCase{"TankControlsAndFirstPersonCanReverse",
                  [](SettingsManager& s) {
                      s.movementMethod = MovementMethod::Direct;
                      s.directMovementType = QV::DirectMovementType::TankControls;
                  },
                  [](SettingsManager& s) {
                      // Asked in three states: tank controls can reverse, movement relative to the
                      // camera cannot, and first person can although the direct movement type is
                      // still the one that could not.
                      const bool tank = s.PlayerCanReverse();
                      s.directMovementType = QV::DirectMovementType::RelativeToCamera;
                      const bool relative = s.PlayerCanReverse();
                      s.movementMethod = MovementMethod::FirstPerson;
                      return tank && !relative && s.PlayerCanReverse();
                  }},
        QueryCase{"FirstPersonTouchDragModes",
                  [](SettingsManager& s) {
                      Touch(s);
                      s.movementMethod = MovementMethod::FirstPerson;
                      s.firstPersonTouchScreen =
                          QV::FirstPersonTouchScreen::OneTouchToTurnAndTwoTouchesToMove;
                  },
                  [](SettingsManager& s) {
                      // The two-finger mode counts as complex and excludes both simple drag modes.
                      // With mouse input the same field no longer has an effect.
                      const bool complex = s.IsFirstPersonDragComplex() &&
                                           !s.IsFirstPersonDragMovement() &&
                                           !s.IsFirstPersonDragRotation();
                      s.inputMethod = InputMethod::MouseAndKeyboard;
                      return complex && !s.IsFirstPersonDragComplex();
                  }},
        QueryCase{"DestinationThresholdAddsTheMissingAccuracy",
                  [](SettingsManager& s) { s.destinationAccuracy = 0.75f; },
                  [](SettingsManager& s) { return s.GetDestinationThreshold(0.25f) == 0.5f; }},
        QueryCase{"LegacyForcedAspectRatioIsUpgradedOnFirstRead",
                  [](SettingsManager& s) {
                      // The old form of the setting is a flag with a wanted ratio, and this case
                      // never sets the newer enforcement field itself.
                      s.forceAspectRatio = true;
                      s.wantedAspectRatio = 1.6f;
                  },
                  [](SettingsManager& s) {
                      // The order matters: the first query performs the upgrade, and the operands
                      // run from left to right, so the ratio and the cleared flag are checked
                      // afterwards. The value 1.6f is carried over unchanged, so an exact
                      // comparison works.
                      return s.AspectRatioEnforcement() == QV::AspectRatioEnforcement::Fixed &&
                             s.AspectRatio() == 1.6f && !s.forceAspectRatio;
                  }},
        QueryCase{"NoEnforcedAspectRatioReadsMinusOne", [](SettingsManager&) {},
                  [](SettingsManager& s) { return s.AspectRatio() == -1.0f; }}),
    [](const testing::TestParamInfo<QueryCase>& info) { return std::string(info.param.name); });

TEST(SettingsQueries, SelectingItemsInACursorCycleWarnsOnlyWhenAsked) {
    // Collects the log from here on, so that the count of warnings covers just the calls in this
    // test.
    engine::LogCapture log;
    SettingsManager settings;
    ChooseHotspotThenCycleCursor(settings);
    // The argument decides whether a warning is written and nothing else: the answer is false both
    // times.
    EXPECT_FALSE(settings.CanSelectItems(false));
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0);
    EXPECT_FALSE(settings.CanSelectItems(true));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                             "Inventory items cannot be selected with this combination of "
                             "settings - they are included in Interaction cycles instead."));
}

TEST(SettingsQueries, CanDragPlayerReadsTheActiveSettings) {
    LocatorReset reset;
    // Without linked settings the static query answers false instead of failing.
    EXPECT_FALSE(SettingsManager::CanDragPlayer());
    SettingsManager settings;
    QV::KickStarter::settingsManager(&settings);
    struct Case {
        MovementMethod movement;
        InputMethod input;
        bool expected;
    };
    // Movement and input decide together. Drag holds with the mouse; Direct fails with the mouse
    // and holds under touch; PointAndClick and None fail even under touch.
    const Case cases[] = {
        {MovementMethod::Drag, InputMethod::MouseAndKeyboard, true},
        {MovementMethod::StraightToCursor, InputMethod::MouseAndKeyboard, true},
        {MovementMethod::Direct, InputMethod::MouseAndKeyboard, false},
        {MovementMethod::Direct, InputMethod::TouchScreen, true},
        {MovementMethod::FirstPerson, InputMethod::TouchScreen, true},
        {MovementMethod::PointAndClick, InputMethod::TouchScreen, false},
        {MovementMethod::None, InputMethod::TouchScreen, false},
    };
    // One settings object serves all rows, which works because both fields are written on each
    // pass.
    for (const Case& c : cases) {
        settings.movementMethod = c.movement;
        settings.inputMethod = c.input;
        EXPECT_EQ(SettingsManager::CanDragPlayer(), c.expected)
            << engine::EnumName(c.movement) << " with " << engine::EnumName(c.input);
    }
}

TEST(SettingsQueries, IsInLoadingSceneByIndexOrName) {
    qvtest::TestGame game;
    game.Write("Scenes/Title.json", R"({"objects": []})");
    game.Write("Scenes/Loading.json", R"({"objects": []})");
    ASSERT_TRUE(game.Load({"Title", "Loading"}));
    ASSERT_TRUE(game.Open("Loading"));

    SettingsManager settings;
    // Index 1 is Loading, the scene that is open, so the first false answer can only come from the
    // loading screen being switched off.
    settings.loadingScene = 1;
    EXPECT_FALSE(settings.IsInLoadingScene()) << "the loading screen is off";
    settings.useLoadingScreen = true;
    EXPECT_TRUE(settings.IsInLoadingScene());
    // From here the name decides. The index still points to the open scene, yet the name Title
    // makes the answer false.
    settings.loadingSceneIs = QV::ChooseSceneBy::Name;
    settings.loadingSceneName = "Title";
    EXPECT_FALSE(settings.IsInLoadingScene());
    settings.loadingSceneName = "Loading";
    EXPECT_TRUE(settings.IsInLoadingScene());
}

// Players in a headless scene: templates stand apart from the instances that carry their ID.
class SettingsPlayers : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(game.Load({"Main"})); }

    // The object belongs to the game's host, so the caller does not free it. Templates are mostly
    // given the ID -1, which matches none of the entries and keeps them apart from scene copies.
    QV::Player* MakePlayer(const char* name, int id) {
        engine::GameObject* object = game.host().CreateGameObject(name);
        auto* player = object->AddComponent<QV::Player>();
        player->id = id;
        return player;
    }

    // Builds a list entry by hand. The entry's ID stands apart from that of the template, and the
    // template may be null to make an entry without a player.
    QV::PlayerPrefab Entry(QV::Player* templatePlayer, int id, bool isDefault = false) {
        QV::PlayerPrefab entry;
        entry.playerOb = templatePlayer;
        entry.ID = id;
        entry.isDefault = isDefault;
        return entry;
    }

    // Declared first, so it clears the links before the other members are built and once more
    // after they have been destroyed.
    LocatorReset reset;
    qvtest::TestGame game;
    SettingsManager settings;
};

TEST_F(SettingsPlayers, SinglePlayerAnswersForItsOneEntry) {
    QV::Player* legacy = MakePlayer("Legacy", 0);
    settings.legacyPlayer = legacy;
    // A complete entry that is marked as default, to show that the list is ignored while player
    // switching is off.
    settings.players.push_back(Entry(MakePlayer("Other", 4), 4, true));

    EXPECT_EQ(settings.player(), legacy) << "the legacy player moves into the entry";
    EXPECT_EQ(settings.PlayerPrefab(), &settings.playerPrefab);
    // ID 4 does occur in the list, but the single entry answers for it. Code that asks by ID gets
    // the same player whichever ID it passes.
    EXPECT_EQ(settings.GetPlayerPrefab(4), &settings.playerPrefab);
    EXPECT_EQ(settings.GetDefaultPlayerID(), 0);
    EXPECT_EQ(settings.GetEmptyPlayerID(), 0);
    EXPECT_TRUE(settings.GetAllPlayerInstances().empty()) << "no active player";

    // In this mode the instances are taken from the active player, so the list stays empty until
    // this link is set.
    QV::KickStarter::player(legacy);
    EXPECT_EQ(settings.GetAllPlayerInstances(), std::vector<QV::Player*>{legacy});

    QV::Player* replacement = MakePlayer("Replacement", 0);
    // Replaces the player of the single entry; the marked entry in the list plays no part.
    settings.SetDefaultPlayer(replacement);
    EXPECT_EQ(settings.player(), replacement);
}

TEST_F(SettingsPlayers, SwitchablePlayersAreLookedUpByID) {
    settings.playerSwitching = QV::PlayerSwitching::Allow;
    EXPECT_EQ(settings.GetDefaultPlayerID(), 0) << "empty list";

    QV::Player* hero = MakePlayer("HeroTemplate", -1);
    // The IDs are deliberately out of order, and the second entry has no template. Lookups must
    // use the IDs and not the positions.
    settings.players = {Entry(hero, 3), Entry(nullptr, 1), Entry(MakePlayer("T2", -1), 2, true)};

    EXPECT_EQ(settings.GetDefaultPlayerID(), 2);
    EXPECT_EQ(settings.GetPlayerPrefab(3), &settings.players[0]);
    EXPECT_EQ(settings.GetPlayerPrefab(7), nullptr);
    // The entry with ID 1 has no template, so it is the empty one. The array of IDs comes back
    // sorted, although the list runs 3, 1, 2.
    EXPECT_EQ(settings.GetEmptyPlayerID(), 1);
    EXPECT_EQ(settings.GetPlayerIDArray(), (std::vector<int>{1, 2, 3}));

    // With no entry marked the answer is 0, even though no entry has that ID. A caller may
    // therefore find nothing when it looks the ID up.
    settings.players[2].isDefault = false;
    EXPECT_EQ(settings.GetDefaultPlayerID(), 0) << "none marked default";
}

TEST_F(SettingsPlayers, AllInstancesAreTheSceneCopiesOfValidEntries) {
    settings.playerSwitching = QV::PlayerSwitching::Allow;
    // The templates carry -1, so they are not mistaken for scene copies of entries 0 and 1.
    settings.players = {Entry(MakePlayer("TA", -1), 0), Entry(MakePlayer("TB", -1), 1),
                        Entry(nullptr, 2)};
    QV::Player* b = MakePlayer("B", 1);
    MakePlayer("Orphan", 2);  // its entry has no template
    // Created after B but expected before it, so the result follows the settings list and not the
    // order of creation.
    QV::Player* a = MakePlayer("A", 0);
    EXPECT_EQ(settings.GetAllPlayerInstances(), (std::vector<QV::Player*>{a, b}))
        << "in list order";
}

TEST_F(SettingsPlayers, SetDefaultPlayerMarksItsEntryOrAppendsOne) {
    settings.playerSwitching = QV::PlayerSwitching::Allow;
    QV::Player* first = MakePlayer("First", -1);
    QV::Player* second = MakePlayer("Second", -1);
    // IDs 2 and 0 are taken, which leaves 1 as the lowest free ID for the entry added later.
    settings.players = {Entry(first, 2, true), Entry(second, 0)};

    // Null is ignored: the mark stays where it was and no entry is added.
    settings.SetDefaultPlayer(nullptr);
    EXPECT_TRUE(settings.players[0].isDefault);

    // The mark moves instead of being added, so a single entry is the default at a time.
    settings.SetDefaultPlayer(second);
    EXPECT_FALSE(settings.players[0].isDefault);
    EXPECT_TRUE(settings.players[1].isDefault);

    QV::Player* newcomer = MakePlayer("Newcomer", -1);
    // This player is in no entry, so one is appended. It gets ID 1, the gap between 0 and 2, and
    // takes the mark from the second entry.
    settings.SetDefaultPlayer(newcomer);
    ASSERT_EQ(settings.players.size(), 3u);
    EXPECT_EQ(settings.players[2].playerOb.get(), newcomer);
    EXPECT_EQ(settings.players[2].ID, 1) << "lowest ID not in use";
    EXPECT_TRUE(settings.players[2].isDefault);
    EXPECT_FALSE(settings.players[1].isDefault);
    EXPECT_EQ(settings.GetDefaultPlayerID(), 1);
}

TEST_F(SettingsPlayers, JumpSpeedAndFirstPersonFollowTheActivePlayer) {
    EXPECT_EQ(settings.jumpSpeed(), 0.0f);
    settings.jumpSpeed(9.0f);  // no player: no effect, no crash
    EXPECT_FALSE(settings.IsInFirstPerson());

    QV::Player* player = MakePlayer("Player", 0);
    QV::KickStarter::player(player);
    // The value goes into the active player's own field and is read back from there; the settings
    // only pass it on.
    settings.jumpSpeed(6.0f);
    EXPECT_EQ(player->jumpSpeed, 6.0f);
    EXPECT_EQ(settings.jumpSpeed(), 6.0f);

    engine::GameObject* head = game.host().CreateGameObject("Head");
    auto* headCamera = head->AddComponent<QV::_Camera>();
    // The player is given the head's transform, while the main camera works with camera
    // components. The query has to match the two.
    player->FirstPersonCamera(head->transform());
    auto* mainCamera = game.host().CreateGameObject("MainCamera")->AddComponent<QV::MainCamera>();
    QV::KickStarter::mainCamera(mainCamera);
    EXPECT_FALSE(settings.IsInFirstPerson()) << "no camera attached";
    // The attached camera sits on the object the player names as its first-person view, and that
    // alone makes the answer true.
    mainCamera->_attachedCamera = headCamera;
    EXPECT_TRUE(settings.IsInFirstPerson());

    // Detached again, so the next true answer can come only from the movement method.
    mainCamera->_attachedCamera = nullptr;
    settings.movementMethod = MovementMethod::FirstPerson;
    EXPECT_TRUE(settings.IsInFirstPerson());
}

// --- Designer event IDs ------------------------------------------------------------------

class TestHook : public QV::EventBase {
public:
    // The ID is all this hook needs. The overrides are empty because the test does not raise or
    // show events.
    explicit TestHook(int _id) { id = _id; }
    void Register() override {}
    void Unregister() override {}
    std::vector<std::string> EditorNames() const override { return {}; }
    std::string EventName() const override { return {}; }
    std::string ConditionHelp() const override { return {}; }
};

TEST(SettingsEvents, NextEventIDIsTheLowestFree) {
    SettingsManager settings;
    EXPECT_EQ(settings.GetNextAvailableEventID(), 0);
    // The IDs are added out of order with a gap: 0 and 1 are taken and 3 is too, so the answer is
    // 2. Taking the highest plus one would give 4.
    for (int id : {0, 3, 1}) settings.events.push_back(std::make_unique<TestHook>(id));
    EXPECT_EQ(settings.GetNextAvailableEventID(), 2);
}

// --- Input summary -----------------------------------------------------------------------

// The entries of an input list, each of which starts with "\n".
std::vector<std::string> Entries(const std::string& list) {
    std::vector<std::string> entries;
    std::istringstream in(list);
    std::string line;
    while (std::getline(in, line)) {
        // The list begins with a line break, so the first line read is empty and is dropped here.
        // A list without entries gives an empty vector.
        if (!line.empty()) entries.push_back(line);
    }
    return entries;
}

TEST(SettingsInputList, DefaultsListTheMouseInputsInOrder) {
    LocatorReset reset;
    SettingsManager settings;
    // Compared as one string, because the leading line breaks are part of the format and Entries
    // would hide a change to them.
    EXPECT_EQ(settings.GetInputList(),
              "\nInteractionA (Button)\nInteractionB (Button)\nCursorHorizontal (Axis)"
              "\nCursorVertical (Axis)\nToggleCursor (Button)\nFlashHotspots (Button)"
              "\nEndCutscene (Button)\nEndConversation (Button)");
}

TEST(SettingsInputList, FirstPersonMouseListsEachNameOnce) {
    LocatorReset reset;
    SettingsManager settings;
    // First-person movement together with cycling through nearby hotspots makes several groups of
    // settings contribute inputs at once.
    settings.movementMethod = MovementMethod::FirstPerson;
    settings.hotspotDetection = QV::HotspotDetection::PlayerVicinity;
    settings.hotspotsInVicinity = QV::HotspotsInVicinity::CycleMultiple;
    const std::vector<std::string> entries = Entries(settings.GetInputList());
    const std::vector<std::string> expected = {"InteractionA (Button)",
                                               "InteractionB (Button)",
                                               "CursorHorizontal (Axis)",
                                               "CursorVertical (Axis)",
                                               "ToggleCursor (Button)",
                                               "Horizontal (Axis)",
                                               "Vertical (Axis)",
                                               "Run (Button/Axis)",
                                               "ToggleRun (Button)",
                                               "Jump (Button)",
                                               "Mouse ScrollWheel (Axis)",
                                               "CycleHotspotsLeft (Button)",
                                               "CycleHotspotsRight (Button)",
                                               "CycleHotspots (Axis)",
                                               "FlashHotspots (Button)",
                                               "EndCutscene (Button)",
                                               "EndConversation (Button)"};
    // The whole vector is compared, so a name listed twice or out of order fails as surely as one
    // that is lost.
    EXPECT_EQ(entries, expected);
}

TEST(SettingsInputList, OtherManagersAndListsAddTheirButtons) {
    LocatorReset reset;
    SettingsManager settings;
    // Touch input drops the mouse buttons and cursor axes that the default list starts with.
    settings.inputMethod = InputMethod::TouchScreen;
    settings.interactionMethod = QV_InteractionMethod::ChooseInteractionThenHotspot;
    settings.allowDefaultinteractions = true;
    settings.runConversationsWithKeys = true;
    // Two entries, one with an empty name. Only FlashHold is expected in the list, so an input
    // without a name is passed over.
    settings.activeInputs.resize(2);
    settings.activeInputs[0].inputName = "FlashHold";
    settings.activeInputs[1].inputName = "";

    QV::CursorManager cursors;
    cursors.allowMainCursor = true;
    cursors.allowWalkCursor = true;
    cursors.cursorIcons.resize(2);
    // The space is taken out of the label, which gives Icon_Lookat. The second icon has no label,
    // so its ID is used and it becomes Icon_3.
    cursors.cursorIcons[0].label = "Look at";
    cursors.cursorIcons[1].id = 3;
    QV::KickStarter::cursorManager(&cursors);

    QV::SpeechManager speech;
    // Narration that stays up for good has to be skipped by hand, which is what brings SkipSpeech
    // into the list.
    speech.displayNarrationForever = true;
    QV::KickStarter::speechManager(&speech);

    QV::MenuManager menus;
    // Of the three menus only Inventory is listed: Pause has a key but appears manually, and the
    // last opens on a key whose name is empty.
    for (auto [appear, key] :
         {std::pair{QV::AppearType::OnInputKey, "Inventory"},
          std::pair{QV::AppearType::Manual, "Pause"}, std::pair{QV::AppearType::OnInputKey, ""}}) {
        auto menu = std::make_unique<QV::Menu>();
        menu->appearType = appear;
        menu->toggleKey = key;
        // The manager takes ownership of the menu, so the local pointer is empty after this line.
        menus.menus.push_back(std::move(menu));
    }
    // A gap in the list of menus must be stepped over when the keys are gathered.
    menus.menus.push_back(nullptr);
    QV::KickStarter::menuManager(&menus);

    // The order is part of the check: cursor and icon inputs come first, then the general buttons,
    // then the menu key, the active input and the conversation keys.
    const std::vector<std::string> expected = {
        "ToggleCursor (Button)",     "CycleCursors (Button)",
        "CycleCursorsBack (Button)", "DefaultInteraction (Button)",
        "Icon_Walk (Button)",        "Icon_Lookat (Button)",
        "Icon_3 (Button)",           "FlashHotspots (Button)",
        "SkipSpeech (Button)",       "EndCutscene (Button)",
        "EndConversation (Button)",  "Inventory (Button)",
        "FlashHold (Button)",        "DialogueOption[1-9] (Buttons)"};
    EXPECT_EQ(Entries(settings.GetInputList()), expected);

    // The managers are changed in place and the list is asked for again, so it must be built from
    // their present state and not kept from the first call.
    cursors.allowIconInput = false;
    speech.displayNarrationForever = false;
    const std::string list = settings.GetInputList();
    // Searching for the common prefix covers the walk icon as well as the two cursor icons.
    EXPECT_EQ(list.find("Icon_"), std::string::npos);
    EXPECT_EQ(list.find("SkipSpeech"), std::string::npos);
}

}  // namespace
