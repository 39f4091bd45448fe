// The immediate-mode GUI's recording and text measuring.

#include "engine/gui/GUI.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/gui/GUIEvent.h"
#include "engine/gui/GUILayout.h"
#include "engine/gui/GUISkin.h"

namespace {

// Checks how the immediate-mode GUI handles one event at a time: which draws it records, how it
// works out text size, and how buttons and windows answer the mouse. A test points
// GUIEvent::current at an event on its own stack, runs GUI calls, then reads GUI::commands() or
// the variables its callbacks changed. The current event, the command list, the drawing state and
// the text measurer outlive a single test, so they have to be reset before the next one.
// BeginFrame empties the command list, so commands are read after a repaint and before the next
// BeginFrame.
class GUIRecording : public testing::Test {
protected:
    void SetUp() override { engine::GUI::BeginFrame(); }
    void TearDown() override {
        // The events are locals of the test body, so the shared pointer must not outlast them.
        engine::GUIEvent::current(nullptr);
        engine::GUIStyle::SetTextMeasurer(nullptr);
        engine::GUI::BeginFrame();
    }
};

TEST_F(GUIRecording, RecordsDrawsInCallOrderOnRepaintOnly) {
    engine::GUIEvent key;
    key.type = engine::GUIEventType::KeyDown;
    engine::GUIEvent::current(&key);
    engine::GUI::Label({0, 0, 10, 10}, "laid out only");
    EXPECT_TRUE(engine::GUI::commands().empty());

    // A default-constructed event counts as a repaint, which is why no type is set.
    engine::GUIEvent repaint;
    engine::GUIEvent::current(&repaint);
    // Colour and depth are captured when a draw is recorded, so the later switch to white leaves
    // the first command red.
    engine::GUI::color({1, 0, 0, 1});
    engine::GUI::depth(3);
    engine::GUI::Label({0, 0, 10, 10}, "first");
    engine::GUI::color(engine::Color::white());
    engine::GUI::Box({5, 5, 10, 10}, "second");
    const auto& commands = engine::GUI::commands();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].text, "first");
    EXPECT_EQ(commands[0].color, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(commands[0].depth, 3);
    EXPECT_EQ(commands[1].type, engine::GUICommandType::Box);
    EXPECT_EQ(commands[1].color, engine::Color::white());

    engine::GUI::BeginFrame();
    EXPECT_TRUE(engine::GUI::commands().empty());
    EXPECT_EQ(engine::GUI::depth(), 0);
}

TEST_F(GUIRecording, MeasuresVisibleTextWithPaddingAndWrapping) {
    // A fixed-width font of 10 pixels per character and 20 per line.
    engine::GUIStyle::SetTextMeasurer([](std::string_view text, const engine::Font*, int, engine::FontStyle) {
        return engine::Vector2(10.0f * static_cast<float>(text.size()), 20.0f);
    });
    engine::GUIStyle style;
    style.padding = {2, 3, 4, 5};
    // Tags take no space: "bold" is 4 * 10 = 40 wide plus 2 + 3 of padding, and two lines of 20
    // plus 4 + 5 make 49.
    EXPECT_EQ(style.CalcSize("<b>bold</b>\nab"), engine::Vector2(45, 49));
    style.richText = false;
    // With rich text off the tag is plain text, 3 * 10 + 5 = 35 wide.
    EXPECT_EQ(style.CalcSize("<b>"), engine::Vector2(35, 29));
    style.wordWrap = true;
    // Padding comes off the width first: 65 leaves 60, too narrow for the 70 of "aaa bbb", so each
    // word gets its own line. A width of 75 leaves exactly 70, which still fits.
    EXPECT_EQ(style.CalcHeight("aaa bbb ccc", 65.0f), 3 * 20.0f + 9);
    EXPECT_EQ(style.CalcHeight("aaa bbb ccc", 75.0f), 2 * 20.0f + 9);
    EXPECT_EQ(style.CalcHeight("aaa bbb ccc", 1000.0f), 20.0f + 9);
}

}  // namespace

