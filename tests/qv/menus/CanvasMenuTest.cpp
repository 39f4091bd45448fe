// Menus bound to canvases: made from a stored template, faded through their canvas group,
// linked to their controls by persistent identity, clicked through the host's input (a click
// the canvas takes is kept from the scene), placed by the canvas scaler's factor, and the
// warnings for missing canvases and misplaced bounds.

#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "qv/core/EventManager.h"
#include "qv/menus/elements/MenuButton.h"
#include "tests/qv/menus/MenuFixture.h"

namespace QV::menutest {
namespace {

// A full-screen canvas whose 300 x 200 panel (identity 11) sits in the middle of the screen
// and holds a 200 x 60 "Resume" button (identity 12) with a label.
constexpr const char* kTemplate = R"({"type": "GameObject", "name": "PauseCanvas", "components": [
    {"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 2},
    {"type": "CanvasScaler"}, {"type": "GraphicRaycaster"}, {"type": "CanvasGroup"}],
  "children": [
    {"name": "Panel", "id": 2, "components": [
       {"type": "RectTransform", "sizeDelta": [300, 200]}, {"type": "ConstantID", "constantID": 11},
       {"type": "Image", "color": [0, 0, 1, 1]}],
     "children": [
       {"name": "Resume", "id": 3, "components": [
          {"type": "RectTransform", "sizeDelta": [200, 60]}, {"type": "ConstantID", "constantID": 12},
          {"type": "Image", "color": [1, 0, 0, 1]},
          {"type": "Button", "transition": "None"}],
        "children": [
          {"name": "Label", "components": [
             {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
             {"type": "Text", "text": "", "fontSize": 20}]}]}]}]})";

class CanvasMenus : public MenuFixture {
protected:
    void StartPause(const std::string& menuFields = "") {
        game.Write("Resources/UI/PauseCanvas.json", kTemplate);
        Start(R"([{"type": "Menu", "id": 5, "title": "Pause", "menuSource": "EngineUiPrefab",
                   "canvas": {"asset": "UI/PauseCanvas"}, "rectTransformID": 11,
                   "uiTransitionType": "CanvasGroupFade", "fadeSpeed": 0.5, "enabledOnStart": true,
                   "elements": [{"type": "MenuButton", "title": "Resume", "label": "Resume",
                                 "linkedUiID": 12, "buttonClickType": "CustomScript"}])" +
              menuFields + "}]");
        pause = Named("Pause");
        ASSERT_NE(pause, nullptr);
        clicks = EventManager::OnMenuElementClick.Subscribe(
            [this](Menu*, MenuElement* e, int, int) { clicked.push_back(e->title); });
    }

    Menu* pause = nullptr;
    std::vector<std::string> clicked;
    engine::ScopedConnection clicks;
};

TEST_F(CanvasMenus, ATemplateMenuFadesInThroughItsCanvasGroupAndTakesClicks) {
    StartPause();
    engine::Canvas* canvas = pause->RuntimeCanvas();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->gameObject()->name, "PauseCanvas");
    ASSERT_NE(pause->rectTransform.get(), nullptr);
    EXPECT_EQ(pause->rectTransform->gameObject()->name, "Panel");
    // The framework made the event system its canvases need.
    EXPECT_NE(engine::EventSystem::current(), nullptr);

    // The start turns it on at once; a fade in takes half a second of real time.
    pause->TurnOff(false);
    Frames(2);
    ASSERT_TRUE(pause->TurnOn(true));
    EXPECT_EQ(pause->canvasGroup->alpha, 0.0f);
    Frames(4);
    EXPECT_NEAR(pause->canvasGroup->alpha, 0.5f, 1e-4f);
    Frames(4);
    EXPECT_EQ(pause->canvasGroup->alpha, 1.0f);
    EXPECT_TRUE(pause->IsOn());

    auto* button = dynamic_cast<MenuButton*>(pause->elements[0].get());
    ASSERT_NE(button->uiButton.get(), nullptr);
    EXPECT_EQ(button->uiText->text, "Resume");

    // The button is at the middle of the screen.
    // A click is pressed in one frame and released (clicking the button) in the next.
    PointAt(500, 400);
    Frames(1);
    feed->Click();
    Frames(2);
    EXPECT_EQ(clicked, (std::vector<std::string>{"Resume"}));
    EXPECT_TRUE(engine::Input::IsPointerOverUI());
    EXPECT_TRUE(menus->IsMouseOverMenu());
    // Over the panel but beside the button: over the UI, and no click.
    PointAt(380, 400);
    Frames(1);
    feed->Click();
    Frames(2);
    EXPECT_EQ(clicked.size(), 1u);
    EXPECT_TRUE(engine::Input::IsPointerOverUI());
    PointAt(50, 50);
    Frames(1);
    EXPECT_FALSE(engine::Input::IsPointerOverUI());
    EXPECT_FALSE(menus->IsMouseOverMenu());

    ASSERT_TRUE(pause->TurnOff(true));
    Frames(9);
    EXPECT_TRUE(pause->IsOff());
    EXPECT_FALSE(canvas->gameObject()->activeSelf());
    // Hit tests answer while the canvas is off, without switching it on.
    EXPECT_TRUE(pause->IsPointInside({500, 400}));
    EXPECT_FALSE(canvas->gameObject()->activeSelf());
}

