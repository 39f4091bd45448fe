/*
 * Fills event handlers, animation caches and options that live in statics, then checks that
 * ResetForNewGame empties them, so that the next game in the same process does not inherit them.
 */
#include <gtest/gtest.h>

#include "engine/core/EventConnection.h"
#include "engine/core/ProcessState.h"
#include "qv/characters/animation/AnimEngine_Legacy.h"
#include "qv/core/EventManager.h"
#include "qv/save/Options.h"

namespace QV {
namespace {

TEST(NewGameState, AResetLeavesNoHandlerCacheOrOptionsOfTheLastGame) {
    int calls = 0;
    // This handler is still held by its connection, and the reset must end that connection from
    // the other side.
    engine::EventConnection kept = EventManager::OnBeginGame.Subscribe([&calls] { ++calls; });
    engine::EventConnection detached =
        EventManager::OnChangeLanguage.Subscribe([&calls](int) { ++calls; });
    detached.Detach();  // stands for a handler whose owner never let go
    AnimEngine_Legacy::lastClipName = "Walk";
    AnimEngine_Legacy::animationStateDict[3] = "Idle";
    Options::optionsData = OptionsData{};

    engine::ProcessState::ResetForNewGame();
    EXPECT_FALSE(EventManager::OnBeginGame.HasHandlers());
    EXPECT_FALSE(EventManager::OnChangeLanguage.HasHandlers());
    EXPECT_FALSE(kept.Connected());
    // Raising the events proves it in practice: a surviving handler would raise the count above 0.
    EventManager::OnBeginGame.Raise();
    EventManager::OnChangeLanguage.Raise(1);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(AnimEngine_Legacy::lastClipName.empty());
    EXPECT_TRUE(AnimEngine_Legacy::animationStateDict.empty());
    EXPECT_FALSE(Options::optionsData.has_value());
}

}  // namespace
}  // namespace QV
