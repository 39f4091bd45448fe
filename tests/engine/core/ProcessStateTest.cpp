/*
 * Changes the random state and the screen, resets for a new game, and expects the random state
 * that seed 0 gives and the screen size read at the start.
 */
#include <gtest/gtest.h>

#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

TEST(ProcessState, ANewGameStartsWithTheFreshProcessRandomStateAndScreen) {
    const int width = Screen::width();
    const int height = Screen::height();
    Random::InitState(0);
    const Random::State fresh = Random::GetState();

    Random::InitState(77);
    (void)Random::Range(0, 10);
    Screen::SetResolution(width + 13, height + 7, false);
    // After the reset the safe area must again cover the whole screen.
    Screen::safeArea(Rect(4, 5, 6, 7));

    ProcessState::ResetForNewGame();
    EXPECT_EQ(Random::GetState(), fresh);
    EXPECT_EQ(Screen::width(), width);
    EXPECT_EQ(Screen::height(), height);
    EXPECT_TRUE(Screen::fullScreen());
    const Rect safe = Screen::safeArea();
    EXPECT_EQ(safe, Rect(0, 0, static_cast<float>(width), static_cast<float>(height)));
}

}  // namespace
}  // namespace engine
