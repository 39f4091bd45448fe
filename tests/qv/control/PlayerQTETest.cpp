// Quick-time events of each kind: wins, losses, the time-out before the input, events without a
// time limit, progress, and the starts that would divide by zero.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "qv/control/PlayerInput.h"
#include "qv/control/PlayerQTE.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "tests/qv/control/ControlFixture.h"

namespace QV {
namespace {

// Starts quick-time events with known limits, feeds them scripted input frame by frame and checks
// the state, progress and win or lose notices that follow. StartWith comes first and makes the
// event component; a start call then arms it, pad calls queue input, and Frames steps the game and
// updates the event. One component serves a whole test, since a new start replaces whatever ran
// before. The expected times are worked out at 60 frames a second.
class QTE : public qvtest::ControlFixture {
protected:
    // The event sits on an object of its own and is updated through Frames, so a test decides
    // exactly how many updates it gets.
    void StartWith(const std::string& settings = "") {
        Start(settings);
        qte = game.host().CreateGameObject("QTE")->AddComponent<PlayerQTE>();
        ends = EventManager::OnQTEWin.Subscribe([this](QTEType) { outcomes += "W"; });
        losses = EventManager::OnQTELose.Subscribe([this](QTEType) { outcomes += "L"; });
    }
    void TearDown() override {
        ends.Disconnect();
        losses.Disconnect();
    }
    // Steps frames, updating the event on each as the frame driver does.
    void Frames(int count) {
        // The step comes before the update because it delivers the queued pad input. With that
        // order a tap followed by Frames(1) is seen in the same frame; the other way round it
        // would be seen one frame late.
        for (int i = 0; i < count; ++i) {
            game.Step();
            qte->UpdateQTE();
        }
    }
    // Taps the button `taps` times, one tap every `gap` frames.
    void TapEvery(const std::string& name, int gap, int taps) {
        // The gap follows the last tap too, so four taps at 60 frames take 240 frames.
        for (int i = 0; i < taps; ++i) {
            pad->Tap(name);
            Frames(gap);
        }
    }

