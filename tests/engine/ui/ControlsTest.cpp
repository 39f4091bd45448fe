// The value controls and the scaler: toggles, sliders, text fields and dropdowns driven by
// injected input, and the scale factor a canvas takes from the screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/formats/Utf8.h"
#include "engine/render/Screen.h"
#include "engine/ui/BaseInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/support/TestGame.h"

namespace engine {
namespace {

// Calls the factor computation on a bare scaler with the screen size passed in, so no canvas or
// frame is needed. Expand takes the smaller of the two ratios and Shrink the larger; the match
// value blends from width at 0 to height at 1.
TEST(CanvasScalerFactor, FollowsTheScreenByModeAndMatch) {
    struct Case {
        CanvasScaler::ScaleMode mode;
        CanvasScaler::ScreenMatchMode match;
        float matchValue;
        // The halfway row expects a straight average, (2 + 1) / 2 = 1.5; a geometric blend would
        // give about 1.41 and fail.
        float expected;
    };
    // 1600 x 600 against 800 x 600: width ratio 2, height ratio 1.
    const Case cases[] = {
        {CanvasScaler::ScaleMode::ConstantPixelSize, {}, 0, 1.5f},  // its own scaleFactor
        {CanvasScaler::ScaleMode::ScaleWithScreenSize,
         CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, 2},
        {CanvasScaler::ScaleMode::ScaleWithScreenSize,
         CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1, 1},
        {CanvasScaler::ScaleMode::ScaleWithScreenSize,
         CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1.5f},
        {CanvasScaler::ScaleMode::ScaleWithScreenSize, CanvasScaler::ScreenMatchMode::Expand, 0, 1},
        {CanvasScaler::ScaleMode::ScaleWithScreenSize, CanvasScaler::ScreenMatchMode::Shrink, 0, 2},
    };
    for (const Case& c : cases) {
        CanvasScaler s;
        s.scaleFactor = 1.5f;
        s.uiScaleMode = c.mode;
        s.screenMatchMode = c.match;
        s.matchWidthOrHeight = c.matchValue;
        EXPECT_FLOAT_EQ(s.ComputeScaleFactor(1600, 600), c.expected)
            << EnumName(c.match) << " " << c.matchValue;
    }
}

// A 400 x 200 screen with a canvas, a raycaster and an event system, stepped once before the test
// body. Tests build controls under the canvas with Make, queue pointer, key or axis input on the
// shared InjectedInput, and then call Step so the input module delivers it; injected input has no
// effect on a control before that step.
class Controls : public testing::Test {
protected:
    void SetUp() override {
        // The injected input is one shared object, so presses or axes left by another test would
        // otherwise reach this one.
        InjectedInput::Default().Reset();
        Screen::width(400);
        Screen::height(200);
        canvas = Make("Canvas", nullptr, {0, 0}, {0, 0});
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>();
        canvas->AddComponent<GraphicRaycaster>();
        GameObject* es = game.host().CreateGameObject("EventSystem");
        es->AddComponent<EventSystem>();
        es->AddComponent<StandaloneInputModule>();
        game.Step();
    }
    void TearDown() override {
        InjectedInput::Default().Reset();
        Screen::ClearOverrides();
    }
    // An object with a rectangle centred at a canvas point (the canvas centre is (200, 100)).
    GameObject* Make(const std::string& name, GameObject* parent, Vector2 at, Vector2 size) {
        GameObject* g = game.host().CreateGameObject(name);
        if (parent) g->transform()->SetParent(parent->transform(), false);
        auto* rt = g->AddComponent<RectTransform>();
        rt->sizeDelta = size;
        rt->anchoredPosition(at);
        return g;
    }
    void ClickAt(Vector2 p) {
        InjectedInput::Default().SetMousePosition(p);
        // Press and release are both queued for the one step below, so a click needs no second
        // frame.
        InjectedInput::Default().ClickMouseButton(0);
        game.Step();
    }

