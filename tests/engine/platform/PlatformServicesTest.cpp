/*
 * Checks the process-wide registry of platform services: what answers by default, and how one
 * service is swapped in and taken out again. Calls go through the PlatformServices accessors; the
 * tests then look at the calls recorded by the concrete logging service and at the captured log.
 * The registry outlives a single test, so the fixture resets it on both sides of each one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/platform/LoggingAchievementService.h"
#include "engine/platform/LoggingAnalyticsService.h"
#include "engine/platform/LoggingStoreReviewService.h"
#include "engine/platform/PlatformServices.h"

namespace engine {
namespace {

struct PlatformServicesTest : testing::Test {
    void SetUp() override {
        Log::SetStderr(false);
        PlatformServices::ResetToDefaults();
    }
    void TearDown() override {
        PlatformServices::ResetToDefaults();
        Log::SetStderr(true);
    }
    LogCapture log;
};

TEST_F(PlatformServicesTest, DefaultsLogAndRecordEachCall) {
    // The accessors return interface references, so a downcast is needed to reach the recorded
    // calls. It gives null when another implementation is installed, and the assertion below then
    // stops the test before a null pointer is used.
    auto* analytics = dynamic_cast<LoggingAnalyticsService*>(&PlatformServices::analytics());
    auto* review = dynamic_cast<LoggingStoreReviewService*>(&PlatformServices::storeReview());
    auto* achievements =
        dynamic_cast<LoggingAchievementService*>(&PlatformServices::achievements());
    ASSERT_TRUE(analytics && review && achievements);

    PlatformServices::analytics().Initialise({});
    PlatformServices::analytics().SetEnabled(false);
    PlatformServices::analytics().CustomEvent("chapter", {{"id", "2"}, {"time", "31.5"}});
    EXPECT_EQ(analytics->calls,
              (std::vector<ServiceCall>{{"Initialise", {}},
                                        {"SetEnabled", {"false"}},
                                        {"CustomEvent", {"chapter", "id=2", "time=31.5"}}}));
    EXPECT_TRUE(log.Contains(LogType::Info, "Analytics.CustomEvent(chapter, id=2, time=31.5)"));

    // A review request whose completion launches the flow, as a game would chain them.
    std::vector<bool> results;
    // The completion has to run before the next request is made: the expected record puts the
    // launch, with ticket 1, between the two requests.
    PlatformServices::storeReview().RequestReviewFlow([&](int ticket, const std::string& error) {
        EXPECT_TRUE(error.empty());
        PlatformServices::storeReview().LaunchReviewFlow(ticket);
    });
    // With an error code set, the completion gets ticket 0 and that code as its error, and nothing
    // is launched.
    review->errorCode = "PlayStoreNotFound";
    PlatformServices::storeReview().RequestReviewFlow([&](int ticket, const std::string& error) {
        EXPECT_EQ(ticket, 0);
        EXPECT_EQ(error, "PlayStoreNotFound");
    });
    EXPECT_EQ(review->calls, (std::vector<ServiceCall>{{"RequestReviewFlow", {}},
                                                       {"LaunchReviewFlow", {"1"}},
                                                       {"RequestReviewFlow", {}}}));

    PlatformServices::achievements().ReportProgress("ACH_CELLAR", 100.0,
                                                    [&](bool ok) { results.push_back(ok); });
    EXPECT_EQ(achievements->calls,
              (std::vector<ServiceCall>{{"ReportProgress", {"ACH_CELLAR", "100"}}}));
    EXPECT_EQ(results, (std::vector<bool>{true}));
    EXPECT_TRUE(log.Contains(LogType::Info, "Achievements.ReportProgress(ACH_CELLAR, 100)"));
}

TEST_F(PlatformServicesTest, InstalledServiceReplacesTheDefaultUntilReset) {
    // Counts two of its four calls in an int owned by the test, so the total can still be read
    // after the service has been replaced.
    struct Counting : IAnalyticsService {
        int* count;
        explicit Counting(int* c) : count(c) {}
        void Initialise(StartupCompletion) override { ++*count; }
        void StartDataCollection() override {}
        void SetEnabled(bool) override {}
        void CustomEvent(const std::string&, Parameters) override { ++*count; }
    };
    int count = 0;
    PlatformServices::analytics(std::make_unique<Counting>(&count));
    PlatformServices::analytics().Initialise({});
    PlatformServices::analytics().CustomEvent("x", {});
    EXPECT_EQ(count, 2);
    EXPECT_TRUE(log.entries().empty());

    // Installing null brings the logging default back, so the next call no longer reaches the
    // counter and the total stays 2.
    PlatformServices::analytics(nullptr);
    PlatformServices::analytics().Initialise({});
    EXPECT_EQ(count, 2);
    EXPECT_NE(dynamic_cast<LoggingAnalyticsService*>(&PlatformServices::analytics()), nullptr);
}

}  // namespace
}  // namespace engine
