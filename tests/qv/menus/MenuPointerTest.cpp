// The pointer over framework-drawn menus: the identifier of the slot under it, the mouse-over
// event, which of two overlapping menus takes a click, what each mouse state does, and what a
// button does when clicked.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/EventConnection.h"
#include "engine/core/TypeRegistry.h"
#include "qv/actionlists/Action.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/ActionListAssetManager.h"
#include "qv/actionlists/Cutscene.h"
#include "qv/control/PlayerInput.h"
#include "qv/core/EventManager.h"
#include "qv/core/StateHandler.h"
#include "qv/menus/elements/MenuButton.h"
#include "tests/qv/menus/MenuFixture.h"

namespace QV::menutest {
namespace {

// Counts its starts and waits a second.
class MenuTestStep : public Action {
public:
    // Static because the list runs on copies of the action, so a count kept in one object would
    // not be seen by the test. It outlives a test and has to be set to 0 before use.
    static int starts;
    float Run() override {
        // The first call starts the step and asks to be called again in a second; isRunning tells
        // the second call from the first, and its 0 ends the step.
        if (!isRunning) {
            ++starts;
            isRunning = true;
            return 1.0f;
        }
        isRunning = false;
        return 0.0f;
    }
    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
    }
};
int MenuTestStep::starts = 0;

// A button that counts the presses held on it.
class HeldButton : public MenuButton {
public:
    int held = 0;
    // Replaces the button's own handling altogether and reports the press as used, so the count is
    // the only effect.
    bool ProcessContinuousClick(Menu*, MouseState) override {
        ++held;
        return true;
    }
};

// A 200 x 100 menu whose centre is at (cx, cy) percent of the screen, with one 100 x 40
// button at (5, 5) inside it (the spacing), or a label of two 100 x 40 slots.
std::string Panel(int id, const std::string& title, int cx, int cy, const std::string& element,
                  const std::string& extra = "") {
    // element may hold several elements separated by commas, which stack downwards. extra is added
    // after the last field and so must begin with a comma. With cx and cy at 50 the panel spans
    // (400, 350) to (600, 450).
    return R"({"type": "Menu", "id": )" + std::to_string(id) + R"(, "title": ")" + title +
           R"(", "enabledOnStart": true, "sizeType": "AbsolutePixels", "manualSize": [200, 100],
           "positionType": "Manual", "manualPosition": [)" +
           std::to_string(cx) + ", " + std::to_string(cy) + "], \"elements\": [" + element + "]" +
           extra + "}";
}

std::string Button(int id, const std::string& title, const std::string& extra = "") {
    return R"({"type": "MenuButton", "ID": )" + std::to_string(id) + R"(, "title": ")" + title +
           R"(", "sizeType": "AbsolutePixels", "slotSize": [100, 40])" + extra + "}";
}

class MenuPointer : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // SetUp runs before every test, while the type registry is shared by the whole process, so
        // the type is registered the first time only.
        static bool registered = false;
        if (!registered) {
            registered = true;
            engine::TypeRegistry::Register<MenuTestStep>("MenuTestStep");
        }
        clicks = EventManager::OnMenuElementClick.Subscribe(
            [this](Menu* m, MenuElement* e, int slot, int button) {
                // Each click is kept as menu/element/slot/button, such as "Over/B/0/1", so one
                // comparison checks both the targets and their order.
                clicked.push_back(m->title + "/" + e->title + "/" + std::to_string(slot) + "/" +
                                  std::to_string(button));
            });
        overs = EventManager::OnMouseOverMenu.Subscribe(
            [this](Menu*, MenuElement*, int) { ++mouseOvers; });
    }

    // One frame with the pointer's state set as the input reader would leave it (the reader
    // itself is off for the frame, so the state stands).
    void FrameWith(MouseState state) {
        PlayerInput* input = KickStarter::playerInput();
        StateHandler* handler = KickStarter::stateHandler();
        // The order matters: with the reader still on, it would overwrite the state set on the
        // next line before the menus saw it.
        handler->SetInputSystem(false);
        input->mouseState = state;
        Frames(1);
        handler->SetInputSystem(true);
        // Back to Normal, so that the state does not last into a later frame as a second press.
        input->mouseState = MouseState::Normal;
    }

    // Clicks after the double-click window of any earlier click has closed.
    void FreshClick() {
        Frames(kClickWindowFrames);
        feed->Click();
        Frames(1);
    }
    // Has to stay longer than the double-click window. Clicks closer together would arrive as a
    // DoubleClick, which does not press buttons.
    static constexpr int kClickWindowFrames = 8;

    std::vector<std::string> clicked;
    int mouseOvers = 0;
    // Declared after the list and the counter that the handlers write to, so the connections are
    // destroyed before them.
    engine::ScopedConnection clicks;
    engine::ScopedConnection overs;
};