    qvtest::TestGame game;
    GameObject* canvas = nullptr;
};

TEST_F(Controls, AToggleFlipsOnClickAndShowsItsCheckMark) {
    GameObject* g = Make("Toggle", canvas, {0, 0}, {40, 40});
    g->AddComponent<Image>();
    auto* toggle = g->AddComponent<Toggle>();
    GameObject* check = Make("Check", g, {0, 0}, {20, 20});
    toggle->graphic = check->AddComponent<Image>();
    toggle->graphic->raycastTarget = false;
    std::vector<bool> changes;
    ScopedConnection c = toggle->onValueChanged.Subscribe([&](bool on) { changes.push_back(on); });
    ClickAt({200, 100});
    // A new toggle starts on, so the first click turns it off; the mark is then hidden through its
    // alpha.
    EXPECT_FALSE(toggle->isOn);
    EXPECT_EQ(toggle->graphic->tint().a, 0.0f);
    ClickAt({200, 100});
    // The second click turned the toggle on again, so this is a real change, and the list below
    // still holds only the two clicks.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

TEST_F(Controls, ASliderFollowsThePointerAlongItsTrackAndMovesInSteps) {
    GameObject* g = Make("Slider", canvas, {0, 0}, {200, 20});  // x 100..300
    auto* slider = g->AddComponent<Slider>();
    g->AddComponent<Image>();
    GameObject* fill = Make("Fill", g, {0, 0}, {0, 0});
    slider->fillRect = fill->GetComponent<RectTransform>();
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    std::vector<float> values;
    ScopedConnection c = slider->onValueChanged.Subscribe([&](float v) { values.push_back(v); });
    ClickAt({250, 100});             // three quarters along
    EXPECT_EQ(slider->value, 8.0f);  // 7.5 rounds to a whole 8
    // The fill follows the rounded value, 8 / 10, not the pointer's 0.75.
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 0.8f);
    // Dragging past the end holds at the maximum.
    InjectedInput::Default().PressMouseButton(0);
    // The press gets its own step so that the later move counts as a drag. The pointer is still at
    // 250, so the value stays 8 and no notice is sent.
    game.Step();
    InjectedInput::Default().SetMousePosition({390, 100});
    game.Step();
    EXPECT_EQ(slider->value, 10.0f);
    InjectedInput::Default().ReleaseMouseButton(0);
    game.Step();
    // The press left the slider selected, so the axis goes to it; with whole numbers one move is a
    // step of 1, from 10 to 9.
    InjectedInput::Default().SetAxis("Horizontal", -1.0f);
    game.Step();
    EXPECT_EQ(slider->value, 9.0f);
    EXPECT_EQ(values, (std::vector<float>{8, 10, 9}));
    // A range of no width reads as the start and never divides by it.
    slider->minValue = slider->maxValue = 3;
    slider->Set(5);
    // With both ends at 3 the fraction would be 0 / 0; it has to read 0 rather than NaN.
    EXPECT_EQ(slider->normalizedValue(), 0.0f);
}

TEST_F(Controls, AFieldTakesTypedCharactersOfItsTypeUpToItsLimit) {
    GameObject* g = Make("Field", canvas, {0, 0}, {160, 30});
    g->AddComponent<Image>();
    auto* field = g->AddComponent<InputField>();
    GameObject* label = Make("Text", g, {0, 0}, {160, 30});
    field->textComponent = label->AddComponent<Text>();
    field->textComponent->raycastTarget = false;
    field->contentType = InputField::ContentType::DecimalNumber;
    field->characterLimit = 5;
    std::vector<std::string> ended;
    ScopedConnection c =
        field->onEndEdit.Subscribe([&](const std::string& t) { ended.push_back(t); });
    ClickAt({200, 100});
    EXPECT_TRUE(field->isFocused());
    // Accepted in turn are '-', '1', '.', '5' and '2', which is exactly the limit of 5; refused
    // characters use up none of it.
    for (char32_t ch : std::u32string(U"-1a.5.2")) InjectedInput::Default().Type({0, ch, false});
    game.Step();
    EXPECT_EQ(field->text, "-1.52");                 // the letter and the second point are refused
    // All three keys are handled in order within one step: the 9 is refused, backspace takes the
    // 2, and return ends the edit. Had the 9 gone in, backspace would have removed it and left
    // "-1.52".
    InjectedInput::Default().Type({0, '9', false});  // at the limit
    InjectedInput::Default().Type({InputField::kBackspace, 0, false});
    InjectedInput::Default().Type({InputField::kReturn, 0, false});
    game.Step();
    EXPECT_EQ(field->text, "-1.5");
    EXPECT_EQ(field->textComponent->text, "-1.5");
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"-1.5"});
}

