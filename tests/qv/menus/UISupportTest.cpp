// The components beside canvas menus and the menu runtime: wheel scrolling, fitting a canvas to
// the playable area, hiding canvases while a loading scene shows, the input module that lets
// keys drive menus, the hook for the "Pause" menu's save button and the debug status window.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/HostModule.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/ResourceStore.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUISkin.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "qv/cameras/MainCamera.h"
#include "qv/control/PlayerInput.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/menus/AutoCorrectUIDimensions.h"
#include "qv/menus/LoadingMenuDisabler.h"
#include "qv/menus/MousewheelScrollingUI.h"
#include "qv/menus/OptionalMouseInputModule.h"
#include "qv/menus/StatusBox.h"
#include "qv/menus/elements/MenuElement.h"
#include "tests/qv/menus/MenuFixture.h"
#include "tests/support/TestGame.h"

namespace QV::menutest {
namespace {

// ---- Wheel scrolling ----

// Counts its shifts as "P" (previous) and "N" (next).
class ShiftCounter : public MenuElement {
public:
    std::string shifts;
    // The amount is ignored, so a test sees how often and which way the list was shifted, not how
    // far. Whatever is not ShiftPrevious is recorded as "N".
    void Shift(QV_ShiftInventory shiftType, int /*amount*/) override {
        shifts += shiftType == QV_ShiftInventory::ShiftPrevious ? "P" : "N";
    }
};

// Turns the wheel by one value per frame.
class WheelFeed : public engine::HostModule {
public:
    std::vector<float> values;
    // Index of the value for the coming frame. Once it reaches the end of values, no more turns
    // are sent.
    size_t next = 0;
    void SampleInput() override {
        if (next < values.size()) engine::InputSystem::Current()->Scroll({0.0f, values[next++]});
    }
};

class WheelScrolling : public testing::Test {
protected:
    void SetUp() override {
        // The first test leaves the scroller's inputName as it is, so the axis declared here has
        // to carry that default name.
        game.Write("game.json", R"({"scenes": ["Main"], "inputs": [
            {"name": "Mouse ScrollWheel", "type": "MouseMovement", "axis": 2}]})");
        game.Write("Scenes/Main.json", R"({"objects": []})");
        ASSERT_TRUE(game.Load());
        ASSERT_TRUE(game.Open("Main"));
        auto module = std::make_unique<WheelFeed>();
        // Taken before the move, since the host owns the module afterwards and the tests still
        // need to hand it values.
        feed = module.get();
        game.host().AddModule(std::move(module));
        scroller = game.host().CreateGameObject("List")->AddComponent<MousewheelScrollingUI>();
        scroller->element = &element;
    }
    // Steps one frame per value, so that each turn is seen in a frame of its own. The result is
    // what the element has collected since the test began, not just in this call.
    std::string Turn(const std::vector<float>& values) {
        feed->values = values;
        feed->next = 0;
        game.Step(static_cast<int>(values.size()));
        return element.shifts;
    }

    qvtest::TestGame game;
    WheelFeed* feed = nullptr;
    MousewheelScrollingUI* scroller = nullptr;
    ShiftCounter element;
};

TEST_F(WheelScrolling, OneTurnShiftsOnceUntilTheWheelComesBackToRest) {
    // A slow turn just above the threshold shifts once; 0.05 itself counts as rest.
    // The wheel must have been at rest once since the list was enabled.
    EXPECT_EQ(Turn({0.3f, 0.0f, 0.06f, 0.07f, 0.06f, 0.05f, -0.2f, -0.3f, 0.0f, 0.4f}), "PNP");
}

TEST_F(WheelScrolling, AnAxisTheInputConfigurationLacksNeverScrolls) {
    scroller->inputName = "Nope";
    // With a known axis these values would give "N": the 0.0 makes the wheel ready and -1.0
    // shifts. An empty result therefore shows that the name was not found.
    EXPECT_EQ(Turn({1.0f, 0.0f, -1.0f}), "");
}

// ---- Canvas menus ----

// A full-screen canvas with a 200 x 60 button (identity 12) in the middle of the screen.
constexpr const char* kTemplate = R"({"type": "GameObject", "name": "Canvas", "components": [
    {"type": "RectTransform"}, {"type": "Canvas"}, {"type": "CanvasScaler"},
    {"type": "GraphicRaycaster"}],
  "children": [
    {"name": "Save", "id": 3, "components": [
       {"type": "RectTransform", "sizeDelta": [200, 60]}, {"type": "ConstantID", "constantID": 12},
       {"type": "Image", "color": [1, 0, 0, 1]}, {"type": "Button", "transition": "None"}]}]})";