TEST_F(MenuPointer, TheSlotUnderThePointerHasAnIdentifierAndAnnouncesItselfOnce) {
    Start("[" + Panel(3, "List", 50, 50, R"({"type": "MenuLabel", "ID": 2, "isClickable": true,
          "numSlots": 2, "sizeType": "AbsolutePixels", "slotSize": [100, 40]})") +
          "]");
    Frames(2);
    // Both identifiers are -1 while the pointer is over no menu; 0 would not do, as it is a valid
    // ID.
    EXPECT_EQ(menus->elementIdentifier, -1);
    EXPECT_EQ(menus->menuIdentifier, -1);
    EXPECT_EQ(mouseOvers, 0);
    // The menu spans (400, 350) to (600, 450); its slots start 5 px in, 40 px apart.
    PointAt(450, 370);
    Frames(1);
    // Menu ID times 10000, element ID times 100, plus the slot: 30200 here, and 30201 for the slot
    // below.
    EXPECT_EQ(menus->elementIdentifier, 3 * 10000 + 2 * 100 + 0);
    EXPECT_EQ(menus->menuIdentifier, 3);
    EXPECT_TRUE(menus->IsMouseOverMenu());
    EXPECT_EQ(mouseOvers, 1);
    // The pointer rests on the same slot, so further frames raise no new event.
    Frames(2);
    EXPECT_EQ(mouseOvers, 1);
    // The slots begin at y = 355: the first reaches to 395 and the second to 435, so 370 and 410
    // fall in different ones.
    PointAt(450, 410);
    Frames(1);
    EXPECT_EQ(menus->elementIdentifier, 30201);
    EXPECT_EQ(menus->MouseOverElementSlot(), 1);
    EXPECT_EQ(mouseOvers, 2);
}

TEST_F(MenuPointer, OfOverlappingMenusTheOneOnTopTakesTheClick) {
    Start("[" + Panel(1, "Under", 50, 50, Button(0, "A")) + "," +
          Panel(2, "Over", 50, 50, Button(0, "B")) + "]");
    PointAt(450, 370);
    Frames(1);
    feed->Click();
    Frames(1);
    // Both panels lie in the same place. The later one in the list is on top, and it uses up the
    // click, so nothing arrives at "A".
    EXPECT_EQ(clicked, (std::vector<std::string>{"Over/B/0/1"}));

    // A menu a script registers is asked before all of them.
    Menu custom;
    // Copied from the top menu so that it covers the same place; the new titles tell its clicks
    // from those of the original.
    custom.Copy(*Named("Over"), false, true);
    custom.title = "Custom";
    custom.elements[0]->title = "C";
    menus->RegisterCustomMenu(&custom);
    custom.Initalise();
    custom.TurnOn(false);
    clicked.clear();
    FreshClick();
    EXPECT_EQ(clicked, (std::vector<std::string>{"Custom/C/0/1"}));
    // The menu is a local variable, so it has to be unregistered before the test ends, or the
    // manager would be left with a pointer to a menu that no longer exists.
    menus->UnregisterCustomMenu(&custom);
}

TEST_F(MenuPointer, OnlySingleClicksPressButtonsAndHeldPressesNeedAClickableMenu) {
    Start("[" + Panel(1, "Panel", 50, 50, Button(0, "A", R"(, "clickTexture": null)")) + "]");
    Menu* panel = Named("Panel");
    auto* button = dynamic_cast<MenuButton*>(panel->elements[0].get());
    auto held = std::make_unique<HeldButton>();
    // Takes over the settings of the authored button, its size above all. This has to come before
    // the next line, which destroys that button and leaves the pointer to it unusable.
    held->Copy(*button, false, true);
    panel->elements[0] = std::move(held);
    // Fetched again from the menu, since held gave up its pointer in the move.
    auto* counting = dynamic_cast<HeldButton*>(panel->elements[0].get());
    // Lays the panel out again with the new element in place.
    panel->Recalculate();
    PointAt(450, 370);
    Frames(1);
    for (MouseState state : {MouseState::DoubleClick, MouseState::RightClick}) FrameWith(state);
    EXPECT_TRUE(clicked.empty());
    EXPECT_EQ(counting->clickAlpha, 0.0f);  // no flash either
    FrameWith(MouseState::HeldDown);
    EXPECT_EQ(counting->held, 1);
    // Stops held presses from reaching the button: the count stays at 1 through the next frame.
    panel->ignoreMouseClicks = true;
    FrameWith(MouseState::HeldDown);
    EXPECT_EQ(counting->held, 1);
    panel->ignoreMouseClicks = false;
    FrameWith(MouseState::SingleClick);
    EXPECT_EQ(clicked, (std::vector<std::string>{"Panel/A/0/1"}));
    EXPECT_EQ(counting->clickAlpha, 1.0f);
    EXPECT_TRUE(panel->IsOff());  // the default click turns its menu off
}

