// The sample's showcase scene: its menu tweens in when turned on (the title card leaves, the
// panel rises and selects its first button) and out when turned off, the buttons wobble when
// focused; a translation imported from comma-separated text becomes a language the keeper
// speaks in; and the platform's calls (analytics start-up and consent, a custom event, two
// review requests with their own tickets, an achievement) reach the logging platform in order.
// The title scene's own platform glue keeps working beside it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/qvplay/Runner.h"
#include "engine/core/Log.h"
#include "engine/platform/PlatformServices.h"
#include "tests/support/TestGame.h"

namespace qvplay {
namespace {

// The index of the first message at or after `from` that starts with `text`; -1 if none.
int FindIn(const engine::LogCapture& log, const std::string& text, int from = 0) {
    const auto& entries = log.entries();
    for (int i = from; i < static_cast<int>(entries.size()); ++i) {
        if (entries[static_cast<size_t>(i)].message.rfind(text, 0) == 0) return i;
    }
    return -1;
}

// Each line appears after the one before it.
void ExpectInOrderIn(const engine::LogCapture& log, const std::vector<std::string>& lines) {
    int at = 0;
    for (const std::string& line : lines) {
        const int found = FindIn(log, line, at);
        ASSERT_GE(found, 0) << "missing, or out of order: " << line;
        at = found + 1;
    }
}

// One run of the showcase, shared by the cases below.
class DemoShowcase : public testing::Test {
protected:
    static void SetUpTestSuite() {
        data_ = new qvtest::TempFolder;
        log_ = new engine::LogCapture;
        // Review tickets count from 1 on a fresh platform.
        engine::PlatformServices::ResetToDefaults();
        engine::Log::SetStderr(false);
        code_ = qvplay::Run({std::string(QV_SOURCE_DIR) + "/samples/demo", "--scene", "Showcase",
                             "--frames", "480", "--data", data_->path().string()});
        engine::Log::SetStderr(true);
    }
    static void TearDownTestSuite() {
        delete log_;
        delete data_;
    }

    static int Find(const std::string& text, int from = 0) { return FindIn(*log_, text, from); }
    static void ExpectInOrder(const std::vector<std::string>& lines) {
        ASSERT_EQ(code_, 0);
        ExpectInOrderIn(*log_, lines);
    }
    // The game time a reporting line carries as "(t=...)".
    static float TimeOf(const std::string& text, int from = 0) {
        const int i = Find(text, from);
        if (i < 0) return -1.0f;
        const std::string& m = log_->entries()[static_cast<size_t>(i)].message;
        const size_t t = m.rfind("(t=");
        return t == std::string::npos ? -1.0f : std::stof(m.substr(t + 3));
    }