    PlayerQTE* qte = nullptr;
    // One letter for each result notice, in order. An event that is still running, or is replaced
    // by a new start, adds none.
    std::string outcomes;
    // The first connection is the win subscription and the second the lose one. Both handlers
    // capture this fixture, so TearDown disconnects them.
    engine::EventConnection ends, losses;
};

TEST_F(QTE, SinglePressWinsOnItsButtonAndLosesOnAnotherWithWrongKeyFails) {
    StartWith();
    qte->StartSinglePressQTE("Hint", 2.0f);
    EXPECT_EQ(qte->GetState(), QTEState::Running);
    Frames(3);
    pad->Tap("Hint");
    Frames(1);
    EXPECT_EQ(qte->GetState(), QTEState::Win);
    EXPECT_FALSE(qte->QTEIsActive());

    // The final argument makes a wrong key lose. The finished event is started again as it is,
    // without a KillQTE in between.
    qte->StartSinglePressQTE("Hint", 2.0f, nullptr, true);
    pad->Tap("Other");
    Frames(1);
    EXPECT_EQ(qte->GetState(), QTEState::Lose);

    qte->StartSinglePressQTE("Hint", 2.0f);  // without wrong-key-fails another key is ignored
    pad->Tap("Other");
    Frames(2);
    EXPECT_EQ(qte->GetState(), QTEState::Running);
    EXPECT_EQ(outcomes, "WL");
}

TEST_F(QTE, EventsReadTheInputReadersHooksAndSimulatedInputs) {
    StartWith();
    // The scene's own event, which the frame driver updates as the frame reads its input.
    PlayerQTE* scene = engine::GameObject::Find("GameEngine")->AddComponent<PlayerQTE>();
    PlayerInput* input = KickStarter::playerInput();
    ASSERT_NE(input, nullptr);
    // Each case starts an event, then feeds it through a simulated button or through one of the
    // input reader's delegates, never through the pad. The event therefore has to read its input
    // by way of the reader; asking the input system directly would leave every case Running.
    const struct Case {
        const char* name;
        std::function<void()> start;
        std::function<void()> feed;
        QTEState after;
    } cases[] = {
        {"SimulatedPress", [&] { scene->StartSinglePressQTE("Hint", 2.0f); },
         [&] { input->SimulateInputButton("Hint"); }, QTEState::Win},
        {"PressHook", [&] { scene->StartSinglePressQTE("Hint", 2.0f); },
         [&] { input->InputGetButtonDownDelegate = qvtest::AnswerFor("Hint", true); },
         QTEState::Win},
        {"SimulatedWrongKey", [&] { scene->StartSinglePressQTE("Hint", 2.0f, nullptr, true); },
         [&] { input->SimulateInputButton("Other"); }, QTEState::Lose},
        {"HoldHook",
         [&] { scene->StartHoldKeyQTE("Hint", 2.0f, 0.1f, QTEHoldReleaseBehaviour::Reset); },
         [&] { input->InputGetButtonDelegate = qvtest::AnswerFor("Hint", true); }, QTEState::Win},
        {"MashSimulated", [&] { scene->StartButtonMashQTE("Hint", 2.0f, 1, false, 0.0f); },
         [&] { input->SimulateInputButton("Hint"); }, QTEState::Win},
        {"AxisHook", [&] { scene->StartSingleAxisQTE("Push", 2.0f, 0.5f); },
         [&] { input->InputGetAxisDelegate = qvtest::AnswerFor("Push", 0.8f); }, QTEState::Win},
        {"TouchHook", [&] { scene->StartSinglePressQTE(PlayerQTE::touchScreenTap, 2.0f); },
         [&] { input->InputTouchCountDelegate = [] { return 1; }; }, QTEState::Win},
    };
    for (const Case& c : cases) {
        c.start();
        c.feed();
        // The loop ends at the first result. Twenty frames leave room for the longest case, the
        // 0.1 s hold, which takes about six.
        for (int i = 0; i < 20 && scene->GetState() == QTEState::Running; ++i) game.Step();
        EXPECT_EQ(scene->GetState(), c.after) << c.name;
        // A hook goes on answering until it is cleared, so one left in place would also feed the
        // next case.
        ClearInputHooks();
        scene->KillQTE();
        game.Step(2);  // the simulated inputs run out
    }
}

TEST_F(QTE, TheTimeOutIsTestedBeforeTheInput) {
    StartWith();
    qte->StartSinglePressQTE("Hint", 0.05f);  // three frames
    Frames(3);
    pad->Tap("Hint");
    Frames(1);  // past the end: lost although the press would win
    EXPECT_EQ(qte->GetState(), QTEState::Lose);
    // Running out of time leaves the progress full, so progress alone cannot tell a win from a
    // loss; the state does.
    EXPECT_FLOAT_EQ(qte->GetProgress(), 1.0f);
    EXPECT_FLOAT_EQ(qte->GetRemainingTimeFactor(), 1.0f);  // no longer active
}

TEST_F(QTE, ANegativeDurationRunsWithoutATimeLimit) {
    StartWith();
    qte->StartHoldKeyQTE("Hint", -1.0f, 3.0f, QTEHoldReleaseBehaviour::Reset);
    EXPECT_FLOAT_EQ(qte->holdDuration, 3.0f) << "no event length to cut the hold to";
    // This replaces the endless hold, which is still running.
    qte->StartSinglePressQTE("Hint", -1.0f);
    EXPECT_TRUE(qte->isIndefinite);
    Frames(300);  // five seconds
    EXPECT_EQ(qte->GetState(), QTEState::Running);
    EXPECT_FLOAT_EQ(qte->GetRemainingTimeFactor(), 1.0f);
    pad->Tap("Hint");
    Frames(1);
    EXPECT_EQ(qte->GetState(), QTEState::Win);
    // The flag belongs to the latest start, so a positive duration clears it again.
    qte->StartSinglePressQTE("Hint", 2.0f);
    EXPECT_FALSE(qte->isIndefinite);
}

TEST_F(QTE, HoldingWinsAndReleaseBehavioursShapeTheHold) {
    StartWith();
    qte->StartHoldKeyQTE("Hint", 2.0f, 3.0f, QTEHoldReleaseBehaviour::Reset);
    EXPECT_FLOAT_EQ(qte->holdDuration, 2.0f);  // never longer than the event

    struct Case {
        const char* name;
        QTEHoldReleaseBehaviour release;
        QTEState after;
    };
    // Held 0.5 s, released 0.5 s, held 0.6 s, in an event of 3 s needing a 1 s hold.
    const Case cases[] = {
        {"reset starts the hold again", QTEHoldReleaseBehaviour::Reset, QTEState::Running},
        {"preserve keeps the time held", QTEHoldReleaseBehaviour::Preserve, QTEState::Win},
        {"cooldown drains it at the speed it grew", QTEHoldReleaseBehaviour::Cooldown,
         QTEState::Running},
        {"fail loses on release", QTEHoldReleaseBehaviour::Fail, QTEState::Lose},
    };
    // Against the 1 s hold, Reset goes 0.5, 0, 0.6 and is still short; Preserve goes 0.5, 0.5, 1.1
    // and wins; Cooldown drains 0.5 to 0 and climbs to 0.6. Fail has lost by the second press,
    // which then changes nothing. The 97 frames take about 1.6 s, so the 3 s limit plays no part.
    for (const Case& c : cases) {
        qte->StartHoldKeyQTE("Hint", 3.0f, 1.0f, c.release);
        pad->Button("Hint", true);
        Frames(30);
        EXPECT_GT(qte->GetProgress(), 0.4f) << c.name;
        pad->Button("Hint", false);
        Frames(30);
        pad->Button("Hint", true);
        Frames(36);
        // The button is let go so that the next case begins with it up.
        pad->Button("Hint", false);
        Frames(1);
        EXPECT_EQ(qte->GetState(), c.after) << c.name;
    }
}

TEST_F(QTE, ButtonMashCountsPressesAndCooldownTakesThemBack) {
    StartWith();
    qte->StartButtonMashQTE("Hint", 5.0f, 3, false, 0.0f);
    TapEvery("Hint", 4, 2);
    EXPECT_NEAR(qte->GetProgress(), 2.0f / 3.0f, 1e-5f);
    TapEvery("Hint", 4, 1);
    EXPECT_EQ(qte->GetState(), QTEState::Win);

    // A press every second against a half-second cooldown: each is taken back before the next.
    qte->StartButtonMashQTE("Hint", 5.0f, 3, true, 0.5f);
    // Each press is 60 frames from the next and the cooldown lasts 30, so the count goes 1, 0, 1,
    // 0 and never nears 3 although four presses are made. The 240 frames stay below the event's
    // 300, so a time-out cannot end it first.
    TapEvery("Hint", 60, 4);
    EXPECT_EQ(qte->GetState(), QTEState::Running);
    EXPECT_LE(qte->numPresses, 1);
}

TEST_F(QTE, OneFingerMashesUnderTheTouchScreen) {
    StartWith(R"(, "inputMethod": "TouchScreen")");
    qte->StartButtonMashQTE("", 5.0f, 3, false, 0.0f);
    EXPECT_EQ(qte->inputName, PlayerQTE::touchScreenTap);
    // The finger goes down at once and up two frames later, and the four frames run past both.
    // Each round is therefore a fresh touch of the same finger, counted as one press, and three
    // reach the target.
    for (int i = 0; i < 3; ++i) {
        pad->At(0, [](engine::InputSystem& in) { in.TouchDown(0, {10, 10}); });
        pad->At(2, [](engine::InputSystem& in) { in.TouchUp(0, {10, 10}); });
        Frames(4);
    }
    EXPECT_EQ(qte->GetState(), QTEState::Win);

    qte->StartSinglePressQTE("", 2.0f);
    pad->At(0, [](engine::InputSystem& in) { in.TouchDown(0, {10, 10}); });
    pad->At(1, [](engine::InputSystem& in) { in.TouchUp(0, {10, 10}); });
    Frames(2);
    EXPECT_EQ(qte->GetState(), QTEState::Win);
}

TEST_F(QTE, StartsThatCannotMeasureProgressStartNothingAndWarn) {
    StartWith();
    struct Case {
        const char* name;
        void (*start)(PlayerQTE&);
    };
    // Four rows set to zero an amount that progress is measured against: the event's length, the
    // presses, the hold or the rotations. The other two leave out an input name. The lambdas
    // capture nothing, so they fit a plain function pointer.
    const Case cases[] = {
        {"no name", [](PlayerQTE& q) { q.StartSinglePressQTE("", 1.0f); }},
        {"no duration", [](PlayerQTE& q) { q.StartSinglePressQTE("Hint", 0.0f); }},
        {"mash target 0", [](PlayerQTE& q) { q.StartButtonMashQTE("Hint", 1.0f, 0, false, 0.0f); }},
        {"hold of 0",
         [](PlayerQTE& q) {
             q.StartHoldKeyQTE("Hint", 1.0f, 0.0f, QTEHoldReleaseBehaviour::Reset);
         }},
        {"no vertical axis",
         [](PlayerQTE& q) { q.StartThumbstickRotationQTE("StickX", "", 1.0f, 1.0f, true); }},
        {"no rotations",
         [](PlayerQTE& q) { q.StartThumbstickRotationQTE("StickX", "StickY", 1.0f, 0.0f, true); }},
    };
    for (const Case& c : cases) {
        // The log keeps the warnings of earlier cases, so the count is compared with the one just
        // before the start.
        const int before = game.log().Count(engine::LogType::Warning);
        c.start(*qte);
        EXPECT_FALSE(qte->QTEIsActive()) << c.name;
        EXPECT_EQ(qte->GetState(), QTEState::None) << c.name;
        EXPECT_EQ(game.log().Count(engine::LogType::Warning), before + 1) << c.name;
    }
}

TEST_F(QTE, AxisPastItsThresholdWinsAndTheOtherWayLoses) {
    StartWith();
    // The threshold's sign sets the winning direction and its size how far to push: at 0.5, 0.6
    // wins and 0.4 is too little. A push of -0.6 is the wrong way, which loses if wrongKeyFails is
    // set and is otherwise ignored. At -0.5 both directions swap.
    const struct {
        float threshold;
        float value;
        bool wrongKeyFails;
        QTEState after;
    } cases[] = {{0.5f, 0.6f, false, QTEState::Win},   {0.5f, 0.4f, false, QTEState::Running},
                 {0.5f, -0.6f, true, QTEState::Lose},  {0.5f, -0.6f, false, QTEState::Running},
                 {-0.5f, -0.6f, false, QTEState::Win}, {-0.5f, 0.6f, true, QTEState::Lose}};
    for (const auto& c : cases) {
        qte->StartSingleAxisQTE("Push", 2.0f, c.threshold, nullptr, c.wrongKeyFails);
        pad->Axis("Push", c.value);
        Frames(1);
        EXPECT_EQ(qte->GetState(), c.after) << c.threshold << " " << c.value;
        // Centring the axis for a frame keeps this value from reaching the next case's event.
        pad->Axis("Push", 0.0f);
        Frames(1);
    }
}

TEST_F(QTE, AThumbstickTurnedFullCirclesWinsAndAJerkBackLoses) {
    StartWith();
    // The stick at `degrees` clockwise from up, for the next frame.
    auto stick = [this](float degrees) {
        // Sine on X and cosine on Y put 0 degrees at (0, 1), up, and 90 at (1, 0), right, so
        // growing angles turn clockwise.
        const float r = degrees * 3.14159265f / 180.0f;
        pad->Axis("StickX", std::sin(r));
        pad->Axis("StickY", std::cos(r));
        Frames(1);
    };
    qte->StartThumbstickRotationQTE("StickX", "StickY", 10.0f, 1.5f, true);
    // Thirteen positions make twelve moves of 30 degrees, since the first has nothing to be
    // measured from. That is 360 degrees, exactly one rotation.
    for (int a = 0; a <= 360; a += 30) stick(static_cast<float>(a));
    EXPECT_NEAR(qte->currentRotations, 1.0f, 1e-3f);
    EXPECT_NEAR(qte->GetProgress(), 1.0f / 1.5f, 1e-3f);
    // Going on from 390 continues the turn without a jump. The target of 1.5 rotations is 540
    // degrees, reached before the loop ends at 600.
    for (int a = 390; a <= 600; a += 30) stick(static_cast<float>(a));
    EXPECT_EQ(qte->GetState(), QTEState::Win);

    qte->StartThumbstickRotationQTE("StickX", "StickY", 10.0f, 2.0f, true, nullptr, true);
    // Half a turn the right way comes first, well short of the target of 2, so the event is still
    // running when the stick jerks back.
    for (int a = 0; a <= 180; a += 30) stick(static_cast<float>(a));
    stick(120.0f);  // a sixth of a turn back
    EXPECT_EQ(qte->GetState(), QTEState::Lose);

    // Anticlockwise: the target is negative.
    qte->StartThumbstickRotationQTE("StickX", "StickY", 10.0f, 0.75f, false);
    // Falling angles turn the stick anticlockwise. Three quarters of a turn is 270 degrees, the
    // sixth move of 45; the last two find the event already won.
    for (int a = 0; a >= -360; a -= 45) stick(static_cast<float>(a));
    EXPECT_EQ(qte->GetState(), QTEState::Win);
}

}  // namespace
}  // namespace QV
