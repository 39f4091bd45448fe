// Menus in play: which menus are on in each game state, a pausing menu on a key with its
// background, cross-fading, menus registered by scripts, and lookups.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/EventConnection.h"
#include "qv/core/EventManager.h"
#include "qv/scenes/SceneChanger.h"
#include "tests/qv/menus/MenuFixture.h"

namespace QV::menutest {
namespace {

std::string AppearMenu(int id, const std::string& type, const std::string& extra = "") {
    // extra comes last, so a "title" in it repeats a key written earlier. The tests that pass one
    // look the menu up by that later title, so they need the JSON reader to let the last of two
    // equal keys win.
    return R"({"type": "Menu", "id": )" + std::to_string(id) + R"(, "title": ")" + type +
           R"(", "appearType": ")" + type + "\"" + extra + "}";
}

class MenuRuntime : public MenuFixture {};

TEST_F(MenuRuntime, EachAppearTypeFollowsTheGameState) {
    // Manual, WhileInventorySelected and OnViewDocument are in no expected list: nothing here
    // turns on a menu by hand, selects an item or opens a document.
    const std::vector<std::string> types = {"Manual",
                                            "DuringGameplay",
                                            "ExceptWhenPaused",
                                            "DuringCutscene",
                                            "DuringGameplayAndConversations",
                                            "WhileLoading",
                                            "WhileInventorySelected",
                                            "OnViewDocument"};
    std::string list = "[";
    for (size_t i = 0; i < types.size(); ++i) {
        list += (i ? ", " : "") + AppearMenu(static_cast<int>(i), types[i]);
    }
    Start(list + "]");
    auto on = [&] {
        std::string names;
        // Walks the types in their declared order, so the expected strings have to name the menus
        // in that same order.
        for (const std::string& t : types) {
            if (Named(t)->IsOn()) names += (names.empty() ? "" : " ") + t;
        }
        return names;
    };
    StateHandler* handler = KickStarter::stateHandler();
    struct Step {
        const char* state;
        std::string expected;
    };
    // Loading leaves every menu but the loading menus as they were.
    const std::vector<Step> steps = {
        {"Normal", "DuringGameplay ExceptWhenPaused DuringGameplayAndConversations"},
        {"Cutscene", "ExceptWhenPaused DuringCutscene DuringGameplayAndConversations"},
        {"Paused", ""},
        {"Normal", "DuringGameplay ExceptWhenPaused DuringGameplayAndConversations"},
        {"Loading", "DuringGameplay ExceptWhenPaused DuringGameplayAndConversations WhileLoading"},
    };
    for (const Step& step : steps) {
        const std::string state = step.state;
        // Every step sets all three switches, so each one also ends the state of the step before
        // it.
        handler->EnforceCutsceneMode(state == "Cutscene");
        handler->EnforcePauseMode(state == "Paused");
        // Set directly: the menus see a scene being loaded although none is.
        KickStarter::sceneChanger()->isLoading = state == "Loading";
        Frames(2);
        EXPECT_EQ(on(), step.expected) << state;
    }
}

TEST_F(MenuRuntime, APausingMenuOnAKeyPausesAndFadesItsBackgroundPerFrame) {
    Start("[" + AppearMenu(1, "OnInputKey", R"(, "title": "Pause", "toggleKey": "Menu",
                                              "pauseWhenEnabled": true)") +
          "," + AppearMenu(2, "Manual", R"(, "title": "Options", "fadeSpeed": 0)") + "]");
    WaitForGameplay();
    ASSERT_EQ(State(), GameState::Normal);
    // The fixture's input has Escape on the "Menu" button, which is the toggleKey of the pausing
    // menu.
    feed->Key(engine::KeyCode::Escape);
    Frames(1);
    Menu* pause = Named("Pause");
    EXPECT_TRUE(pause->IsOn());
    EXPECT_EQ(State(), GameState::Paused);
    // The background starts in the same frame that turns the menu on, and gains 0.1 each frame.
    EXPECT_FLOAT_EQ(menus->pauseAlpha, 0.1f);
    Frames(8);
    EXPECT_LT(menus->pauseAlpha, 1.0f);
    Frames(1);
    // Adding 0.1 ten times in floats does not give exactly 1, so the equality holds only because
    // the value is stopped at its end. The frame after it checks that it stays there.
    EXPECT_EQ(menus->pauseAlpha, 1.0f);  // exactly, after ten frames
    Frames(1);
    EXPECT_EQ(menus->pauseAlpha, 1.0f);

    feed->Key(engine::KeyCode::Escape);
    Frames(1);
    EXPECT_TRUE(pause->IsOff());
    EXPECT_EQ(State(), GameState::Normal);
    // With the frame of the key press these make ten, enough to go from 1 back to 0, where the
    // value must again be exact.
    Frames(9);
    EXPECT_EQ(menus->pauseAlpha, 0.0f);
}

TEST_F(MenuRuntime, AKeyWhilePausedCrossFadesFromTheOpenMenus) {
    Start("[" + AppearMenu(1, "Manual", R"(, "title": "Pause", "pauseWhenEnabled": true,
                 "transitionType": "Fade", "fadeSpeed": 0.25, "enabledOnStart": true)") +
          "," + AppearMenu(2, "OnInputKey", R"(, "title": "Map", "toggleKey": "Other",
                 "transitionType": "Fade", "fadeSpeed": 0.25)") +
          "]");
    Frames(4);
    Menu* pause = Named("Pause");
    Menu* map = Named("Map");
    ASSERT_TRUE(pause->IsOn());
    ASSERT_EQ(State(), GameState::Paused);
    feed->Key(engine::KeyCode::O);
    Frames(1);
    // The key does not open the map on top: the open menu has to leave first.
    EXPECT_TRUE(pause->IsFadingOut());
    EXPECT_FALSE(map->IsEnabled());  // waits for the fade out
    // Five frames are enough for the 0.25 s fade out, after which the map starts its own fade in.
    // The next five complete that one.
    Frames(5);
    EXPECT_TRUE(pause->IsOff());
    EXPECT_TRUE(map->IsEnabled());
    Frames(5);
    EXPECT_TRUE(map->IsOn());
}

TEST_F(MenuRuntime, AnUndefinedToggleButtonIsWarnedAboutEachFrame) {
    Start("[" + AppearMenu(1, "OnInputKey", R"(, "toggleKey": "Inventory")") + "]");
    // Frames during the start may already have logged the warning, and only those of the next
    // three are to be counted.
    game.log().Clear();
    Frames(3);
    int warnings = 0;
    for (const auto& entry : game.log().entries()) {
        // A result of 0 means that the message begins with this text, not merely that it contains
        // it.
        if (entry.message.find("No 'Inventory' button exists - please define one in") == 0) {
            ++warnings;
        }
    }
    // One for each frame: the warning is repeated for as long as the button is undefined.
    EXPECT_EQ(warnings, 3);
    EXPECT_TRUE(Named("OnInputKey")->IsOff());
}

TEST_F(MenuRuntime, CustomMenusGetNegativeIdsNoOtherMenuHas) {
    Start("[" + AppearMenu(0, "Manual") + "]");
    Menu first;
    first.title = "First";
    Menu keeps;
    keeps.title = "Keeps";
    keeps.id = -5;
    Menu clash;
    clash.title = "Clash";
    clash.id = -5;
    // The order decides the IDs. The first has no negative ID of its own and gets -1; the second
    // keeps its free -5; the third finds -5 taken and gets the next free one counting down from
    // -1, which is -2.
    menus->RegisterCustomMenu(&first);
    menus->RegisterCustomMenu(&keeps);
    menus->RegisterCustomMenu(&clash);
    EXPECT_EQ(first.id, -1);  // ID 0 belongs to an authored menu's range
    EXPECT_EQ(keeps.id, -5);
    EXPECT_EQ(clash.id, -2);
    EXPECT_TRUE(game.log().Contains("Registered custom menu 'Clash'"));
    game.log().Clear();
    menus->RegisterCustomMenu(&clash);
    EXPECT_TRUE(game.log().Contains("Already registed custom menu 'Clash'"));
    // One authored menu and three custom ones: registering the same menu twice did not add it
    // again.
    EXPECT_EQ(menus->GetMenus(true).size(), 4u);
    menus->UnregisterCustomMenu(&clash);
    // A second removal is harmless and only logs that the menu is not registered.
    menus->UnregisterCustomMenu(&clash);
    EXPECT_TRUE(game.log().Contains("Unregistered custom menu 'Clash'"));
    EXPECT_TRUE(game.log().Contains("Custom menu 'Clash' is not registered."));
    // The menus are local variables, so the manager has to let go of them before they are
    // destroyed.
    menus->UnregisterCustomMenu(&first);
    menus->UnregisterCustomMenu(&keeps);
}

TEST_F(MenuRuntime, LookupsReplaceTokensAndWarnWhenNothingMatches) {
    Start("[" + AppearMenu(1, "Manual", R"(, "title": "Pause", "elements": [
        {"type": "MenuButton", "title": "Resume"}])") +
          "]");
    // Compared by address: the lookup gives the manager's own menu, not a copy, so changes made
    // through it take effect.
    EXPECT_EQ(menus->GetMenuWithName("Pause"), menus->menus[0].get());
    EXPECT_NE(menus->GetElementWithName("Pause", "Resume"), nullptr);
    EXPECT_EQ(menus->GetMenuWithName("Map"), nullptr);
    EXPECT_TRUE(game.log().Contains("Couldn't find menu with the name 'Map'"));
    // The menu exists but the element does not: the result is null, and the warning names both.
    EXPECT_EQ(menus->GetElementWithName("Pause", "Quit"), nullptr);
    EXPECT_TRUE(game.log().Contains("Couldn't find menu element 'Quit' in a menu named 'Pause'"));
}

TEST_F(MenuRuntime, UnknownElementKindsAreReportedAndTheMenuStillWorks) {
    Start("[" + AppearMenu(1, "Manual", R"(, "enabledOnStart": true, "elements": [
        {"type": "MenuSparkles"}, {"type": "MenuButton", "title": "Resume"}])") +
          "]");
    EXPECT_TRUE(game.log().Contains("MenuSparkles"));
    // An element of an unknown type is read as null, so code that walks a menu's elements has to
    // allow for one.
    EXPECT_TRUE(game.log().Contains("Null element found"));
    Menu* menu = Named("Manual");
    EXPECT_TRUE(menu->IsOn());
    // The lookup passes over the null element that comes first and still finds the button after
    // it.
    EXPECT_NE(menu->GetElementWithName("Resume"), nullptr);
}

}  // namespace
}  // namespace QV::menutest
