// A canvas authored as JSON, laid out, drawn into the frame and clicked by injected pointer
// events: ray casts front-most first, bubbling to the button, canvas groups, selection and
// keyboard navigation, enter and exit.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/HostModule.h"
#include "engine/core/Transform.h"
#include "engine/gui/GUIEvent.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/Screen.h"
#include "engine/time/Clock.h"
#include "engine/ui/BaseInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/TestGame.h"

namespace engine {
namespace {

// A 400 x 200 screen against a 400 x 200 reference: one canvas unit is one pixel. Three
// buttons in a row over a full-screen backdrop; each button's label covers it.
constexpr const char* kScene = R"({"objects": [
  {"name": "Canvas", "id": 1, "components": [
     {"type": "RectTransform"},
     {"type": "Canvas"},
     {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [400, 200]},
     {"type": "GraphicRaycaster"}],
   "children": [
     {"name": "Back", "id": 2, "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "Image", "color": [0, 0, 1, 1]}]},
     {"name": "Play", "id": 3, "components": [
        {"type": "RectTransform", "sizeDelta": [100, 40], "anchoredPosition": [-100, 0]},
        {"type": "Image", "color": [1, 0, 0, 1]},
        {"type": "Button", "targetGraphic": {"object": 3, "component": "Image"}, "transition": "None"}],
      "children": [
        {"name": "Label", "id": 4, "components": [
           {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
           {"type": "Text", "text": "Play", "fontSize": 20, "alignment": "MiddleCenter"}]}]},
     {"name": "Quit", "id": 5, "components": [
        {"type": "RectTransform", "sizeDelta": [100, 40]},
        {"type": "Image", "color": [0, 1, 0, 1]},
        {"type": "Button", "transition": "None"},
        {"type": "EventTrigger"}]},
     {"name": "Options", "id": 6, "components": [
        {"type": "RectTransform", "sizeDelta": [100, 40], "anchoredPosition": [100, 0]},
        {"type": "Image"},
        {"type": "Button", "transition": "None"}]}]},
  {"name": "EventSystem", "id": 10, "components": [
     {"type": "EventSystem"}, {"type": "StandaloneInputModule"}]}
]})";

class CanvasEvents : public testing::Test {
protected:
    void SetUp() override {
        InjectedInput::Default().Reset();
        Screen::width(400);
        Screen::height(200);
        game.Write("game.json", R"({"scenes": ["UI"], "screen": {"width": 400, "height": 200}})");
        game.Write("Scenes/UI.json", kScene);
        ASSERT_TRUE(game.Load());
        ASSERT_TRUE(game.Open("UI"));
        for (const char* name : {"Play", "Quit", "Options"}) {
            Button* b = Find(name)->GetComponent<Button>();
            connections.emplace_back(
                b->onClick.Subscribe([this, name] { clicks.push_back(name); }));
        }
    }
    void TearDown() override {
        InjectedInput::Default().Reset();
        Screen::ClearOverrides();
    }
    GameObject* Find(const char* name) { return GameObject::Find(std::string("Canvas/") + name); }
    void ClickAt(Vector2 p) {
        InjectedInput::Default().SetMousePosition(p);
        InjectedInput::Default().ClickMouseButton(0);
        game.Step();
    }

