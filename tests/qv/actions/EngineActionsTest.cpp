// The engine kinds: waits of zero, negative and positive length, the build-platform check,
// the system switches and the save lock, and ending the game by quitting.

#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/platform/SystemInfo.h"
#include "qv/actions/engine/ActionEndGame.h"
#include "qv/actions/engine/ActionPlatformCheck.h"
#include "qv/actions/engine/ActionSystemLock.h"
#include "qv/core/StateHandler.h"
#include "qv/menus/PlayerMenus.h"
#include "tests/qv/actions/ActionKindsFixture.h"

namespace QV::actiontest {
namespace {

class EngineActions : public ActionKinds {};

TEST_F(EngineActions, WaitLengths) {
    Start(List("Zero", 10, Kind("ActionPause", R"(, "timeToPause": 0)") + "," + Say("zero")) + "," +
          List("Frame", 11, Kind("ActionPause", R"(, "timeToPause": -1)") + "," + Say("frame")) +
          "," +
          List("Half", 12, Kind("ActionPause", R"(, "timeToPause": 0.5)") + "," + Say("half")));
    Named("Zero")->Interact();
    Named("Frame")->Interact();
    Named("Half")->Interact();
    EXPECT_EQ(Said(), std::vector<std::string>{"zero"}) << "a wait of 0 ends in the frame";
    game.Step(2);
    EXPECT_EQ(Said(), (std::vector<std::string>{"zero", "frame"}));
    game.Step(30);
    EXPECT_EQ(Said(), (std::vector<std::string>{"zero", "frame", "half"}));
}

TEST_F(EngineActions, PlatformCheckAnswersForTheBuild) {
    ASSERT_EQ(engine::SystemInfo::buildTarget(), engine::BuildTarget::Android);
    for (int value = 0; value <= 8; ++value) {
        ActionPlatformCheck check;
        check.platformType = static_cast<PlatformType>(value);
        const bool expected = value == static_cast<int>(PlatformType::TouchScreen) ||
                              value == static_cast<int>(PlatformType::Android);
        EXPECT_EQ(check.CheckCondition(), expected) << value;
    }
}

TEST_F(EngineActions, SystemLockSwitchesOnlyWhatItNames) {
    Start("");
    StateHandler* state = KickStarter::stateHandler();
    ActionSystemLock lock;
    lock.cursorLock = LockType::Disabled;
    lock.cameraLock = LockType::Disabled;
    lock.saveLock = LockType::Disabled;
    lock.Run();
    EXPECT_TRUE(state->cursorIsOff);
    EXPECT_TRUE(state->cameraIsOff);
    EXPECT_FALSE(state->inputIsOff);
    EXPECT_TRUE(KickStarter::playerMenus()->lockSave);

    ActionSystemLock unlock;
    unlock.cameraLock = LockType::Enabled;
    unlock.saveLock = LockType::Enabled;
    unlock.Run();
    EXPECT_TRUE(state->cursorIsOff) << "NoChange";
    EXPECT_FALSE(state->cameraIsOff);
    EXPECT_FALSE(KickStarter::playerMenus()->lockSave);
}

TEST_F(EngineActions, QuittingEndsTheList) {
    Start(List("Quit", 10, Kind("ActionEndGame") + "," + Say("after")));
    Run("Quit");
    EXPECT_TRUE(engine::Application::quitRequested());
    EXPECT_TRUE(Said().empty()) << "End game has no output";
    engine::Application::ClearQuitRequest();
}

}  // namespace
}  // namespace QV::actiontest
