// The screen-shape rules and the countdown text.

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/AspectRatioChanger.h"
#include "game/AspectRatioManager.h"
#include "game/EscapeModeTimer.h"
#include "qv/variables/GVar.h"
#include "qv/variables/GlobalVariables.h"
#include "tests/game/GameFixture.h"

namespace Game::gametest {
namespace {

// Checks the countdown formatter against a table, then runs the aspect-ratio and timer components
// in a started game and reads their effects back. The results show up in shared state rather than
// return values: the static screen size, the saved preferences, the camera and the global
// variables. Screen overrides and the once-only flag outlive a single test, so the fixture resets
// both after each one.
TEST(EscapeTimerText, FormatsTheDayPart) {
    // 90061 seconds is one day (86400) plus 3661, and only the 3661 is shown, as 01:01:01. A
    // negative count reads as zero.
    const std::pair<int, const char*> table[] = {{0, "00:00:00"},
                                                 {59, "00:00:59"},
                                                 {3725, "01:02:05"},
                                                 {90061, "01:01:01"},
                                                 {-5, "00:00:00"}};
    for (const auto& [seconds, text] : table)
        EXPECT_EQ(QV::EscapeModeTimer::FormatTime(seconds), text);
}

class Screens : public GameFixture {
protected:
    void TearDown() override {
        // Both are static, so a size or flag left behind would change what the next test's
        // components do at start.
        engine::Screen::ClearOverrides();
        AspectRatioManager::hasAdjusted = false;
    }
};

TEST_F(Screens, WidthFollowsHeightAndRatioAndTheChoiceIsKept) {
    Start("", "",
          R"({"name": "Cam", "id": 50, "components": [{"type": "Camera", "orthographic": true}]},
        {"name": "Shape", "components": [{"type": "AspectRatioChanger",
         "mainCamera": {"object": 50, "component": "Camera"}}]})");
    auto* changer = On<AspectRatioChanger>("Shape");
    ASSERT_NE(changer, nullptr);
    // Width is height times ratio as a whole number: 1920 x 1.6 = 3072, and 1000 x 2.1111112 =
    // 2111.1, which gives 2111.
    const std::tuple<int, float, int> table[] = {
        {1920, 1.6f, 3072}, {1125, 1.7777778f, 2000}, {1000, 2.1111112f, 2111}};
    for (const auto& [height, ratio, width] : table) {
        // The height goes in first because SetAspectRatio works the width out from it and must
        // leave it as it was.
        engine::Screen::height(height);
        changer->SetAspectRatio(ratio);
        EXPECT_EQ(engine::Screen::width(), width) << height << " x " << ratio;
        EXPECT_EQ(engine::Screen::height(), height);
        EXPECT_FLOAT_EQ(engine::Preferences::GetFloat("SelectedAspectRatio"), ratio);
        EXPECT_FLOAT_EQ(On<engine::Camera>("Cam")->aspect(), ratio);
    }
}

TEST_F(Screens, TabletsGetTheLargerViewOncePerLaunch) {
    // The 4:3 size is set before Start so that the manager already sees it when it measures the
    // screen.
    engine::Screen::width(1024);
    engine::Screen::height(768);
    const std::string objects = R"({"name": "Cam", "id": 50, "components": [{"type": "Camera",
        "orthographic": true, "orthographicSize": 5}]},
        {"name": "Fit", "components": [{"type": "AspectRatioManager",
         "mainCamera": {"object": 50, "component": "Camera"}}]})";
    Start("", "", objects);
    auto* camera = On<engine::Camera>("Cam");
    ASSERT_NE(camera, nullptr);
    Frames(1);
    // The size grows from 5 to 6.73625, a factor of 1.34725.
    EXPECT_FLOAT_EQ(camera->orthographicSize, 6.73625f);
    EXPECT_TRUE(AspectRatioManager::hasAdjusted);
    // A later scene's manager in the same launch leaves the camera alone.
    camera->orthographicSize = 5.0f;
    // Calling Start by hand plays the later manager; with hasAdjusted still true, the size must
    // stay at 5 instead of growing again.
    On<AspectRatioManager>("Fit")->Start();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5.0f);
}

// The text follows the count every frame: a change of count, and a text that something else
// overwrote while the count held.
TEST_F(Screens, CountdownTextIsWrittenFromTheTimerEveryFrame) {
    managerFields["VariablesManager"] = R"(, "vars": [
        {"id": 0, "label": "GlobalTimer", "type": "Integer", "val": 3725},
        {"id": 1, "label": "GlobalTimerString", "type": "String"}])";
    Start("", "", R"({"name": "Clock", "components": [{"type": "EscapeModeTimer"}]})");
    Frames(1);
    EXPECT_EQ(QV::GlobalVariables::GetStringValue(1), "01:02:05");
    // The new count only reaches the text once a frame has run.
    QV::GlobalVariables::SetIntegerValue(0, 90061);
    Frames(1);
    EXPECT_EQ(QV::GlobalVariables::GetStringValue(1), "01:01:01");
    QV::GlobalVariables::SetStringValue(1, "loaded text");
    Frames(1);
    EXPECT_EQ(QV::GlobalVariables::GetStringValue(1), "01:01:01");
}

}  // namespace
}  // namespace Game::gametest
