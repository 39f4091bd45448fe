// The value elements: slider steps, an empty slider range, key stepping on real time; cycles
// wrapping both ways; the input box's keys by input type and limit; the drag bar's set-up
// errors.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "qv/core/CoreTypes.h"
#include "qv/menus/Menu.h"
#include "qv/menus/elements/MenuCycle.h"
#include "qv/menus/elements/MenuDrag.h"
#include "qv/menus/elements/MenuInput.h"
#include "qv/menus/elements/MenuSlider.h"
#include "tests/support/TestGame.h"

namespace QV {
namespace {

class ValueElements : public testing::Test {
protected:
    void SetUp() override {
        RegisterAllTypes();
        ASSERT_TRUE(game.Load());
        menu = std::make_unique<Menu>();
        // Taken last, so warnings logged while the game loads are not counted against a test.
        baseline = game.log().Count(engine::LogType::Warning);
    }
    int Warnings() { return game.log().Count(engine::LogType::Warning) - baseline; }
    int baseline = 0;
    qvtest::TestGame game;
    std::unique_ptr<Menu> menu;
};

// ---- Sliders ----

struct StepCase {
    std::string name;
    float pointed;
    float snapped;
    // GoogleTest finds this friend when it prints a parameter, so a failure shows the case's name
    // instead of raw bytes.
    friend void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }
};

class SliderSteps : public ValueElements, public testing::WithParamInterface<StepCase> {};

TEST_P(SliderSteps, SnapToTheNearestOfFourSteps) {
    MenuSlider slider;
    slider.Declare();
    slider.numberOfSteps = 4;
    slider.minValue = 10.0f;
    slider.maxValue = 20.0f;
    // visualAmount is both input and output: UpdateValue reads the pointed fraction from it and
    // writes the snapped one back.
    slider.visualAmount = GetParam().pointed;
    slider.UpdateValue();
    EXPECT_FLOAT_EQ(slider.visualAmount, GetParam().snapped);
    // The amount follows the snapped fraction, not the pointed one: 0.65 snaps to 0.75 and gives
    // 10 + 10 * 0.75 = 17.5.
    EXPECT_FLOAT_EQ(slider.amount, 10.0f + 10.0f * GetParam().snapped);
}

// Four steps put the stops 0.25 apart. 0.6 * 4 = 2.4 rounds to 2 and gives 0.5, while 0.65 * 4 =
// 2.6 rounds to 3 and gives 0.75. 0.625 * 4 is exactly 2.5, so that case fixes which way a tie
// goes. The last two lie outside 0 to 1 and end at the nearer end.
INSTANTIATE_TEST_SUITE_P(
    Points, SliderSteps,
    testing::Values(StepCase{"Below", 0.6f, 0.5f}, StepCase{"Above", 0.65f, 0.75f},
                    StepCase{"HalfwayGoesUp", 0.625f, 0.75f}, StepCase{"PastTheEnd", 1.4f, 1.0f},
                    StepCase{"BeforeTheStart", -0.2f, 0.0f}),
    [](const testing::TestParamInfo<StepCase>& info) { return info.param.name; });

TEST_F(ValueElements, ASliderWithAnEmptyRangeShowsNothingAndWarnsOnce) {
    MenuSlider slider;
    slider.Declare();
    slider.title = "Volume";
    // Equal ends make the range zero wide, so a fraction found by dividing by it would not be a
    // usable number.
    slider.minValue = slider.maxValue = 1.0f;
    slider.CalculateValue();
    // The second call must add no warning, or a slider recalculated often would fill the log.
    slider.CalculateValue();
    EXPECT_EQ(slider.visualAmount, 0.0f);
    EXPECT_EQ(Warnings(), 1);
    slider.UpdateValue();
    EXPECT_EQ(slider.amount, 1.0f) << "a number, not NaN";
}

TEST_F(ValueElements, KeysStepASliderAtMostOncePerOneAndAHalfStepsOfRealTime) {
    MenuSlider slider;
    slider.Declare();
    slider.Copy(slider, false, true);
    slider.numberOfSteps = 10;
    std::vector<float> values;
    engine::Time::timeScale(0.0f);  // paused: real time still runs
    // Ten steps make each key step 0.1 and the wait 0.15 s, or three frames of 0.05 s. Frame 0
    // steps to 0.1, frame 3 to 0.2 and frame 6 to 0.3, which frame 7 still shows. The frames
    // between return true without moving the slider.
    for (int frame = 0; frame < 8; ++frame) {
        game.host().Step(0.05f);
        EXPECT_TRUE(slider.KeyboardControl({1.0f, 0.0f}));
        values.push_back(slider.visualAmount);
    }
    EXPECT_FALSE(slider.KeyboardControl({0.0f, 1.0f})) << "up moves on, to another slot";
    EXPECT_NEAR(values[0], 0.1f, 1e-5f) << "the first press steps at once";
    EXPECT_NEAR(values[2], 0.1f, 1e-5f);
    EXPECT_NEAR(values[3], 0.2f, 1e-5f) << "after 0.15 s";
    EXPECT_NEAR(values[7], 0.3f, 1e-5f);
}

// ---- Cycles ----

TEST_F(ValueElements, CyclesWrapBothWays) {
    MenuCycle cycle;
    cycle.Declare();
    cycle.optionsArray = {"Low", "Mid", "High"};
    // Index 2 is the last of three options, so one step forward must wrap to 0.
    cycle.selected = 2;
    cycle.CycleOption();
    EXPECT_EQ(cycle.selected, 0);
    cycle.rightClickGoesBack = true;
    EXPECT_TRUE(cycle.ProcessClick(menu.get(), 0, MouseState::RightClick));
    EXPECT_EQ(cycle.selected, 2);
    EXPECT_TRUE(cycle.ProcessClick(menu.get(), 0, MouseState::SingleClick));
    EXPECT_EQ(cycle.selected, 0);
    cycle.PreDisplay(0, 0, false);
    EXPECT_EQ(cycle.cycleText, "Cycle : Low");
}

// ---- Input boxes ----

struct Key {
    std::string code;
    std::string character;
    bool shift = false;
};

struct InputCase {
    std::string name;
    QV_InputType type;
    bool allowSpaces;
    bool allowDecimals;
    int limit;
    std::vector<Key> keys;
    std::string text;
    int warnings;
    friend void PrintTo(const InputCase& c, std::ostream* os) { *os << c.name; }
};

class InputKeys : public ValueElements, public testing::WithParamInterface<InputCase> {};

TEST_P(InputKeys, BecomeTextByTheInputType) {
    MenuInput input;
    input.Declare();
    // The label is emptied first so that the expected text is made of the keys alone.
    input.label.clear();
    input.inputType = GetParam().type;
    input.allowSpaces = GetParam().allowSpaces;
    input.allowDecimals = GetParam().allowDecimals;
    input.characterLimit = GetParam().limit;
    // Order matters, since a key's effect depends on the text so far: a second decimal point, a
    // full box or a Backspace.
    for (const Key& key : GetParam().keys)
        input.CheckForInput(key.code, key.character, key.shift, "");
    EXPECT_EQ(input.GetContents(), GetParam().text);
    EXPECT_EQ(Warnings(), GetParam().warnings);
    EXPECT_TRUE(input.isSelected);
}

// AlphaNumeric takes letters from the key code: in Letters the "None" key carrying "a" adds
// nothing, so five keys give four characters. AllowSpecialCharacters works from the character
// instead, so Slash without one adds nothing. There Backspace must take away the whole "é", which
// is two bytes in UTF-8, to leave "/". At a limit of 2 the "C" is dropped silently, and Backspace
// then makes room for "d"; at a limit of 1 a new key replaces the old one.
INSTANTIATE_TEST_SUITE_P(
    Types, InputKeys,
    testing::Values(
        InputCase{"Letters",
                  QV_InputType::AlphaNumeric,
                  true,
                  false,
                  10,
                  {{"A", ""}, {"None", "a"}, {"A", "", true}, {"Alpha5", ""}, {"Space", ""}},
                  "aA5 ",
                  0},
        InputCase{"NoSpaces",
                  QV_InputType::AlphaNumeric,
                  false,
                  false,
                  10,
                  {{"B", ""}, {"Space", ""}},
                  "b",
                  1},
        InputCase{"OneDecimalPoint",
                  QV_InputType::NumbericOnly,
                  false,
                  true,
                  10,
                  {{"Alpha1", ""},
                   {"Period", ""},
                   {"Alpha2", ""},
                   {"KeypadPeriod", ""},
                   {"A", ""},
                   {"None", "a"}},
                  "1.2",
                  2},
        InputCase{"AtTheLimit",
                  QV_InputType::AlphaNumeric,
                  false,
                  false,
                  2,
                  {{"A", ""}, {"B", ""}, {"C", ""}, {"Backspace", ""}, {"D", ""}},
                  "ad",
                  0},
        InputCase{"LimitOfOneReplaces",
                  QV_InputType::AlphaNumeric,
                  false,
                  false,
                  1,
                  {{"A", ""}, {"B", ""}},
                  "b",
                  0},
        InputCase{"SpecialCharactersFromTextOnly",
                  QV_InputType::AllowSpecialCharacters,
                  false,
                  false,
                  10,
                  {{"Slash", ""}, {"None", "/"}, {"None", "é"}, {"Backspace", ""}},
                  "/",
                  0}),
    [](const testing::TestParamInfo<InputCase>& info) { return info.param.name; });

// ---- Drag bars ----

TEST_F(ValueElements, ADragBarRefusesElementsThatCannotMove) {
    menu->title = "Panel";
    menu->sizeType = QV_SizeType::Manual;
    auto bar = std::make_unique<MenuDrag>();
    bar->Declare();
    bar->dragType = DragElementType::SingleElement;
    bar->elementName = "Missing";
    EXPECT_FALSE(bar->StartDrag(menu.get()));
    EXPECT_TRUE(game.log().Contains("Cannot drag Missing as it cannot be found on Panel"));
    auto aligned = std::make_unique<MenuDrag>();
    aligned->title = "Handle";
    // The menu owns the element from here on, so later lines reach it through menu->elements.
    menu->elements.push_back(std::move(aligned));
    bar->elementName = "Handle";
    EXPECT_FALSE(bar->StartDrag(menu.get()));
    EXPECT_TRUE(game.log().Contains("Cannot drag Handle as its Position is set to Aligned"));
    // Only the position type changes before the same call succeeds, which shows that it alone
    // caused the refusal.
    menu->elements.back()->positionType = QV_PositionType2::AbsolutePixels;
    EXPECT_TRUE(bar->StartDrag(menu.get()));
    EXPECT_TRUE(bar->DoDrag({5.0f, 0.0f}));
}

}  // namespace
}  // namespace QV
