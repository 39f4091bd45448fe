// A button's authored calls: each press runs its code listeners, then the named methods
// through the targets' message tables. Targets that are gone, inactive or that do not answer
// to a name are passed over quietly.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/BaseInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "tests/support/TestGame.h"
#include "tests/support/TraceBehaviour.h"

namespace engine {
namespace {

using qvtest::TraceBehaviour;

// One full-screen button whose calls name, in order: a receiver, no object at all, a method
// nobody answers to, an inactive receiver, and a second receiver.
constexpr const char* kScene = R"({"objects": [
  {"name": "Canvas", "id": 1, "components": [
     {"type": "RectTransform"},
     {"type": "Canvas"},
     {"type": "GraphicRaycaster"}],
   "children": [
     {"name": "Tap", "id": 2, "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "Image"},
        {"type": "Button", "transition": "None", "onClickCalls": {"calls": [
           {"target": {"object": 10}, "method": "Ping"},
           {"target": null, "method": "Ping"},
           {"target": {"object": 10}, "method": "Nope"},
           {"target": {"object": 11}, "method": "Ping"},
           {"target": {"object": 12}, "method": "Ping"}]}}]}]},
  {"name": "First", "id": 10, "components": [
     {"type": "TraceBehaviour", "label": "first", "traceUpdates": false}]},
  {"name": "Asleep", "id": 11, "active": false, "components": [
     {"type": "TraceBehaviour", "label": "asleep", "traceUpdates": false}]},
  {"name": "Second", "id": 12, "components": [
     {"type": "TraceBehaviour", "label": "second", "traceUpdates": false}]},
  {"name": "EventSystem", "id": 20, "components": [
     {"type": "EventSystem"}, {"type": "StandaloneInputModule"}]}
]})";

// Opens the scene with one code listener on the button, so "code" in the trace marks when
// listeners run relative to the authored calls. Injected input, screen size and trace are shared
// by the process. Input is therefore reset before and after each test, the screen overrides are
// cleared afterwards, and the trace is emptied before the test body.
class ButtonCalls : public testing::Test {
protected:
    void SetUp() override {
        TraceBehaviour::Register();
        InjectedInput::Default().Reset();
        Screen::width(400);
        Screen::height(200);
        game.Write("game.json", R"({"scenes": ["UI"], "screen": {"width": 400, "height": 200}})");
        game.Write("Scenes/UI.json", kScene);
        ASSERT_TRUE(game.Load());
        ASSERT_TRUE(game.Open("UI"));
        button = GameObject::Find("Canvas/Tap")->GetComponent<Button>();
        ASSERT_NE(button, nullptr);
        connection = button->onClick.Subscribe([] { TraceBehaviour::trace().push_back("code"); });
        game.Step();
        // Drops whatever opening the scene and the first frame have traced, so a test compares
        // only what its own press adds.
        TraceBehaviour::trace().clear();
    }
    void TearDown() override {
        InjectedInput::Default().Reset();
        Screen::ClearOverrides();
    }
    // Clicks at the centre of the 400 by 200 screen, which the stretched button covers. The click
    // is only queued until Step runs the frame that handles it.
    void Tap() {
        InjectedInput::Default().SetMousePosition({200, 100});
        InjectedInput::Default().ClickMouseButton(0);
        game.Step();
    }

    qvtest::TestGame game;
    Button* button = nullptr;
    ScopedConnection connection;
};

TEST_F(ButtonCalls, APressRunsCodeListenersThenTheNamedMethodsWithoutComplaint) {
    // Created before the press, so that it captures what the press logs.
    LogCapture log;
    Tap();
    // Of the five authored calls only the first and last leave a trace: the others have a null
    // target, a method nobody answers to, and an inactive object.
    EXPECT_EQ(TraceBehaviour::trace(), (std::vector<std::string>{"code", "first.Ping", "second.Ping"}));
    EXPECT_EQ(log.Count(LogType::Error), 0);
    EXPECT_EQ(log.Count(LogType::Warning), 0);
}

TEST_F(ButtonCalls, ASubmitMakesTheSameCallsAndAnInertButtonNone) {
    // Submit goes to the selected object and not to what is under the pointer, so the button has
    // to be selected first.
    EventSystem::current()->SetSelectedGameObject(button->gameObject());
    InjectedInput::Default().PressButton("Submit");
    game.Step();
    EXPECT_EQ(TraceBehaviour::trace(), (std::vector<std::string>{"code", "first.Ping", "second.Ping"}));

    TraceBehaviour::trace().clear();
    // A button that is not interactable runs neither its code listeners nor its authored calls.
    button->interactable = false;
    Tap();
    EXPECT_TRUE(TraceBehaviour::trace().empty());
}

TEST_F(ButtonCalls, ADestroyedTargetIsPassedOver) {
    game.host().DestroyImmediate(GameObject::Find("First"));
    // Cleared after the destruction, so that anything traced by it does not count as part of the
    // press.
    TraceBehaviour::trace().clear();
    LogCapture log;
    Tap();
    // The call to the destroyed object is skipped and the later one still goes out, so one missing
    // target does not end the list.
    EXPECT_EQ(TraceBehaviour::trace(), (std::vector<std::string>{"code", "second.Ping"}));
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(ButtonCalls, ACodeListenerThatDestroysTheButtonEndsThePress) {
    // Subscribed after the fixture's listener, so "code" is traced first and then the button goes
    // away in the middle of its own press. None of the authored calls may follow, although their
    // targets are still alive. The button pointer must not be used after Tap, and both connections
    // outlive the button they were made on.
    ScopedConnection destroyer =
        button->onClick.Subscribe([this] { game.host().DestroyImmediate(button->gameObject()); });
    Tap();
    EXPECT_EQ(TraceBehaviour::trace(), std::vector<std::string>{"code"});
}

}  // namespace
}  // namespace engine
