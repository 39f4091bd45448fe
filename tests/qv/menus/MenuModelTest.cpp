// A menu and its elements on their own: turning on and off with transitions that run on real
// time, the hiding amount of each easing, pan and zoom offsets, element sizes, slots and
// scrolling, font sizes, and keyboard stepping between slots. A 1000 x 800 screen with no
// managers: the screen is the playable area.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/EventConnection.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "qv/core/CoreTypes.h"
#include "qv/core/EventManager.h"
#include "qv/menus/Menu.h"
#include "qv/menus/elements/MenuButton.h"
#include "qv/menus/elements/MenuLabel.h"
#include "tests/support/TestGame.h"

namespace QV {
namespace {

// A sixteenth of a second is an exact binary fraction, so sums of it carry no rounding error: 16
// steps are exactly one second, which lets the tests below ask for progress such as 0.5.
constexpr float kDt = 1.0f / 16.0f;

class MenuModel : public testing::Test {
protected:
    void SetUp() override {
        // The types must be registered before Load, and the game file names no scenes: the menus
        // here are built in code, so each test drives its own menu by hand.
        RegisterAllTypes();
        game.Write("game.json", R"({"scenes": [], "screen": {"width": 1000, "height": 800}})");
        ASSERT_TRUE(game.Load());
        game.host().Step(kDt);  // the first frame starts the clocks at 0
        turnOns = EventManager::OnMenuTurnOn.Subscribe(
            [this](Menu*, bool instant) { events.push_back(instant ? "on instant" : "on faded"); });
        turnOffs = EventManager::OnMenuTurnOff.Subscribe([this](Menu*, bool instant) {
            events.push_back(instant ? "off instant" : "off faded");
        });
    }

    void Seconds(float seconds) {
        // The small margin keeps a rounding error from adding a step. Seconds(1.5f) makes 24
        // steps. Only the clock moves: a menu in transition still needs its own HandleTransition
        // call afterwards.
        for (float t = 0.0f; t < seconds - 1e-4f; t += kDt) game.host().Step(kDt);
    }

    // Sizes are percentages of the 1000 x 800 playable area, so Button(10, 5) has slots of 100 x
    // 40 pixels. Tests that want pixels change sizeType afterwards.
    static std::unique_ptr<MenuButton> Button(float width, float height, int slots = 1) {
        auto b = std::make_unique<MenuButton>();
        b->sizeType = QV_SizeType::Manual;
        b->slotSize = {width, height};
        b->numSlots = slots;
        return b;
    }