// fields is added after the elements and has to begin with a comma. The asset path and identity 12
// tie each menu to the file written by StartCanvases and to the button in kTemplate, so these have
// to change together.
std::string CanvasMenu(int id, const std::string& title, const std::string& fields = "") {
    return R"({"type": "Menu", "id": )" + std::to_string(id) + R"(, "title": ")" + title +
           R"(", "menuSource": "EngineUiPrefab", "canvas": {"asset": "UI/Canvas"},
              "elements": [{"type": "MenuButton", "title": "SaveButton", "label": "Save",
                            "linkedUiID": 12}])" +
           fields + "}";
}

class UISupport : public MenuFixture {
protected:
    void StartCanvases(const std::string& menuList, const std::string& settings = "",
                       const std::string& menuManager = "") {
        // Written before Start, because the menus ask for this asset when they build their
        // canvases.
        game.Write("Resources/UI/Canvas.json", kTemplate);
        Start(menuList, settings, "", "", menuManager);
    }
    // Null for a menu that has no canvas at run time, which is why callers assert on the result
    // before using it.
    engine::GameObject* CanvasObject(const std::string& title) const {
        engine::Canvas* canvas = Named(title)->RuntimeCanvas();
        return canvas ? canvas->gameObject() : nullptr;
    }
};

TEST_F(UISupport, ALoadingMenuDisablerHidesOnlyTheShownCanvasesAndBringsThemBack) {
    // All three menus start enabled so that each one gets a canvas; their differences are set by
    // hand below.
    StartCanvases("[" + CanvasMenu(1, "Shown", R"(, "enabledOnStart": true)") + ", " +
                  CanvasMenu(2, "Loading", R"(, "enabledOnStart": true)") + ", " +
                  CanvasMenu(3, "Off", R"(, "enabledOnStart": true)") + "]");
    Frames(1);
    for (const char* title : {"Shown", "Loading", "Off"}) ASSERT_NE(CanvasObject(title), nullptr);
    ASSERT_TRUE(CanvasObject("Shown")->activeSelf());
    // A loading menu's canvas is left as it is, shown or not.
    Named("Loading")->appearType = AppearType::WhileLoading;
    CanvasObject("Loading")->SetActive(true);
    CanvasObject("Off")->SetActive(false);

    engine::GameObject* holder = game.host().CreateGameObject("LoadingMenuDisabler");
    // No frame is stepped between adding the component and the checks, so hiding has to happen as
    // it is enabled, not in a later update.
    auto* disabler = holder->AddComponent<LoadingMenuDisabler>();
    EXPECT_FALSE(CanvasObject("Shown")->activeSelf());
    EXPECT_TRUE(CanvasObject("Loading")->activeSelf());
    // One entry, for "Shown": the loading menu is passed over because of its appear type, and the
    // canvas of "Off" was inactive already.
    EXPECT_EQ(disabler->menusToReEnable.size(), 1u);

    // Deactivating the holder brings back what was remembered. "Off" stays hidden because it was
    // not recorded, so a canvas that was off before is not switched on by mistake.
    holder->SetActive(false);
    EXPECT_TRUE(CanvasObject("Shown")->activeSelf());
    EXPECT_FALSE(CanvasObject("Off")->activeSelf());
}

TEST_F(UISupport, AShrunkPlayableAreaScalesTheCanvasDown) {
    // The safe area outlives the host: later tests get the whole screen again.
    struct ScreenReset {
        ~ScreenReset() { engine::Screen::ClearOverrides(); }
    } reset;
    StartCanvases("[]");
    // 80 % of the 800-pixel height.
    engine::Screen::safeArea({0.0f, 80.0f, 1000.0f, 640.0f});
    MainCamera* camera = KickStarter::mainCamera();
    ASSERT_NE(camera, nullptr);
    // The safe area changed after the game had started, so the camera has to work out its
    // rectangles again before its playable area is read.
    camera->RecalculateRects();
    const engine::Rect area = camera->GetPlayableScreenArea(true);
    ASSERT_FLOAT_EQ(area.height, 0.8f);
    engine::GameObject* root = game.host().CreateGameObject("Canvas");
    root->AddComponent<engine::Canvas>();
    root->AddComponent<engine::CanvasScaler>()->referenceResolution = {1920.0f, 1080.0f};
    auto* fit = root->AddComponent<AutoCorrectUIDimensions>();
    // With position updates off, this test looks at the scaling and the conversion of points
    // alone.
    fit->updatePosition = false;
    Frames(1);
    EXPECT_EQ(fit->originalReferenceResolution, engine::Vector2(1920.0f, 1080.0f));
    // The reference height is divided by the playable share, 1080 / 0.8 = 1350, and the width
    // stays at 1920. A larger reference means smaller content, so what was laid out for the full
    // height fits into 80 % of it. The original resolution is kept apart, so scaling can start
    // from it again.
    EXPECT_EQ(root->GetComponent<engine::CanvasScaler>()->referenceResolution,
              engine::Vector2(1920.0f, 1350.0f));
    // A point given as fractions is stretched over the playable area and moved by its corner: x is
    // area.x + 0 * width, y is area.y + 1 * height.
    EXPECT_EQ(fit->ConvertToPlayableSpace({0.0f, 1.0f}),
              engine::Vector2(area.x, area.y + area.height));
}

