// Active inputs: the first that fires in an allowed state ends the frame's pass, axes fire
// past their threshold in its direction, and the on/off states travel as "ID:state" text.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "qv/control/ActiveInput.h"
#include "qv/control/PlayerInput.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/settings/SettingsManager.h"
#include "tests/qv/control/ControlFixture.h"

namespace QV {
namespace {

class ActiveInputs : public qvtest::ControlFixture {
protected:
    void StartWith(const std::string& inputs) {
        Start(R"(, "activeInputs": [)" + inputs + "]");
        settings = KickStarter::settingsManager();
        ASSERT_NE(settings, nullptr);
        fires = EventManager::OnActiveInputFire.Subscribe(
            [this](ActiveInput* input) { fired.push_back(input->ID); });
    }
    void TearDown() override { fires.Disconnect(); }

    // The IDs that fired on the next frame, as input reading tests them.
    std::vector<int> Frame() {
        fired.clear();
        game.Step();
        return fired;
    }

    SettingsManager* settings = nullptr;
    std::vector<int> fired;
    engine::EventConnection fires;
};

TEST_F(ActiveInputs, OnlyTheFirstFiringInputInAnAllowedStateRuns) {
    StartWith(R"({"ID": 1, "inputName": "Hint", "gameStateFlags": "Cutscene", "hasUpgraded": true},
                 {"ID": 2, "inputName": "Hint"}, {"ID": 3, "inputName": "Hint"},
                 {"ID": 4, "inputName": "Other", "buttonType": "OnButtonUp"})");
    pad->Tap("Hint");
    // Input 1 fires in a state it does not allow, so the pass goes on to input 2, which ends it.
    EXPECT_EQ(Frame(), std::vector<int>{2});
    EXPECT_TRUE(Frame().empty());  // released: nothing goes down

    pad->Tap("Other");
    EXPECT_TRUE(Frame().empty());
    EXPECT_EQ(Frame(), std::vector<int>{4});  // on the way up

    settings->activeInputs[1].IsEnabled(false);
    pad->Tap("Hint");
    EXPECT_EQ(Frame(), std::vector<int>{3});
}

TEST_F(ActiveInputs, AxesFirePastTheirThresholdInItsDirection) {
    StartWith(R"({"ID": 1, "inputName": "Push", "inputType": "Axis", "axisThreshold": -0.5})");
    const struct {
        float value;
        bool fires;
    } cases[] = {{-0.6f, true}, {-0.4f, false}, {0.9f, false}, {-0.5f, false}};
    for (const auto& c : cases) {
        pad->Axis("Push", c.value);
        EXPECT_EQ(Frame().size(), c.fires ? 1u : 0u) << c.value;
    }
    settings->activeInputs[0].axisThreshold = 0.2f;
    pad->Axis("Push", 0.3f);
    EXPECT_EQ(Frame().size(), 1u);
}

TEST_F(ActiveInputs, InputsAreReadThroughTheInputReadersHooksAndSimulatedInputs) {
    StartWith(R"({"ID": 1, "inputName": "Hint"},
                 {"ID": 2, "inputName": "Other", "buttonType": "OnButtonUp"},
                 {"ID": 3, "inputName": "Push", "inputType": "Axis"})");
    PlayerInput* input = KickStarter::playerInput();
    ASSERT_NE(input, nullptr);
    const struct Case {
        const char* name;
        std::function<void()> feed;
        int fired;
    } cases[] = {
        {"SimulatedButton", [&] { input->SimulateInputButton("Hint"); }, 1},
        {"ButtonDownHook",
         [&] { input->InputGetButtonDownDelegate = qvtest::AnswerFor("Hint", true); }, 1},
        {"ButtonUpHook",
         [&] { input->InputGetButtonUpDelegate = qvtest::AnswerFor("Other", true); }, 2},
        {"AxisHook", [&] { input->InputGetAxisDelegate = qvtest::AnswerFor("Push", 0.8f); }, 3},
        {"SimulatedAxis", [&] { input->SimulateInputAxis("Push", 0.8f); }, 3},
    };
    for (const Case& c : cases) {
        c.feed();
        EXPECT_EQ(Frame(), std::vector<int>{c.fired}) << c.name;
        ClearInputHooks();
        game.Step(2);  // the simulated inputs run out
    }
}

TEST_F(ActiveInputs, SaveTextRoundTripsAndBadPartsAreSkipped) {
    StartWith(
        R"({"ID": 1, "inputName": "Hint"}, {"ID": 2, "inputName": "Hint", "enabledOnStart": false},
                 {"ID": 3, "inputName": "Other"}, {"ID": 4, "inputName": "Other"})");
    auto& inputs = settings->activeInputs;
    inputs[2].isEnabled = false;
    EXPECT_EQ(ActiveInput::CreateSaveData(inputs), "1:1|2:0|3:0|4:1");
    EXPECT_EQ(ActiveInput::CreateSaveData({}), "");

    ActiveInput::LoadSaveData("3:1");
    EXPECT_TRUE(inputs[2].isEnabled);
    EXPECT_TRUE(inputs[0].isEnabled);  // other IDs unchanged
    EXPECT_FALSE(inputs[1].isEnabled);

    ActiveInput::LoadSaveData("3:on|4|1:0|x:1");
    EXPECT_FALSE(inputs[2].isEnabled);  // a state that is no number reads 0
    EXPECT_TRUE(inputs[3].isEnabled);   // a part without ":" names nothing
    EXPECT_FALSE(inputs[0].isEnabled);
}

TEST_F(ActiveInputs, EnablingNeedsAnInputNameAndUpgradeNumbersOldData) {
    StartWith(R"({"ID": 0, "gameState": "DialogOptions"}, {"ID": 0, "inputName": "Hint",
                 "enabledOnStart": false, "gameState": "Paused"})");
    auto& inputs = settings->activeInputs;
    // The game start upgraded them: IDs from 1, on at start, flags from the single state.
    EXPECT_EQ(inputs[0].ID, 1);
    EXPECT_EQ(inputs[1].ID, 2);
    EXPECT_TRUE(inputs[1].enabledOnStart);
    EXPECT_EQ(inputs[0].gameStateFlags, FlagsGameState::DialogOptions);
    EXPECT_TRUE(inputs[1].IsGameStateValid(GameState::Paused));
    EXPECT_FALSE(inputs[1].IsGameStateValid(GameState::Normal));

    inputs[0].IsEnabled(false);
    inputs[0].IsEnabled(true);
    EXPECT_FALSE(inputs[0].IsEnabled());
    EXPECT_TRUE(game.log().Contains(engine::LogType::Warning, "Active input 1 has no input name!"));
    EXPECT_EQ(inputs[0].Label(), "(Untitled)");
    EXPECT_EQ(inputs[1].Label(), "Hint");

    EXPECT_EQ(ActiveInput(std::vector<int>{1, 2, 4}).ID, 3);
    EXPECT_EQ(ActiveInput(std::vector<int>{2, 1}).ID, 2);  // one pass in list order
}

}  // namespace
}  // namespace QV