    qvtest::TestGame game;
    std::vector<std::string> events;
    // The handlers write to events through this, so the connections are declared after it: members
    // are destroyed in reverse order, and both connections go before the list they fill.
    engine::ScopedConnection turnOns;
    engine::ScopedConnection turnOffs;
};

TEST_F(MenuModel, TransitionsRunOnRealTimeAndReverseFromWhereTheyWere) {
    Menu menu;
    menu.transitionType = MenuTransition::Fade;
    // No fade time: on and off at once, and the events say so.
    EXPECT_TRUE(menu.TurnOn(true));
    EXPECT_TRUE(menu.IsVisible());
    EXPECT_TRUE(menu.IsOn());
    EXPECT_TRUE(menu.TurnOff(true));
    EXPECT_TRUE(menu.IsOff());
    EXPECT_EQ(events, (std::vector<std::string>{"on instant", "off instant"}));

    // fadeSpeed is a duration in seconds, not a rate: the full fade below takes 2 s, which is 32
    // steps.
    menu.fadeSpeed = 2.0f;
    ASSERT_TRUE(menu.TurnOn(true));
    EXPECT_TRUE(menu.IsFadingIn());
    // No frame has passed since TurnOn, so the progress is still at its start and nothing shows
    // yet.
    EXPECT_FALSE(menu.IsVisible());
    // The clock's time scale does not matter: transitions run while the game is paused.
    engine::Time::timeScale(0.0f);
    for (int i = 0; i < 32; ++i) {
        game.host().Step(kDt);
        // No menu manager runs here, so nothing else advances the transition; without this call
        // the menu would stay fading in however far the clock moved.
        menu.HandleTransition();
    }
    EXPECT_TRUE(menu.IsOn());
    ASSERT_TRUE(menu.TurnOff(true));
    // 16 steps are 1 s, half of the 2 s fade, so the progress falls from 1 to 0.5.
    for (int i = 0; i < 16; ++i) {
        game.host().Step(kDt);
        menu.HandleTransition();
    }
    EXPECT_TRUE(menu.IsFadingOut());
    EXPECT_FLOAT_EQ(menu.transitionProgress, 0.5f);
    // Reversed half way: fully on one second later, not two.
    ASSERT_TRUE(menu.TurnOn(true));
    // The progress climbs from 0.5 and needs only 1 s more. Had TurnOn restarted it from 0, it
    // would stand at 0.5 after this loop and IsOn would fail.
    for (int i = 0; i < 16; ++i) {
        game.host().Step(kDt);
        menu.HandleTransition();
    }
    EXPECT_TRUE(menu.IsOn());
    EXPECT_FLOAT_EQ(menu.transitionProgress, 1.0f);
}

TEST_F(MenuModel, ALockedMenuNeverTurnsOnAndSaysSo) {
    Menu menu;
    menu.isLocked = true;
    // A marker value: the refused TurnOn must leave it as it is, which shows that the lock is
    // checked before any state is recorded.
    menu.gameStateWhenTurnedOn = GameState::Cutscene;
    EXPECT_FALSE(menu.TurnOn(false));
    EXPECT_FALSE(menu.isEnabled);
    EXPECT_TRUE(menu.IsOff());
    EXPECT_EQ(menu.gameStateWhenTurnedOn, GameState::Cutscene);
    EXPECT_TRUE(events.empty());
    // The return value tells whether anything changed, so turning off a menu that is already off
    // gives false.
    EXPECT_FALSE(menu.TurnOff(false));

    // Locked while fading out, it still counts as enabled until the fade ends.
    Menu fading;
    fading.transitionType = MenuTransition::Fade;
    fading.fadeSpeed = 1.0f;
    // Without fading the menu is fully on at once, so the fade out that follows starts from full
    // progress.
    ASSERT_TRUE(fading.TurnOn(false));
    ASSERT_TRUE(fading.TurnOff(true));
    fading.isLocked = true;
    EXPECT_TRUE(fading.IsEnabled());
    // 1.5 s is longer than the 1 s fade, so a single HandleTransition after the wait is enough to
    // end it: progress comes from the time that has passed, not from the number of calls.
    Seconds(1.5f);
    fading.HandleTransition();
    EXPECT_FALSE(fading.IsEnabled());
}

TEST_F(MenuModel, EasingsHideByTheirCurves) {
    struct Case {
        PanMovement movement;
        std::vector<engine::Keyframe> keys;
        float progress;
        // The share of the menu that is hidden: 1 is fully hidden, 0 fully shown, so it runs
        // against the progress. Smooth at 0.5 gives 0.25, the square of the half still to go.
        float hidden;
    };
    const std::vector<Case> cases = {
        {PanMovement::Linear, {}, 0.5f, 0.5f},
        {PanMovement::Smooth, {}, 0.5f, 0.25f},
        {PanMovement::Smooth, {}, 1.0f, 0.0f},
        // The curve is read between its first and last keys, wherever they lie.
        {PanMovement::CustomCurve, {{1.0f, 0.0f}, {3.0f, 1.0f}}, 0.5f, 0.5f},
        {PanMovement::CustomCurve, {{1.0f, 0.0f}, {3.0f, 1.0f}}, 0.0f, 1.0f},
        // A curve without keys leaves the menu fully shown.
        {PanMovement::CustomCurve, {}, 0.3f, 0.0f},
    };
    for (const Case& c : cases) {
        Menu menu;
        menu.panMovement = c.movement;
        menu.timeCurve = engine::AnimationCurve(c.keys);
        // The two-key cases get a straight line between the same end points. Progress 0.5 reads it
        // at time 2, where the value is 0.5, and the hidden share is one minus that. The numbers
        // repeat the keys in the table, so a two-key case with other keys needs them changed here
        // too.
        if (c.keys.size() == 2)
            menu.timeCurve = engine::AnimationCurve::Linear(1.0f, 0.0f, 3.0f, 1.0f);
        menu.transitionProgress = c.progress;
        EXPECT_NEAR(menu.GetFadeProgress(), c.hidden, 1e-5f)
            << engine::EnumName(c.movement) << " at " << c.progress;
    }
}

TEST_F(MenuModel, PanAndZoomOffsetsFollowTheProgress) {
    Menu pan;
    pan.transitionType = MenuTransition::Pan;
    pan.panDirection = PanDirection::Up;
    pan.panDistance = 0.5f;
    pan.transitionProgress = 0.0f;
    pan.UpdateTransition();
    // Fully hidden, the menu is moved by the whole pan distance: 0.5 of the 800 px height. Up is
    // negative because y grows downwards.
    EXPECT_EQ(pan.panOffset, engine::Vector2(0.0f, -400.0f));
    pan.transitionProgress = 1.0f;
    pan.UpdateTransition();
    EXPECT_EQ(pan.panOffset, engine::Vector2(0.0f, 0.0f));
    pan.panDirection = PanDirection::Right;
    pan.transitionProgress = 0.5f;
    pan.UpdateTransition();
    // Sideways the distance is a share of the width: 0.5 x 1000 = 500 px, of which half is left at
    // progress 0.5.
    EXPECT_EQ(pan.panOffset, engine::Vector2(250.0f, 0.0f));

    Menu zoom;
    zoom.transitionType = MenuTransition::Zoom;
    zoom.rect = {100.0f, 100.0f, 200.0f, 100.0f};
    zoom.transitionProgress = 0.5f;
    zoom.UpdateTransition();
    EXPECT_FLOAT_EQ(zoom.zoomAmount, 0.5f);
    // At half size the 200 x 100 menu covers 100 x 50. The default anchor keeps its middle in
    // place, so half of the 100 x 50 left over goes on either side.
    EXPECT_EQ(zoom.panOffset, engine::Vector2(50.0f, 25.0f));
    zoom.zoomAnchor = engine::TextAnchor::LowerRight;
    zoom.UpdateTransition();
    // Anchored at the lower right, the whole of the left over 100 x 50 goes to the left and the
    // top.
    EXPECT_EQ(zoom.panOffset, engine::Vector2(100.0f, 50.0f));
}

TEST_F(MenuModel, ElementsSizeTheirSlotsByOrientation) {
    auto row = Button(10.0f, 5.0f, 3);
    row->orientation = ElementOrientation::Horizontal;
    row->slotSpacing = 2.0f;
    row->RecalculateSize(MenuSource::Quelvane);
    // Three slots of 100 px and the two gaps between them, each 2% of the 1000 px width: 300 + 40.
    // There is no gap after the last slot.
    EXPECT_FLOAT_EQ(row->relativeRect.width, 340.0f);
    EXPECT_FLOAT_EQ(row->relativeRect.height, 40.0f);

    auto grid = Button(10.0f, 10.0f, 7);
    grid->orientation = ElementOrientation::Grid;
    grid->gridWidth = 3;
    grid->RecalculateSize(MenuSource::Quelvane);
    // Seven slots in three columns need three rows, the last holding one slot; each row is 10% of
    // 800 px.
    EXPECT_FLOAT_EQ(grid->relativeRect.height, 3 * 80.0f);
    const engine::Rect slot4 = grid->GetSlotRectRelative(4);
    // Slots fill row by row: 4 % 3 gives the column and 4 / 3 the row.
    EXPECT_FLOAT_EQ(slot4.x, 100.0f);  // column 1
    EXPECT_FLOAT_EQ(slot4.y, 80.0f);   // row 1

    // Fewer slots than the grid is wide: one row of them.
    auto few = Button(10.0f, 10.0f, 2);
    few->orientation = ElementOrientation::Grid;
    few->RecalculateSize(MenuSource::Quelvane);
    EXPECT_FLOAT_EQ(few->relativeRect.width, 200.0f);
    EXPECT_FLOAT_EQ(few->relativeRect.height, 80.0f);
}

TEST_F(MenuModel, FontSizesComeFromPixelsOrThePlayableWidth) {
    auto button = Button(10.0f, 10.0f);
    button->fontScaleFactor = 2.5f;
    button->sizeType = QV_SizeType::AbsolutePixels;
    // With absolute pixels the factor counts tens of pixels, 2.5 x 10, and the screen width plays
    // no part.
    EXPECT_EQ(button->GetFontSize(), 25);
    button->sizeType = QV_SizeType::Manual;
    EXPECT_EQ(button->GetFontSize(), 25);  // 1000 x 2.5 / 100
    button->fontScaleFactor = 2.59f;
    EXPECT_EQ(button->GetFontSize(), 25);  // truncated
}

TEST_F(MenuModel, ShiftingStopsAtTheLastPageAndNeverGoesBelowTheFirst) {
    struct Case {
        QV_ShiftInventory shift;
        int items;
        // How many entries show at once. The greatest offset is items - slots, never below 0: with
        // 10 items and 4 slots, 5 + 4 = 9 is cut to 6.
        int slots;
        int from;
        int amount;
        int to;
    };
    const std::vector<Case> cases = {
        {QV_ShiftInventory::ShiftNext, 10, 4, 5, 4, 6},
        {QV_ShiftInventory::ShiftNext, 10, 4, 0, 4, 4},
        // Fewer entries than slots: the first entry stays first.
        {QV_ShiftInventory::ShiftNext, 2, 4, 0, 1, 0},
        {QV_ShiftInventory::ShiftPrevious, 10, 4, 2, 4, 0},
        {QV_ShiftInventory::ShiftPrevious, 10, 4, 0, 1, 0},
    };
    for (const Case& c : cases) {
        MenuLabel list;
        list.offset = c.from;
        int shifts = 0;
        // Connected anew for each case, because the handler refers to the counter declared in this
        // pass of the loop.
        engine::ScopedConnection shifted = EventManager::OnMenuElementShift.Subscribe(
            [&](MenuElement*, QV_ShiftInventory) { ++shifts; });
        list.Shift(c.shift, c.amount, c.items, c.slots);
        EXPECT_EQ(list.offset, c.to) << c.items << " items from " << c.from;
        // The event is raised only when the offset really changes, so a shift already at the limit
        // stays silent.
        EXPECT_EQ(shifts, c.to == c.from ? 0 : 1);
    }
}

TEST_F(MenuModel, VisibilityChangesAreAnnouncedOnce) {
    MenuLabel label;
    int changes = 0;
    engine::ScopedConnection shown =
        EventManager::OnMenuElementShow.Subscribe([&](MenuElement*) { ++changes; });
    engine::ScopedConnection hidden =
        EventManager::OnMenuElementHide.Subscribe([&](MenuElement*) { ++changes; });
    // A new label is visible already, so setting it visible again changes nothing and raises no
    // event.
    label.IsVisible(true);
    EXPECT_EQ(changes, 0);
    label.IsVisible(false);
    label.IsVisible(false);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(label.GetVisibilitySaveData(), "0=False+");
}

TEST_F(MenuModel, KeysStepToTheNearestSlotInsideTheirCone) {
    Menu menu;
    menu.sizeType = QV_SizeType::AbsolutePixels;
    menu.positionType = QV_PositionType::Manual;
    // The buttons have no size and use pixel positions, so each slot is just a point and the
    // distances between them can be read off these numbers.
    for (const engine::Vector2 at : {engine::Vector2(100, 100), engine::Vector2(110, 100),
                                     engine::Vector2(105, 103), engine::Vector2(101, 103)}) {
        auto b = Button(0.0f, 0.0f);
        b->sizeType = QV_SizeType::AbsolutePixels;
        b->positionType = QV_PositionType2::AbsolutePixels;
        b->relativeRect = {at.x, at.y, 0.0f, 0.0f};
        menu.elements.push_back(std::move(b));
    }
    // Recalculate is not called in this test, so the list of visible elements is filled by hand.
    // It holds plain pointers; the menu's elements keep the ownership.
    for (auto& e : menu.elements) menu.visibleElements.push_back(e.get());
    menu.selected_element = menu.elements[0].get();
    // (5, 3) scores 5/34, (10, 0) 10/100; (1, 3) lies outside the cone.
    EXPECT_TRUE(menu.GetNextSlot(engine::Vector2(1.0f, 0.0f)));
    // The score is the distance along the pressed direction divided by the squared distance. For
    // (5, 3) that is 5 / (25 + 9), about 0.147, which beats 0.1 for the slot straight ahead but
    // twice as far.
    EXPECT_EQ(menu.selected_element, menu.elements[2].get());
    menu.selected_element = menu.elements[0].get();
    menu.elements[2]->isVisible = false;
    // The flag alone does not update the list, so the pointer is taken out as well. Both lists are
    // in the same order, so index 2 is the same button in each.
    menu.visibleElements.erase(menu.visibleElements.begin() + 2);
    EXPECT_TRUE(menu.GetNextSlot(engine::Vector2(1.0f, 0.0f)));
    EXPECT_EQ(menu.selected_element, menu.elements[1].get());
    // Straight down there is nothing but the slot outside the rightward cone.
    menu.selected_element = menu.elements[0].get();
    // Only the slot at (10, 0) is left to go to, at a right angle to the downward press.
    menu.visibleElements = {menu.elements[0].get(), menu.elements[1].get()};
    EXPECT_FALSE(menu.GetNextSlot(engine::Vector2(0.0f, 1.0f)));
    // Axes: held, one step; released, unlocked.
    EXPECT_TRUE(menu.GetNextSlot(1.0f, 0.0f, false));
    EXPECT_EQ(menu.selected_element, menu.elements[1].get());
    // The last argument is the lock from the previous step, and the result is the lock for the
    // next one. While locked, a push the other way does not move the selection but keeps the lock
    // on.
    EXPECT_TRUE(menu.GetNextSlot(-1.0f, 0.0f, true));
    EXPECT_EQ(menu.selected_element, menu.elements[1].get());
    EXPECT_FALSE(menu.GetNextSlot(0.0f, 0.0f, true));
}

TEST_F(MenuModel, ALayoutStacksElementsAndSizesTheMenuAroundThem) {
    Menu menu;
    menu.spacing = 1.0f;  // 10 px on a 1000 px playable width
    menu.elements.push_back(Button(10.0f, 5.0f));
    menu.elements.push_back(Button(20.0f, 5.0f));
    menu.Recalculate();
    EXPECT_EQ(menu.elements[0]->relativeRect.position(), engine::Vector2(10.0f, 10.0f));
    // Below the first element: 10 px of margin, its height of 40 px and 10 px of spacing make 60.
    EXPECT_EQ(menu.elements[1]->relativeRect.position(), engine::Vector2(10.0f, 60.0f));
    // The widest element sets the width, with the spacing on both sides; the height ends one
    // spacing below the last element.
    EXPECT_FLOAT_EQ(menu.rect.width, 10.0f + 200.0f + 10.0f);
    EXPECT_FLOAT_EQ(menu.rect.height, 60.0f + 40.0f + 10.0f);
    // Centred on the screen.
    EXPECT_EQ(menu.GetCentre(), engine::Vector2(500.0f, 400.0f));

    // A relative element cannot sit in an automatically sized menu.
    auto relative = Button(10.0f, 5.0f);
    relative->positionType = QV_PositionType2::RelativeToMenuSize;
    // A position that the layout would not produce by itself, so finding it unchanged at the end
    // shows that the element was left where it was.
    relative->relativeRect = {7.0f, 7.0f, 0.0f, 0.0f};
    menu.title = "Options";
    menu.elements.push_back(std::move(relative));
    // Cleared so that the message must come from the Recalculate below.
    game.log().Clear();
    menu.Recalculate();
    EXPECT_TRUE(game.log().Contains(
        "Menu Options cannot display because its size is Automatic, while its Element "
        "Element's Position is set to Relative"));
    EXPECT_EQ(menu.elements[2]->relativeRect.position(), engine::Vector2(7.0f, 7.0f));
}

}  // namespace
}  // namespace QV
