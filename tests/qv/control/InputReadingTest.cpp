// Reading the pointer into clicks: the click windows, holds and releases, simulated inputs,
// touches and the input fields of the save record.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "tests/qv/control/InteractionFixture.h"

namespace QV {
namespace {

using qvtest::InteractionFixture;

// One row of the table. The string and the list must be equally long, because the test reads
// expected at the index of each character.
struct TraceCase {
    const char* name;
    // Per frame: 'P' pressed this frame, 'H' held, '.' up.
    const char* presses;
    std::vector<MouseState> expected;
};

class InputTrace : public InteractionFixture {};

// One frame is 1/60 s: the click window of 0.3 runs out after five frames, the double-click
// window of 1.0 after fifteen.
TEST_F(InputTrace, ClickWindowsHoldsAndReleasesUnderMouseAndKeyboard) {
    using M = MouseState;
    // Presses can be counted off as frames. In "P..P." the second press falls on frame 4, inside
    // the five-frame click window, and is ignored. In "P......P." it falls on frame 8, past that
    // window but within the fifteen of the double-click window. In the last row it falls on frame
    // 19, past both. A hold released on frame 8 gives LetGo, while one released on frame 4 goes
    // back to Normal.
    const TraceCase cases[] = {
        {"short press", "P..", {M::SingleClick, M::Normal, M::Normal}},
        {"press inside the click window is ignored",
         "P..P.",
         {M::SingleClick, M::Normal, M::Normal, M::Normal, M::Normal}},
        {"second press inside the double-click window",
         "P......P.",
         {M::SingleClick, M::Normal, M::Normal, M::Normal, M::Normal, M::Normal, M::Normal,
          M::DoubleClick, M::Normal}},
        {"long press lets go",
         "PHHHHHH..",
         {M::SingleClick, M::HeldDown, M::HeldDown, M::HeldDown, M::HeldDown, M::HeldDown,
          M::HeldDown, M::LetGo, M::Normal}},
        {"short hold releases to Normal, never LetGo",
         "PHH.",
         {M::SingleClick, M::HeldDown, M::HeldDown, M::Normal}},
        {"presses after the double-click window are single",
         "P.................P",
         {M::SingleClick, M::Normal, M::Normal, M::Normal, M::Normal, M::Normal, M::Normal,
          M::Normal, M::Normal, M::Normal, M::Normal, M::Normal, M::Normal, M::Normal, M::Normal,
          M::Normal, M::Normal, M::Normal, M::SingleClick}},
    };
    Start();
    for (const TraceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both timers and the state are cleared so that a row does not inherit an open window or a
        // held button from Start or from the row before.
        input->clickTime = input->doubleClickTime = 0.0f;
        input->mouseState = MouseState::Normal;
        // An empty spot of floor, so no hotspot takes part in the clicks.
        pointer = Pixel(-8, 3);
        const std::string presses = c.presses;
        for (size_t i = 0; i < presses.size(); ++i) {
            // A press sets both hooks for its frame: pressed now and held. An 'H' keeps only the
            // second.
            down = presses[i] == 'P';
            held = presses[i] != '.';
            game.Step();
            EXPECT_EQ(input->mouseState, c.expected[i]) << "frame " << i + 1;
            // Applies on the frame right after a click when the button is already up, as in "P..".
            // A click that turns into a hold is not checked here.
            if (c.expected[i] == MouseState::Normal && i > 0 &&
                c.expected[i - 1] == MouseState::SingleClick) {
                EXPECT_TRUE(input->resetMouseClickThisFrame)
                    << "a short press sets the release flag";
            }
        }
        // Lets go and waits out both windows before the next row.
        held = down = false;
        game.Step(20);
    }
}

TEST_F(InputTrace, TouchUpReadsATapOnItsRelease) {
    Start(
        "",
        R"(, "inputMethod": "TouchScreen", "offsetTouchCursor": true, "touchUpInteractScene": true)");
    int touches = 0;
    engine::TouchPhase phase = engine::TouchPhase::Canceled;
    input->InputTouchCountDelegate = [&] { return touches; };
    input->InputGetTouchPhaseDelegate = [&](int) { return phase; };
    input->InputTouchPositionDelegate = [&](int) { return Pixel(-8, 3); };
    touches = 1;
    phase = engine::TouchPhase::Began;
    int pressedAt = -1;
    int actedAt = -1;
    // The frame on which the click is read is searched for, not assumed, since with these settings
    // it need not be the frame on which the finger lands.
    for (int frame = 0; frame < 8; ++frame) {
        game.Step();
        touches = 0;  // a one-frame tap
        if (input->mouseState == MouseState::SingleClick) {
            pressedAt = frame;
            EXPECT_EQ(input->GetMouseState(true), MouseState::Normal) << "not on the press";
        }
        // The argument true asks for the state as the scene sees it, under touchUpInteractScene.
        // It reads Normal on the press and SingleClick one frame later, when the call with false
        // is already back to Normal.
        if (input->GetMouseState(true) == MouseState::SingleClick) {
            actedAt = frame;
            EXPECT_EQ(input->GetMouseState(false), MouseState::Normal);
        }
    }
    // Both values start at -1. Without this check, a click that was never read would make the
    // comparison below expect frame 0.
    ASSERT_GE(pressedAt, 0);
    EXPECT_EQ(actedAt, pressedAt + 1) << "the tap acts on the frame its click is released";
}

TEST_F(InputTrace, ASecondFingerIsARightClick) {
    Start("", R"(, "inputMethod": "TouchScreen")");
    int touches = 1;
    input->InputTouchCountDelegate = [&] { return touches; };
    // Index 1 is the second finger, which has just landed, while finger 0 rests. One resting
    // finger reads as a hold, and the newcomer turns that into a right click.
    input->InputGetTouchPhaseDelegate = [&](int i) {
        return i == 1 ? engine::TouchPhase::Began : engine::TouchPhase::Stationary;
    };
    input->InputTouchPositionDelegate = [&](int) { return Pixel(-8, 3); };
    game.Step();
    EXPECT_EQ(input->mouseState, MouseState::HeldDown);
    touches = 2;
    game.Step();
    EXPECT_EQ(input->mouseState, MouseState::RightClick);
}

TEST_F(InputTrace, SimulatedButtonsAreConsumedAndAxesStay) {
    Start();
    input->SimulateInputButton("InteractionA");
    game.Step();
    EXPECT_EQ(input->mouseState, MouseState::SingleClick) << "the simulated button clicks";
    EXPECT_TRUE(input->simulatedInputs.empty());

    // A value of 0 is consumed, and the device is asked instead; button-up never sees it.
    input->simulatedInputs.push_back({"Skip", 0.0f, SimulateInputType::Button});
    EXPECT_FALSE(input->InputGetButtonUp("Skip"));
    EXPECT_EQ(input->simulatedInputs.size(), 1u);
    EXPECT_FALSE(input->InputGetButtonDown("Skip"));
    EXPECT_TRUE(input->simulatedInputs.empty());

    input->SimulateInputAxis("Horizontal", 0.5f);
    EXPECT_FLOAT_EQ(input->InputGetAxis("Horizontal"), 0.5f);
    EXPECT_FLOAT_EQ(input->InputGetAxis("Horizontal"), 0.5f) << "an axis is not consumed";
    input->SimulateInputAxis("Vertical", 0.0f);
    EXPECT_FLOAT_EQ(input->InputGetAxis("Vertical"), 0.0f);
    // Neither axis was used up by reading it, so it is the passing of frames that clears them.
    game.Step(2);
    EXPECT_TRUE(input->simulatedInputs.empty()) << "each lasts one frame";
    input->SimulateInputButton("");
    EXPECT_TRUE(input->simulatedInputs.empty()) << "an empty name is ignored";
}

TEST_F(InputTrace, ANewTouchHasAFiniteDelta) {
    Start("", R"(, "inputMethod": "TouchScreen")");
    // The touch goes in through the engine's input system, with no touch hooks set, so the
    // framework's own reading of touches is what is tested.
    engine::InputSystem::Current()->TouchDown(0, {50, 50});
    game.Step();
    ASSERT_EQ(input->InputTouchCount(), 1);
    const engine::Vector2 delta = input->InputTouchDeltaPosition(0);
    EXPECT_TRUE(std::isfinite(delta.x) && std::isfinite(delta.y));
    EXPECT_EQ(delta, engine::Vector2(0.0f));
    // One touch exists, so index 3 is out of range. It gives a zero delta and the phase Canceled
    // instead of reading past the end.
    EXPECT_EQ(input->InputTouchDeltaPosition(3), engine::Vector2(0.0f)) << "a missing touch";
    EXPECT_EQ(input->InputTouchPhase(3), engine::TouchPhase::Canceled);
}

TEST_F(InputTrace, TheSaveRecordKeepsTimeScaleAndCursorLock) {
    Start();
    input->SetTimeScale(0.5f, false);
    // Must leave the 0.5 set just before in place, and that is the value the record then stores.
    input->SetTimeScale(-1.0f, false);
    EXPECT_FLOAT_EQ(input->timeScale, 0.5f) << "a scale of 0 or less is ignored";
    input->toggleCursorOn = true;
    MainData data;
    input->SaveMainData(data);
    EXPECT_FLOAT_EQ(data.timeScale, 0.5f);
    // The lock is saved as 1 for on and 2 for off, which leaves 0 to mean that the record says
    // nothing about it.
    EXPECT_EQ(data.toggleCursorState, 1);
    input->toggleCursorOn = false;
    MainData off;
    input->SaveMainData(off);
    EXPECT_EQ(off.toggleCursorState, 2);

    // Comparisons with NaN are false, so a plain test for "0 or less" would let it through.
    data.timeScale = std::nanf("");
    data.toggleCursorState = 1;
    input->LoadMainData(data);
    EXPECT_FLOAT_EQ(input->timeScale, 0.5f) << "a bad saved scale is ignored";
    EXPECT_EQ(LogCount(engine::LogType::Warning, "time scale"), 1);
    // The lock was off before the load, so this shows that a bad time scale does not stop the rest
    // of the record from being applied.
    EXPECT_TRUE(input->toggleCursorOn);
    data.timeScale = 2.0f;
    data.toggleCursorState = 0;
    input->LoadMainData(data);
    EXPECT_FLOAT_EQ(input->timeScale, 2.0f);
    EXPECT_TRUE(input->toggleCursorOn) << "state 0 leaves the lock alone";
}

}  // namespace
}  // namespace QV
