// The immediate-mode GUI's recording and text measuring.

#include "engine/gui/GUI.h"

#include <gtest/gtest.h>

#include "engine/gui/GUIEvent.h"

namespace {

class GUIRecording : public testing::Test {
protected:
    void SetUp() override { engine::GUI::BeginFrame(); }
    void TearDown() override {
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

    engine::GUIEvent repaint;
    engine::GUIEvent::current(&repaint);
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
    EXPECT_EQ(style.CalcSize("<b>bold</b>\nab"), engine::Vector2(45, 49));
    style.richText = false;
    EXPECT_EQ(style.CalcSize("<b>"), engine::Vector2(35, 29));
    style.wordWrap = true;
    EXPECT_EQ(style.CalcHeight("aaa bbb ccc", 65.0f), 3 * 20.0f + 9);
    EXPECT_EQ(style.CalcHeight("aaa bbb ccc", 75.0f), 2 * 20.0f + 9);
    EXPECT_EQ(style.CalcHeight("aaa bbb ccc", 1000.0f), 20.0f + 9);
}

}  // namespace