TEST_F(UISupport, WithoutAScalerTheComponentAsksToBeOnTheRootCanvas) {
    StartCanvases("[]");
    // This object has neither a Canvas nor a CanvasScaler, so there is nothing to scale and the
    // component logs a warning instead.
    game.host().CreateGameObject("Panel")->AddComponent<AutoCorrectUIDimensions>()->updatePosition =
        false;
    Frames(1);
    EXPECT_TRUE(game.log().Contains(engine::LogType::Warning,
                                    "must be attached to the root canvas object"));
}

TEST_F(UISupport, KeysDrivingMenusInGameplayStopThePointerButNotTheKeys) {
    StartCanvases("[" + CanvasMenu(1, "Shown", R"(, "enabledOnStart": true)") + "]");
    WaitForGameplay();
    auto* module =
        engine::EventSystem::current()->gameObject()->GetComponent<OptionalMouseInputModule>();
    ASSERT_NE(module, nullptr);
    Frames(1);
    // The starting point: the pointer is allowed while keys do not drive menus in gameplay.
    // Without this check, the refusal below could have been there from the start.
    EXPECT_TRUE(module->AllowMouseInput());
    KickStarter::playerInput()->canKeyboardControlMenusDuringGameplay = true;
    Frames(1);
    EXPECT_TRUE(module->CanDirectlyControlMenus());
    EXPECT_FALSE(module->AllowMouseInput());
}

TEST_F(UISupport, AwayFromTheMouseTheFrameworkCursorSelectsWhatItIsOver) {
    StartCanvases("[" + CanvasMenu(1, "Shown", R"(, "enabledOnStart": true)") + "]",
                  R"(, "inputMethod": "KeyboardOrController")",
                  R"(, "autoSelectValidRaycasts": true)");
    WaitForGameplay();
    engine::EventSystem* events = engine::EventSystem::current();
    engine::GameObject* button = Named("Shown")->elements[0]->GetObjectToSelect(0);
    ASSERT_NE(button, nullptr);
    // Cleared first, so that the null found after the first position means that nothing was
    // selected by the cursor, not that an old selection was missed.
    events->SetSelectedGameObject(nullptr);
    // A spot away from the button, which sits in the middle of the screen. The second position,
    // 500 by 400, is the middle of a 1000 by 800 screen and so lies on it.
    KickStarter::playerInput()->mousePosition = {100.0f, 100.0f};
    Frames(1);
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
    // The engine's own pointer stays away; only the framework's cursor is over the button.
    KickStarter::playerInput()->mousePosition = {500.0f, 400.0f};
    Frames(1);
    EXPECT_EQ(events->currentSelectedGameObject(), button);
}

TEST_F(UISupport, WithTheMouseNothingIsSelectedByHovering) {
    // Automatic selection is on as in the test before, but the input method is left at its
    // default. The pointer rests on the same spot, so the different result comes from using the
    // mouse.
    StartCanvases("[" + CanvasMenu(1, "Shown", R"(, "enabledOnStart": true)") + "]", "",
                  R"(, "autoSelectValidRaycasts": true)");
    WaitForGameplay();
    PointAt(500.0f, 400.0f);
    Frames(2);
    EXPECT_EQ(engine::EventSystem::current()->currentSelectedGameObject(), nullptr);
}

TEST_F(UISupport, TheSelectionAMenuMakesAsItTurnsOnMakesNoHoverSound) {
    StartCanvases("[" + CanvasMenu(1, "Shown", R"(, "enabledOnStart": true)") + "]");
    WaitForGameplay();
    auto clip = engine::AudioClip::Create("Hover", 100, 1, 44100);
    Menu* shown = Named("Shown");
    shown->elements[0]->hoverSound = clip.get();
    KickStarter::playerInput()->canKeyboardControlMenusDuringGameplay = true;
    std::vector<std::string> overs;
    // The connection is declared after overs and so is released before it, which keeps the
    // callback from writing to a list that no longer exists.
    engine::ScopedConnection over = EventManager::OnMouseOverMenu.Subscribe(
        [&](Menu*, MenuElement* e, int) { overs.push_back(e ? e->title : "none"); });
    // Counts attempts to play the hover clip by the message that the log gets for each one, so no
    // audio output is needed.
    auto hovered = [&] {
        int sounds = 0;
        for (const engine::LogEntry& e : game.log().entries())
            sounds += e.message.rfind("Cannot play audio 'Hover'", 0) == 0;
        return sounds;
    };
    engine::EventSystem* events = engine::EventSystem::current();
    engine::GameObject* button = shown->elements[0]->GetObjectToSelect(0);
    ASSERT_NE(button, nullptr);

    // The menu was on from the start, so it is turned off and on again to make the selection fall
    // right after turning on.
    shown->TurnOff(false);
    Frames(1);
    shown->TurnOn(false);
    events->SetSelectedGameObject(button);
    EXPECT_EQ(hovered(), 0);
    // Selecting the button still raises the mouse-over event; the sound alone is held back.
    EXPECT_EQ(overs, (std::vector<std::string>{"SaveButton"}));

    Frames(6);  // more than 0.3 seconds
    // Cleared first because the button is already selected, and choosing it again has to count as
    // a new selection to be heard.
    events->SetSelectedGameObject(nullptr);
    events->SetSelectedGameObject(button);
    EXPECT_EQ(hovered(), 1);
}