TEST_F(Controls, AFieldStoresTypedCharactersAsWellFormedUtf8AndErasesThemWhole) {
    GameObject* g = Make("Field", canvas, {0, 0}, {160, 30});
    g->AddComponent<Image>();
    auto* field = g->AddComponent<InputField>();
    // The limit counts characters, not bytes: the three that fit take 2 + 4 + 1 = 7 bytes.
    field->characterLimit = 3;
    ClickAt({200, 100});
    ASSERT_TRUE(field->isFocused());
    // A lone surrogate and a value past the last character are refused, not encoded.
    for (char32_t ch : {char32_t(0xE9), char32_t(0xD800), char32_t(0x1F600), char32_t(0xDFFF),
                        char32_t(0x110000), char32_t('x'), char32_t('y')})
        InjectedInput::Default().Type({0, ch, false});
    game.Step();
    // U+00E9, U+1F600 and x: the three refused values take no room, and y would be the fourth
    // character, past the limit.
    EXPECT_EQ(field->text, "\xC3\xA9\xF0\x9F\x98\x80x");
    std::u32string decoded;
    EXPECT_TRUE(DecodeUtf8(field->text, decoded));
    InjectedInput::Default().Type({InputField::kBackspace, 0, false});
    InjectedInput::Default().Type({InputField::kBackspace, 0, false});
    game.Step();
    // The first backspace takes x, the second all four bytes of U+1F600; removing a single byte
    // would leave a broken sequence.
    EXPECT_EQ(field->text, "\xC3\xA9");
}

TEST_F(Controls, ADropdownOpensItsTemplateAndAPickedItemBecomesTheValue) {
    GameObject* g = Make("Dropdown", canvas, {0, 50}, {160, 30});  // y 135..165
    g->AddComponent<Image>();
    auto* dropdown = g->AddComponent<Dropdown>();
    GameObject* caption = Make("Label", g, {0, 0}, {160, 30});
    dropdown->captionText = caption->AddComponent<Text>();
    dropdown->captionText->raycastTarget = false;
    // The template: a list below the dropdown with one toggle item of 30 units.
    GameObject* templ = Make("Template", g, {0, -40}, {160, 30});
    GameObject* item = Make("Item", templ, {0, 0}, {160, 30});
    item->AddComponent<Image>();
    item->AddComponent<Toggle>();
    Make("Item Label", item, {0, 0}, {160, 30})->AddComponent<Text>()->raycastTarget = false;
    // The template itself stays hidden; opening shows a separate "Dropdown List" object, which is
    // what the last check looks for.
    templ->SetActive(false);
    dropdown->templateRect = templ->GetComponent<RectTransform>();
    dropdown->AddOptions({"Low", "Medium", "High"});
    // AddOptions refreshes the caption itself, with no step in between; the value starts at 0, the
    // first option.
    EXPECT_EQ(dropdown->captionText->text, "Low");
    std::vector<int> picked;
    ScopedConnection c = dropdown->onValueChanged.Subscribe([&](int v) { picked.push_back(v); });

    ClickAt({200, 150});
    ASSERT_TRUE(dropdown->IsExpanded());
    // One item per option, in option order and 30 units apart: centred at y 110, 80 and 50.
    ASSERT_EQ(dropdown->items().size(), 3u);
    EXPECT_EQ(dropdown->items()[2]->GetComponentInChildren<Text>()->text, "High");
    // Items step down from the template's place: High is at 110 - 60 = 50.
    ClickAt({200, 50});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->value, 2);
    EXPECT_EQ(dropdown->captionText->text, "High");
    EXPECT_EQ(picked, std::vector<int>{2});
    game.Step();  // the list is gone at the end of the frame it closed in
    EXPECT_EQ(GameObject::Find("Canvas/Dropdown/Dropdown List"), nullptr);
}

}  // namespace
}  // namespace engine