namespace engine {
namespace {

// Events as the host delivers them: each made current, then the repaint.
class GUIControls : public testing::Test {
protected:
    void TearDown() override {
        GUIEvent::current(nullptr);
        GUI::BeginFrame();
    }
    // Unlike Repaint, this does not call BeginFrame, so a press and its release arrive as two
    // passes of the same frame.
    void Deliver(GUIEventType type, Vector2 at, const std::function<void()>& pass) {
        GUIEvent e;
        e.type = type;
        e.mousePosition = at;
        GUIEvent::current(&e);
        pass();
        GUIEvent::current(nullptr);
    }
    void Repaint(const std::function<void()>& pass) {
        GUI::BeginFrame();
        GUIEvent e;
        GUIEvent::current(&e);
        pass();
        GUIEvent::current(nullptr);
    }
};

TEST_F(GUIControls, AButtonClicksWhenReleasedOverItAfterAPressOnIt) {
    int clicks = 0;
    auto pass = [&] {
        GUI::BeginGroup({100, 100, 200, 100});  // the button sits at (110, 110) on screen
        if (GUI::Button({10, 10, 80, 30}, "Go")) ++clicks;
        GUI::EndGroup();
    };
    // On screen the button spans x 110 to 190 and y 110 to 140, so both points hit it although
    // they differ.
    Deliver(GUIEventType::MouseDown, {120, 120}, pass);
    Deliver(GUIEventType::MouseUp, {125, 125}, pass);
    EXPECT_EQ(clicks, 1);
    Deliver(GUIEventType::MouseDown, {120, 120}, pass);
    Deliver(GUIEventType::MouseUp, {10, 10}, pass);  // released elsewhere
    Deliver(GUIEventType::MouseDown, {10, 10}, pass);  // pressed elsewhere
    Deliver(GUIEventType::MouseUp, {120, 120}, pass);
    EXPECT_EQ(clicks, 1);
    Repaint(pass);
    ASSERT_EQ(GUI::commands().size(), 1u);
    EXPECT_EQ(GUI::commands()[0].rect, Rect(110, 110, 80, 30));
    EXPECT_TRUE(GUI::commands()[0].clipped);
    EXPECT_EQ(GUI::commands()[0].clip, Rect(100, 100, 200, 100));
}

TEST_F(GUIControls, AWindowIsDraggedByItsContentsAndALayoutWindowGrowsToThem) {
    GUIStyle::SetTextMeasurer([](std::string_view text, const Font*, int, FontStyle) {
        return Vector2(8.0f * static_cast<float>(text.size()), 20.0f);
    });
    Rect rect{10, 10, 260, 21};
    bool pressed = false;
    auto pass = [&] {
        // The returned rectangle is passed back in on the next pass; growth and dragging would be
        // lost without that.
        rect = GUILayout::Window(10, rect, [&](int) {
            GUILayout::Label("Current game state: Normal");
            GUILayout::Space(4);
            if (GUILayout::Button("Current player: Ann")) pressed = true;
            // Called after the button, so the button handles a press before the window can take it
            // for a drag.
            GUI::DragWindow();
        }, "QV status");
    };
    Repaint(pass);
    const GUIStyle& w = GUI::skin()->window;
    const GUIStyle& l = GUI::skin()->label;
    const GUIStyle& b = GUI::skin()->button;
    EXPECT_FLOAT_EQ(rect.height, static_cast<float>(w.padding.vertical() + l.padding.vertical() + b.padding.vertical()) + 20 + 4 + 20);
    ASSERT_EQ(GUI::commands().size(), 3u);
    EXPECT_EQ(GUI::commands()[0].type, GUICommandType::Window);
    EXPECT_EQ(GUI::commands()[0].rect, rect);

    Deliver(GUIEventType::MouseDown, {15, 12}, pass);  // on the title: not a button
    // The pointer moves by (40, 30), which takes the window from (10, 10) to (50, 40).
    Deliver(GUIEventType::MouseDrag, {55, 42}, pass);
    Deliver(GUIEventType::MouseUp, {55, 42}, pass);
    EXPECT_EQ(rect.position(), Vector2(50, 40));
    EXPECT_FALSE(pressed);
    // This fixture's TearDown leaves the measurer alone, so the test removes its own.
    GUIStyle::SetTextMeasurer(nullptr);
}

}  // namespace
}  // namespace engine