    qvtest::TestGame game;
    std::vector<std::string> clicks;
    std::vector<ScopedConnection> connections;
};

TEST_F(CanvasEvents, TheLayoutFollowsAnchorsAndTheFrameShowsTheCanvas) {
    const auto play = Find("Play")->GetComponent<RectTransform>()->GetWorldCorners();
    EXPECT_EQ(play[0], Vector3(50, 80, 0));
    EXPECT_EQ(play[2], Vector3(150, 120, 0));
    const auto back = Find("Back")->GetComponent<RectTransform>()->GetWorldCorners();
    EXPECT_EQ(back[0], Vector3(0, 0, 0));
    EXPECT_EQ(back[2], Vector3(400, 200, 0));
    // Moving the Transform moves the rectangle's anchored position with it.
    Find("Options")->transform()->localPosition({-50, 30, 0});
    EXPECT_EQ(Find("Options")->GetComponent<RectTransform>()->anchoredPosition(), Vector2(-50, 30));

    game.Step();
    const FrameImage* f = FrameCapture::LastFrame();
    ASSERT_NE(f, nullptr);
    auto at = [&](int x, int y) {
        return f->pixels[static_cast<size_t>(y * f->width + x)];
    };  // y from the bottom
    EXPECT_EQ(at(10, 10), Color32(0, 0, 255, 255));
    EXPECT_EQ(at(55, 85), Color32(255, 0, 0, 255));
    EXPECT_EQ(at(205, 95), Color32(0, 255, 0, 255));
    int white = 0;  // the label's letters
    for (int y = 80; y < 120; ++y) {
        for (int x = 50; x < 150; ++x) white += at(x, y).g > 200 && at(x, y).r > 200;
    }
    EXPECT_GT(white, 20);
}

// Feeds the host's input: the pointer at one place, clicked on one frame.
class ClickOnFrame : public HostModule {
public:
    ClickOnFrame(Vector2 at, int frame) : at_(at), frame_(frame) {}
    void SampleInput() override {
        InputSystem* input = InputSystem::Current();
        input->MousePosition(at_);
        if (input->frameCount() == frame_) {
            input->MouseButtonEvent(0, true);
            input->MouseButtonEvent(0, false);
        }
    }

private:
    Vector2 at_;
    int frame_;
};

TEST_F(CanvasEvents, TheHostsDevicesDriveTheCanvasUntilInputIsInjected) {
    game.host().AddModule(
        std::make_unique<ClickOnFrame>(Vector2(100, 100), game.host().clock().frameCount() + 1));
    game.Step(3);
    EXPECT_EQ(clicks, std::vector<std::string>{"Play"});
    // The host's input asks the event system whether the pointer is over the UI.
    EXPECT_TRUE(Input::IsPointerOverUI());
    // Injected input takes over: the host's pointer is no longer read.
    InjectedInput::Default().SetMousePosition({300, 100});
    InjectedInput::Default().ClickMouseButton(0);
    game.Step();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Play", "Options"}));
}

TEST_F(CanvasEvents, AClickOnTheLabelBubblesToItsButtonAndSelectsIt) {
    ClickAt({100, 100});
    EXPECT_EQ(clicks, std::vector<std::string>{"Play"});
    EventSystem* es = EventSystem::current();
    ASSERT_NE(es, nullptr);
    EXPECT_EQ(es->currentSelectedGameObject(), Find("Play"));
    EXPECT_TRUE(es->IsPointerOverGameObject());
    // The backdrop takes a click outside the buttons: over the UI, but no button fires, and
    // the selection is dropped.
    ClickAt({10, 10});
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_TRUE(es->IsPointerOverGameObject());
    EXPECT_EQ(es->currentSelectedGameObject(), nullptr);
    // Pressed on one button and released on another: no click.
    InjectedInput::Default().SetMousePosition({100, 100});
    InjectedInput::Default().PressMouseButton(0);
    game.Step();
    InjectedInput::Default().SetMousePosition({200, 100});
    InjectedInput::Default().ReleaseMouseButton(0);
    game.Step();
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(CanvasEvents, CanvasGroupsLetRaysThroughOrMakeControlsInert) {
    auto* quitGroup = Find("Quit")->AddComponent<CanvasGroup>();
    quitGroup->blocksRaycasts = false;
    Find("Options")->AddComponent<CanvasGroup>()->interactable = false;
    ClickAt({200, 100});
    ClickAt({300, 100});
    EXPECT_TRUE(clicks.empty());
    quitGroup->blocksRaycasts = true;
    ClickAt({200, 100});
    EXPECT_EQ(clicks, std::vector<std::string>{"Quit"});
}

TEST_F(CanvasEvents, ABecomingUsableOrUnusableIsNotifiedOncePerChange) {
    Button* play = Find("Play")->GetComponent<Button>();
    std::vector<bool> changes;
    ScopedConnection seen =
        play->onInteractableChanged.Subscribe([&](bool usable) { changes.push_back(usable); });
    play->SetInteractable(false);  // at once, without waiting for a frame
    play->SetInteractable(false);
    EXPECT_EQ(changes, std::vector<bool>{false});
    play->SetInteractable(true);
    game.Step();
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    // A group above it turning it off is seen by the next frame; pointer states are not changes.
    auto* group = Find("Play")->AddComponent<CanvasGroup>();
    group->interactable = false;
    game.Step();
    group->interactable = true;
    game.Step();
    ClickAt({100, 100});
    EXPECT_EQ(changes, (std::vector<bool>{false, true, false, true}));
}

TEST_F(CanvasEvents, KeysMoveTheSelectionWithARepeatDelayAndSubmitClicks) {
    EventSystem::current()->SetSelectedGameObject(Find("Play"));
    InjectedInput& in = InjectedInput::Default();
    auto holdRight = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            in.SetAxis("Horizontal", 1.0f);
            game.Step();
        }
    };
    holdRight(1);
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), Find("Quit"));
    holdRight(20);  // a third of a second: still inside the repeat delay
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), Find("Quit"));
    holdRight(15);
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), Find("Options"));
    in.SetAxis("Horizontal", 0.0f);
    in.PressButton("Submit");
    game.Step();
    EXPECT_EQ(clicks, std::vector<std::string>{"Options"});
}

TEST_F(CanvasEvents, ThePointerEntersAndExitsObjectsAsItMoves) {
    std::vector<std::string> seen;
    auto* trigger = Find("Quit")->GetComponent<EventTrigger>();
    EventConnection enter =
        trigger->AddEntry(EventTriggerType::PointerEnter).callback.Subscribe([&](BaseEventData&) {
            seen.push_back("enter");
        });
    EventConnection exit =
        trigger->AddEntry(EventTriggerType::PointerExit).callback.Subscribe([&](BaseEventData&) {
            seen.push_back("exit");
        });
    for (Vector2 p : {Vector2(10, 10), Vector2(190, 100), Vector2(210, 100), Vector2(300, 100)}) {
        InjectedInput::Default().SetMousePosition(p);
        game.Step();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"enter", "exit"}));
}

}  // namespace
}  // namespace engine
