/*
 * Checks that QVScreen reports the engine's screen sizes, and that its safe area is the engine's
 * one or the whole screen depending on relyOnSafeArea.
 */
#include <gtest/gtest.h>

#include "engine/math/Rect.h"
#include "engine/render/Screen.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVScreen.h"
#include "qv/settings/SettingsManager.h"
#include "tests/support/TestGame.h"

namespace QV {
namespace {

class ScreenMetrics : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Load());
        engine::Screen::width(800);
        engine::Screen::height(1000);
        // Leaves 40 pixels free at one end and 60 at the other (1000 - 40 - 900), so it cannot be
        // mistaken for the full screen.
        engine::Screen::safeArea(engine::Rect(0, 40, 800, 900));
        KickStarter::settingsManager(&settings);
    }
    void TearDown() override {
        KickStarter::settingsManager(nullptr);
        // The overrides are static and would otherwise reach later tests.
        engine::Screen::ClearOverrides();
    }
    qvtest::TestGame game;
    SettingsManager settings;
};

TEST_F(ScreenMetrics, SizesAndTheSafeAreaWhenReliedOnOrNot) {
    EXPECT_EQ(QVScreen::width(), 800);
    EXPECT_EQ(QVScreen::LongestDimension(), 1000);
    // Width over height: 800 / 1000.
    EXPECT_FLOAT_EQ(QVScreen::AspectRatio(), 0.8f);

    settings.relyOnSafeArea = true;
    EXPECT_EQ(QVScreen::safeArea(), engine::Rect(0, 40, 800, 900));
    settings.relyOnSafeArea = false;
    EXPECT_EQ(QVScreen::safeArea(), engine::Rect(0, 0, 800, 1000));
}

}  // namespace
}  // namespace QV