// ---- The "Pause" menu's save button ----

TEST_F(UISupport, ThePauseMenuShowsItsSaveButtonOnlyWhileSavingIsAllowed) {
    // The two menus hold the same button and differ in title and ID, so a button hidden in one of
    // them shows that the hook is meant for the "Pause" menu.
    Start(R"([{"type": "Menu", "id": 1, "title": "Pause", "elements": [
                 {"type": "MenuButton", "title": "SaveButton", "label": "Save"}]},
              {"type": "Menu", "id": 2, "title": "Other", "elements": [
                 {"type": "MenuButton", "title": "SaveButton", "label": "Save"}]}])");
    WaitForGameplay();
    Menu* pause = Named("Pause");
    Menu* other = Named("Other");
    // Set before the menus turn on, because the button's visibility is decided at that moment.
    menus->SetManualSaveLock(true);
    pause->TurnOn(false);
    other->TurnOn(false);
    EXPECT_FALSE(pause->elements[0]->IsVisible());
    EXPECT_TRUE(other->elements[0]->IsVisible());

    // The menu is closed and opened again after the lock is lifted, so that the check runs anew.
    // The test says nothing about a menu that stays open while the lock changes.
    pause->TurnOff(false);
    Frames(1);
    menus->SetManualSaveLock(false);
    pause->TurnOn(false);
    EXPECT_TRUE(pause->elements[0]->IsVisible());
}

// ---- The debug window ----

struct StatusCase {
    const char* name;
    const char* display;
    bool drawn;
};

// UISupport already is a test class, so the parameter comes from WithParamInterface. TestWithParam
// would bring in a second testing::Test base.
class StatusWindow : public UISupport, public testing::WithParamInterface<StatusCase> {};

TEST_P(StatusWindow, IsDrawnOnlyWhenTheSettingsShowItInBuilds) {
    Start("[]", std::string(R"(, "showActiveActionLists": ")") + GetParam().display + "\"");
    WaitForGameplay();
    Frames(1);
    bool window = false, state = false;
    // The window is found in the recorded GUI commands and not by its pixels. Title and window
    // number have to match in the same command, while the line with the game state may be in
    // another one.
    for (const engine::GUICommand& c : engine::GUI::commands()) {
        if (c.type == engine::GUICommandType::Window && c.text == "QV status" && c.windowId == 10)
            window = true;
        if (c.text == "Current game state: Normal") state = true;
    }
    EXPECT_EQ(window, GetParam().drawn);
    EXPECT_EQ(state, GetParam().drawn);
}

TEST_F(UISupport, TheStatusWindowLoadsItsSkinAgainInTheNextGame) {
    game.Write("Resources/SceneManagerSkin.json", R"({"type": "GUISkin"})");
    Start("[]", R"(, "showActiveActionLists": "EditorAndBuild")");
    WaitForGameplay();
    Frames(1);
    // Loading the skin by name gives the same object that the status window holds, so pointers can
    // be compared here and again after the reset.
    auto* skin = game.host().resources().Load<engine::GUISkin>("SceneManagerSkin");
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(StatusBox::sceneManagerSkin.get(), skin);

    // What a new game in the same process starts with: no skin of the last one, loaded anew.
    engine::ProcessState::ResetForNewGame();
    EXPECT_EQ(StatusBox::sceneManagerSkin.get(), nullptr);
    // Drawing the window in this frame loads the skin again. The host and its resources are still
    // those of the same test, so the same pointer comes back.
    Frames(1);
    EXPECT_EQ(StatusBox::sceneManagerSkin.get(), skin);
}

// The names become part of the test names, where googletest takes letters and digits, so a new
// case needs a name without spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Displays, StatusWindow,
                         testing::Values(StatusCase{"Never", "Never", false},
                                         StatusCase{"EditorOnly", "EditorOnly", false},
                                         StatusCase{"EditorAndBuild", "EditorAndBuild", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace QV::menutest
