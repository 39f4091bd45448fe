// The timer element: what each kind of bar reads, the first frame after turning on, easing and
// inversion, and a designer timer that is not there.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "qv/menus/elements/MenuTimer.h"
#include "qv/scenes/SceneChanger.h"
#include "qv/variables/Timer.h"
#include "qv/variables/VariablesManager.h"
#include "tests/qv/inventory/InventoryFixture.h"

namespace QV::testing_inventory {
namespace {

// A designer timer (ID 2) counting from 0 to 10 drives most bars here: Set(f) puts it at the
// fraction f.
class TimerBar : public InventoryTest {
protected:
    void SetUp() override {
        InventoryTest::SetUp();
        settings.useAsyncLoading = true;
        persistent->AddComponent<SceneChanger>();
        Timer timer;
        timer.id = 2;
        timer.label = "Clock";
        variables.timers.push_back(timer);
        KickStarter::variablesManager(&variables);
        bar.Declare();
        bar.title = "Bar";
        bar.timerType = QV_TimerType::Timer;
        bar.timerID = 2;
        bar.relativeRect = {0.0f, 0.0f, 200.0f, 20.0f};
    }
    void TearDown() override {
        KickStarter::variablesManager(nullptr);
        InventoryTest::TearDown();
    }
    void Set(float fraction) { variables.timers[0].Value(fraction * 10.0f); }
    // Turns the bar on, then shows one frame.
    float TurnOn() {
        bar.OnMenuTurnOn(nullptr);
        return Frame();
    }
    // The fraction of the bar's width shown after one more frame.
    float Frame() {
        game.Step(1);
        bar.PreDisplay(0, 0, false);
        return bar.timerRect.width / 200.0f;
    }
    int Warnings(const std::string& text) {
        int count = 0;
        for (const engine::LogEntry& e : game.log().entries()) {
            count += e.type == engine::LogType::Warning && e.message.find(text) == 0;
        }
        return count;
    }

    VariablesManager variables;
    MenuTimer bar;
};

TEST_F(TimerBar, AConversationBarWithoutATimedConversationIsEmpty) {
    bar.timerType = QV_TimerType::Conversation;
    EXPECT_FLOAT_EQ(TurnOn(), 0.0f);
    bar.doInvert = true;
    EXPECT_FLOAT_EQ(Frame(), 1.0f);
}

TEST_F(TimerBar, AfterTurningOnABarShowsItsValueAtOnceButALoadingBarStartsEmpty) {
    Set(0.6f);
    bar.smoothingFactor = 1.0f;
    EXPECT_FLOAT_EQ(TurnOn(), 0.6f);
    EXPECT_EQ(bar.timer, &variables.timers[0]);
    bar.timerType = QV_TimerType::LoadingProgress;
    bar.doInvert = true;
    EXPECT_FLOAT_EQ(TurnOn(), 1.0f);
}

TEST_F(TimerBar, TheSlowestEasingTakesFourSecondsAndNoneJumps) {
    bar.smoothingFactor = 1.0f;
    TurnOn();
    Set(1.0f);
    float shown = 0.0f;
    for (int i = 0; i < 210; ++i) shown = Frame();  // 3.5 seconds
    EXPECT_GT(shown, 0.5f);
    EXPECT_LT(shown, 1.0f);
    for (int i = 0; i < 40; ++i) shown = Frame();
    EXPECT_FLOAT_EQ(shown, 1.0f);

    bar.smoothingFactor = 0.0f;
    Set(0.25f);
    EXPECT_FLOAT_EQ(Frame(), 0.25f);
}

TEST_F(TimerBar, InvertedAndEasedTheBarEmptiesSmoothly) {
    bar.smoothingFactor = 0.5f;
    bar.doInvert = true;
    EXPECT_FLOAT_EQ(TurnOn(), 1.0f);
    Set(1.0f);
    float last = Frame();
    EXPECT_LT(last, 1.0f);
    for (int i = 0; i < 10; ++i) {
        const float now = Frame();
        EXPECT_LE(now, last);
        last = now;
    }
    EXPECT_GT(last, 0.0f);
}

TEST_F(TimerBar, ABarWhoseTimerIsMissingWarnsEachFrameAndShowsNothing) {
    bar.timerID = 9;
    EXPECT_FLOAT_EQ(TurnOn(), 0.0f);
    Frame();
    EXPECT_EQ(Warnings("Timer element Bar cannot find Timer with ID 9"), 2);
}

}  // namespace
}  // namespace QV::testing_inventory