TEST_F(MenuPointer, ButtonsActByTheirClickType) {
    game.Write("Resources/ActionLists/Step.json",
               R"({"type": "ActionListAsset", "actionListType": "RunInBackground",
                   "actions": [{"type": "MenuTestStep"}]})");
    Start("[" +
          Panel(1, "Panel", 50, 25,
                Button(0, "Run", R"(, "buttonClickType": "RunActionList",
                       "actionList": {"asset": "ActionLists/Step"})") +
                    "," + Button(1, "Fade", R"(, "buttonClickType": "Crossfade",
                       "switchMenuTitle": "Nowhere")") +
                    "," + Button(2, "Shift", R"(, "buttonClickType": "OffsetElementSlot",
                       "inventoryBoxTitle": "Missing")")) +
          "]");
    // The count is static and may still hold the starts of an earlier test.
    MenuTestStep::starts = 0;
    Menu* panel = Named("Panel");
    const engine::Rect r = panel->GetRect();
    auto clickSlot = [&](int element) {
        // The middle of a button: 5 px of spacing plus half of its 40 px, then 45 px for each one
        // above it. The third is 115 px down, below the 100 px panel itself, and still takes its
        // click.
        PointAt(r.x + 50, r.y + 25 + 45 * static_cast<float>(element));
        FreshClick();
    };
    clickSlot(0);
    clickSlot(0);
    // The list may not run twice: the running copy ends and it starts again.
    EXPECT_EQ(MenuTestStep::starts, 2);
    auto* asset = dynamic_cast<MenuButton*>(panel->elements[0].get())->actionList.get();
    // The second click ended the first copy before starting its own; two would mean that they run
    // side by side.
    EXPECT_EQ(KickStarter::actionListAssetManager()->GetNumInstances(asset), 1);

    clickSlot(1);
    // The panel stays on after a cross-fade to a menu that does not exist; otherwise the next
    // click would have nothing to land on.
    EXPECT_TRUE(game.log().Contains("Cannot find any menu of name 'Nowhere'"));
    clickSlot(2);
    EXPECT_TRUE(game.log().Contains("Cannot find 'Missing' inside 'Panel'"));
    // Missing targets only warn: the clicks themselves still count.
    EXPECT_EQ(clicked, (std::vector<std::string>{"Panel/Run/0/1", "Panel/Run/0/1", "Panel/Fade/0/1",
                                                 "Panel/Shift/0/1"}));
}

TEST_F(MenuPointer, AClickFlashFadesPerFrameWhilePaused) {
    Start("[" +
          Panel(1, "Panel", 50, 50, Button(0, "A", R"(, "buttonClickType": "CustomScript")"),
                R"(, "pauseWhenEnabled": true)") +
          "]");
    Frames(2);
    ASSERT_EQ(State(), GameState::Paused);
    auto* button = dynamic_cast<MenuButton*>(Named("Panel")->elements[0].get());
    // Called directly, so the flash starts at full without the pointer or a click.
    button->ShowClick();
    Frames(5);
    // Each frame takes off 0.02, and five frames leave 0.9. The fade counts frames, so it goes on
    // while the game is paused.
    EXPECT_NEAR(button->clickAlpha, 1.0f - 5 * 0.02f, 1e-4f);
}

TEST_F(MenuPointer, KeysMoveAFrameworkMenusSelectionOncePerPushWhenAllowed) {
    Start("[" + Panel(1, "Panel", 50, 50, Button(0, "A") + "," + Button(1, "B")) + "]",
          R"(, "inputMethod": "KeyboardOrController")");
    WaitForGameplay();
    PlayerInput* input = KickStarter::playerInput();
    float v = 0.0f;
    // Stands in for the axis reader and refers to v, so setting v below moves the stick from the
    // next frame on.
    input->InputGetAxisDelegate = [&v](const std::string& name) {
        return name == "Vertical" ? v : 0.0f;
    };
    Menu* panel = Named("Panel");
    Frames(1);
    EXPECT_EQ(panel->selected_element, nullptr) << "keys do not drive menus in gameplay";

    input->canKeyboardControlMenusDuringGameplay = true;
    Frames(1);
    // Once keys are allowed, a menu without a selection gets one by itself, before any push.
    MenuElement* first = panel->selected_element;
    ASSERT_NE(first, nullptr);
    // Negative is downwards, from the first button to the one below it.
    v = -1.0f;
    Frames(3);
    MenuElement* second = panel->selected_element;
    EXPECT_NE(second, first) << "a push moves the selection";
    // The push is still held after three frames, and the lock is what keeps it from counting as a
    // new one.
    EXPECT_TRUE(input->scrollingLocked);
    v = 0.0f;
    Frames(1);
    EXPECT_FALSE(input->scrollingLocked) << "at rest the next push moves again";
    v = 1.0f;
    Frames(1);
    EXPECT_EQ(panel->selected_element, first);
}

}  // namespace
}  // namespace QV::menutest