    static qvtest::TempFolder* data_;
    static engine::LogCapture* log_;
    static int code_;
};

qvtest::TempFolder* DemoShowcase::data_ = nullptr;
engine::LogCapture* DemoShowcase::log_ = nullptr;
int DemoShowcase::code_ = -1;

TEST_F(DemoShowcase, RunsWithoutWarnings) {
    ASSERT_EQ(code_, 0);
    EXPECT_EQ(log_->Count(engine::LogType::Warning), 0);
    EXPECT_EQ(log_->Count(engine::LogType::Error), 0);
}

TEST_F(DemoShowcase, TheMenuTweensInWhenTurnedOnAndOutWhenTurnedOff) {
    ExpectInOrder({
        "[Menu] 'Showcase' turns on, over its transition",
        "[Tween] 'Card' sets off from alpha 1.00 at (0, 200)",
        "[Tween] 'Card' rests at alpha 0.00 at (0, 420)",
        "[Tween] 'Panel' sets off from alpha 0.00 at (0, -420)",
        "[Tween] 'Panel' rests at alpha 1.00 at (0, 0)",
        "[UI] 'Event' is selected",
        "[Menu] 'Showcase' turns off, over its transition",
        "[Tween] 'Panel' sets off from alpha 1.00 at (0, 0)",
        "[Tween] 'Panel' rests at alpha 0.00 at (0, -420)",
        "[Tween] 'Card' rests at alpha 1.00 at (0, 200)",
        "[UI] nothing is selected",
    });
    // Each half takes its half second of game time (a frame is 1/60 s).
    struct Leg {
        const char* setsOff;
        const char* rests;
    };
    const Leg legs[] = {
        {"[Tween] 'Card' sets off from alpha 1.00", "[Tween] 'Card' rests at alpha 0.00"},
        {"[Tween] 'Panel' sets off from alpha 0.00", "[Tween] 'Panel' rests at alpha 1.00"},
        {"[Tween] 'Panel' sets off from alpha 1.00", "[Tween] 'Panel' rests at alpha 0.00"},
        {"[Tween] 'Card' sets off from alpha 0.00", "[Tween] 'Card' rests at alpha 1.00"},
    };
    for (const Leg& leg : legs) {
        EXPECT_NEAR(TimeOf(leg.rests) - TimeOf(leg.setsOff), 0.5f, 0.02f) << leg.rests;
    }
    // The menu stays up through both legs of its way out, then its canvas goes.
    EXPECT_NEAR(TimeOf("[UI] nothing is selected") -
                    TimeOf("[Menu] 'Showcase' turns off, over its transition"),
                1.0f, 0.02f);
}

TEST_F(DemoShowcase, FocusedButtonsWobbleOnceAndTakeTheSelectedColour) {
    ExpectInOrder({
        "[UI] button 'Event' label takes the resting colour",
        // Selected at the end of the way in.
        "[Tween] button 'Event' wobbles",
        "[UI] button 'Event' label takes the selected colour",
        "[Tween] button 'Event' wobble ends: peak scale 1.08, back to 1.00",
        // The pointer passes over the next button.
        "[Tween] button 'Review' wobbles",
        "[UI] button 'Review' label takes the selected colour",
        "[Tween] button 'Review' wobble ends: peak scale 1.08, back to 1.00",
        "[UI] button 'Review' label takes the resting colour",
        // Pressing it selects it, and the label the pointer left goes back to rest.
        "[UI] button 'Event' label takes the resting colour",
        "[Tween] button 'Review' wobbles",
        "[UI] 'Review' is selected",
        "[UI] 'Close' is selected",
    });
    EXPECT_NEAR(TimeOf("[Tween] button 'Event' wobble ends") - TimeOf("[Tween] button 'Event' wobbles"),
                0.5f, 0.02f);
}

TEST_F(DemoShowcase, AnImportedTranslationBecomesTheLanguageTheKeeperSpeaks) {
    ExpectInOrder({
        "[Speech] Keeper starts \"Welcome to the showcase.\" (line 500)",
        "Created new language Deutsch",
        "[Language] now Deutsch (language 2), imported from 'Showcase'",
        "[Speech] Keeper starts \"Willkommen in der Vitrine.\" (line 500)",
        // A quoted cell keeps its comma, loses its doubled quotes and breaks its line.
        "[Speech] Keeper starts \"Tippe auf einen Knopf, \"irgendeinen\".\nNur zu!\" (line 501)",
    });
}

TEST_F(DemoShowcase, ThePlatformHearsEachCallInOrder) {
    const std::vector<std::vector<std::string>> sequences = {
        {"Analytics.Initialise()", "Analytics.StartDataCollection()", "Analytics.SetEnabled(true)",
         "Consent has been provided. The SDK is now collecting data!",
         "Analytics.CustomEvent(ShowcaseButton, osVersion=",
         "Custom Event Triggered : ShowcaseButton"},
        {"StoreReview.RequestReviewFlow()", "StoreReview.LaunchReviewFlow(1)",
         "Achievement unlocked! OPENED_THE_SHOWCASE", "[UI] 'Review' is selected",
         "StoreReview.RequestReviewFlow()", "StoreReview.LaunchReviewFlow(2)"},
    };
    for (const auto& lines : sequences) ExpectInOrder(lines);
    EXPECT_EQ(Find("Analytics.Initialise()", Find("Analytics.Initialise()") + 1), -1)
        << "the analytics start once";
}

// The title scene keeps its own platform glue: analytics and the review prompt at start, and
// the achievement its conversation earns.
TEST(DemoTitleGlue, TheTitleStillStartsAnalyticsAsksForAReviewAndReportsItsAchievement) {
    qvtest::TempFolder data;
    engine::PlatformServices::ResetToDefaults();
    engine::Log::SetStderr(false);
    engine::LogCapture log;
    const int code = qvplay::Run({std::string(QV_SOURCE_DIR) + "/samples/demo", "--frames", "360",
                                  "--data", data.path().string()});
    engine::Log::SetStderr(true);
    ASSERT_EQ(code, 0);
    ExpectInOrderIn(log, {"Analytics.Initialise()", "Analytics.StartDataCollection()",
                          "Analytics.SetEnabled(true)",
                          "Consent has been provided. The SDK is now collecting data!",
                          "Achievement unlocked! MET_THE_STRANGER"});
    ExpectInOrderIn(log, {"StoreReview.RequestReviewFlow()", "StoreReview.LaunchReviewFlow(1)"});
}

}  // namespace
}  // namespace qvplay