TEST_F(CanvasMenus, CanvasMenusArePlacedByTheScalersFactor) {
    StartPause(R"(, "uiPositionType": "Manual", "fitWithinScreen": false)");
    engine::CanvasScaler* scaler = pause->canvasScaler.get();
    ASSERT_NE(scaler, nullptr);
    struct Case {
        engine::CanvasScaler::ScreenMatchMode mode;
        float factor;
    };
    // 1000 x 800 against 800 x 600: ratios 1.25 and 4/3.
    const Case cases[] = {
        {engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight,
         1.25f * 0.5f + (4.0f / 3.0f) * 0.5f},
        {engine::CanvasScaler::ScreenMatchMode::Expand, 1.25f},
        {engine::CanvasScaler::ScreenMatchMode::Shrink, 4.0f / 3.0f},
    };
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {800, 600};
    scaler->matchWidthOrHeight = 0.5f;
    for (const Case& c : cases) {
        scaler->screenMatchMode = c.mode;
        pause->SetCentre({700, 500}, false);
        const engine::Vector3 local = pause->rectTransform->localPosition();
        EXPECT_NEAR(local.x, 200.0f / c.factor, 1e-3f) << engine::EnumName(c.mode);
        EXPECT_NEAR(local.y, 100.0f / c.factor, 1e-3f);
        // The canvas draws with the same factor.
        pause->RuntimeCanvas()->UpdateLayout();
        EXPECT_NEAR(pause->RuntimeCanvas()->scaleFactor(), c.factor, 1e-5f);
    }
}

TEST_F(CanvasMenus, MissingCanvasesAndMisplacedBoundsAreWarnedAbout) {
    game.Write("Resources/UI/Bare.json", R"({"type": "GameObject", "name": "Bare", "components": [
        {"type": "RectTransform"}, {"type": "Canvas"}, {"type": "ConstantID", "constantID": 10}]})");
    Start(R"([{"type": "Menu", "id": 1, "title": "Lost", "menuSource": "EngineUiPrefab",
               "enabledOnStart": true},
              {"type": "Menu", "id": 2, "title": "Whole", "menuSource": "EngineUiPrefab",
               "canvas": {"asset": "UI/Bare"}, "rectTransformID": 10,
               "uiTransitionType": "CanvasGroupFade", "fadeSpeed": 0.5, "enabledOnStart": true}])");
    EXPECT_TRUE(
        game.log().Contains("The Menu 'Lost' has its Source set to EngineUiPrefab, but no Linked "
                            "Canvas can be found!"));
    EXPECT_TRUE(Named("Lost")->IsOn());  // it works, showing nothing
    EXPECT_TRUE(
        game.log().Contains("The menu 'Whole' uses its Canvas as its bounding RectTransform"));
    EXPECT_TRUE(game.log().Contains("The menu 'Whole' has no CanvasGroup component"));
    EXPECT_TRUE(Named("Whole")->IsOn());
}

// The canvas's animator has the four states the menu asks for; turning on and off plays them
// by the transition's progress.
TEST_F(CanvasMenus, AnimationStatesPlayByTheTransitionsProgress) {
    game.Write("Resources/UI/Animated.json",
               R"({"type": "GameObject", "name": "Animated", "components": [
        {"type": "RectTransform"}, {"type": "Canvas"},
        {"type": "Animator", "layers": [{"defaultState": "Idle", "states": [
            {"name": "Idle"}, {"name": "On"}, {"name": "Off"}, {"name": "OnInstant"},
            {"name": "OffInstant"}]}]}],
      "children": [{"name": "Panel", "id": 2, "components": [
        {"type": "RectTransform", "sizeDelta": [100, 40]}, {"type": "ConstantID", "constantID": 11}]}]})");
    Start(R"([{"type": "Menu", "id": 1, "title": "Slide", "menuSource": "EngineUiPrefab",
               "canvas": {"asset": "UI/Animated"}, "rectTransformID": 11,
               "uiTransitionType": "CustomAnimationStates", "fadeSpeed": 0.5}])");
    Menu* slide = Named("Slide");
    const auto playing = [&](const char* state, float time) {
        const engine::AnimatorStateInfo info =
            slide->canvasAnimator->GetCurrentAnimatorStateInfo(0);
        EXPECT_TRUE(info.IsName(state)) << state;
        EXPECT_NEAR(info.normalizedTime, time, 1e-4f) << state;
    };
    // The canvas is made when the menu first turns on.
    ASSERT_TRUE(slide->TurnOn(true));
    ASSERT_NE(slide->canvasAnimator.get(), nullptr);
    playing("On", 0.0f);
    Frames(9);
    ASSERT_TRUE(slide->IsOn());
    // Half-way out, then back in from where it stood.
    ASSERT_TRUE(slide->TurnOff(true));
    playing("Off", 0.0f);
    Frames(4);
    ASSERT_TRUE(slide->TurnOn(true));
    playing("On", 0.5f);
    Frames(9);
    // Switched off at once: the off state shows as its canvas goes out.
    ASSERT_TRUE(slide->TurnOff(false));
    playing("OffInstant", 0.0f);
    EXPECT_FALSE(slide->RuntimeCanvas()->gameObject()->activeSelf());
    ASSERT_TRUE(slide->TurnOn(false));
    playing("OnInstant", 0.0f);
}

}  // namespace
}  // namespace QV::menutest
