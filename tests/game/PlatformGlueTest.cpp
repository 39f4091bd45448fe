// What the game asks of the platform's services, in order: analytics consent at launch,
// custom events, review requests and their launches, and logged achievements.

#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/LoggingAnalyticsService.h"
#include "engine/platform/LoggingStoreReviewService.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/SystemInfo.h"
#include "game/AnalyticsScript.h"
#include "game/AndroidMobileReviewRequest.h"
#include "game/SteamController.h"
#include "qv/actions/custom/ActionUnlockAchievement.h"
#include "tests/game/GameFixture.h"

namespace Game::gametest {
namespace {

using engine::ServiceCall;

// Checks what the game's scripts ask of the analytics and store review services by comparing the
// recorded calls with an expected list, in order. SetUp puts the default services back and takes
// typed pointers to them, and TearDown resets them again so that a prepared failure cannot reach
// another test. A test prepares the service's answer if it needs one, starts a scene with the
// script, runs frames and then reads the calls and the log.
class Platform : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::PlatformServices::ResetToDefaults();
        analytics =
            dynamic_cast<engine::LoggingAnalyticsService*>(&engine::PlatformServices::analytics());
        review = dynamic_cast<engine::LoggingStoreReviewService*>(
            &engine::PlatformServices::storeReview());
        ASSERT_TRUE(analytics && review);
    }
    void TearDown() override { engine::PlatformServices::ResetToDefaults(); }
    engine::LoggingAnalyticsService* analytics = nullptr;
    engine::LoggingStoreReviewService* review = nullptr;
};

TEST_F(Platform, ConsentAtLaunchThenCustomEvents) {
    // Set before the event is sent, because the value travels with it as osVersion.
    engine::SystemInfo::operatingSystem("TestOS 1.0");
    Start("", "", R"({"name": "Analytics", "components": [{"type": "AnalyticsGiveConsent"},
        {"type": "AnalyticsScript", "nameOfCustomEvent": "CellarOpened"}]})");
    // The consent steps run during these frames. The event is triggered only afterwards, so it has
    // to come last in the list.
    Frames(2);
    On<AnalyticsScript>("Analytics")->triggerCustomEvent();
    // Comparing the whole list checks the order and also that no further call was made.
    EXPECT_EQ(analytics->calls, (std::vector<ServiceCall>{
                                    {"Initialise", {}},
                                    {"StartDataCollection", {}},
                                    {"SetEnabled", {"true"}},
                                    {"CustomEvent", {"CellarOpened", "osVersion=TestOS 1.0"}}}));
    EXPECT_TRUE(game.log().Contains("Consent has been provided. The SDK is now collecting data!"));
    EXPECT_TRUE(game.log().Contains("Custom Event Triggered : CellarOpened"));
}

TEST_F(Platform, RefusedConsentCheckIsLoggedAndCollectionStaysOff) {
    // The answer must be in place before the scene starts, since the script initialises the
    // service at launch.
    analytics->startup = {engine::AnalyticsStartup::Outcome::ConsentCheckFailed, "No consent here"};
    Start("", "", R"({"name": "A", "components": [{"type": "AnalyticsGiveConsent"}]})");
    Frames(2);
    // The sequence stops after the first step: neither StartDataCollection nor SetEnabled is
    // reached.
    EXPECT_EQ(analytics->calls, (std::vector<ServiceCall>{{"Initialise", {}}}));
    EXPECT_TRUE(game.log().Contains("No consent here"));
    EXPECT_FALSE(game.log().Contains("Consent has been provided"));
}

TEST_F(Platform, EachReviewRequestLaunchesItsOwnTicket) {
    Start("", "", R"({"name": "Review", "components": [{"type": "AndroidMobileReviewRequest"}]})");
    Frames(2);
    auto* request = On<AndroidMobileReviewRequest>("Review");
    // Two prompts with no frame between them. Each must keep to its own ticket and not launch the
    // other's.
    request->PromptForReview();
    request->PromptForReview();
    Frames(2);
    // The first pair comes from the script itself when the scene starts, and the two prompts add
    // tickets 2 and 3. Each launch directly follows its own request.
    EXPECT_EQ(review->calls, (std::vector<ServiceCall>{{"RequestReviewFlow", {}},
                                                       {"LaunchReviewFlow", {"1"}},
                                                       {"RequestReviewFlow", {}},
                                                       {"LaunchReviewFlow", {"2"}},
                                                       {"RequestReviewFlow", {}},
                                                       {"LaunchReviewFlow", {"3"}}}));
    // A ticket is used once: after the launch the script holds 0 again.
    EXPECT_EQ(request->_playReviewInfo, 0);

    review->errorCode = "PlayStoreNotFound";
    request->PromptForReview();
    Frames(2);
    EXPECT_TRUE(game.log().Contains("Error requesting review flow: PlayStoreNotFound"));
    // The request failed, so it stays the last call and no launch follows it.
    EXPECT_EQ(review->calls.back().method, "RequestReviewFlow");
}

TEST_F(Platform, AchievementsAreLoggedOnly) {
    // The action runs as a plain local object with no scene started, as logging an achievement
    // needs neither.
    QV::ActionUnlockAchievement action;
    action.AchievementID = "ESCAPED";
    action.Run();
    SteamController::SendAchievement("");
    EXPECT_TRUE(game.log().Contains("Achievement unlocked! ESCAPED"));
    EXPECT_TRUE(game.log().Contains(engine::LogType::Info, "Achievement unlocked! "));
}

}  // namespace
}  // namespace Game::gametest
