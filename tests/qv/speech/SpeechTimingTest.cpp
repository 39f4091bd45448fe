// When a line shows what, pauses, goes on and ends, frame by frame at 1/16 s: waits, continue
// points, voiced lines, the display-forever modes, skip modes and the skip threshold.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/qv/speech/SpeechFixture.h"

namespace QV::speechtest {
namespace {

// Steps single dialogue lines through the speech fixture and compares what they do with the rows
// of a table. One parameterised test takes each TimingCase in turn: it applies the settings, sets
// the cutscene state, starts the line, then advances it, clicking in the listed frames and
// checking the text shown. The frame of the first stop is read from a list the fixture keeps,
// while the loop itself notes when the line first turns pending. Two further tests cover what the
// table's fields cannot express: a cutscene that ends under a running line, and the scroll amount.
struct TimingCase {
    const char* name;
    const char* settings;
    const char* text;
    bool byBob = false;
    bool cutscene = false;
    bool voiced = false;
    std::vector<int> clicks = {};
    int frames = 60;
    // The frame in which the hub removes the line; -1: still there at the end.
    int endFrame = -1;
    // The text shown after given frames.
    std::vector<std::pair<int, const char*>> shows = {};
    // The first frame after which a waiting action may go on; 0: not checked.
    int pendingAt = 0;
};

// googletest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of TimingCase. Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const TimingCase& c, std::ostream* os) {
    *os << c.name;
}

class SpeechTiming : public SpeechFixture, public testing::WithParamInterface<TimingCase> {};

TEST_P(SpeechTiming, ShowsPausesAndEnds) {
    const TimingCase& c = GetParam();
    Start(c.settings);
    // This comes before StartDialog because the line takes its background or foreground state from
    // it when it starts.
    Cutscene(c.cutscene);
    // A null speaker makes the line narration. The expected texts show the difference: Bob's
    // "Hello" grows from "H" in frame 1, while the narrated "Hello[wait:2] world" has all of
    // "Hello" in frame 1.
    Speech* line = dialog->StartDialog(c.byBob ? bob : nullptr, c.text, false, -1, false, false,
                                       c.voiced ? voice : nullptr);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->isBackground, !c.cutscene);
    // -1 means not pending yet, and is also the final value if the line never becomes pending.
    int pendingAt = -1;
    // Counting starts at 1 so that f is the number of frames already run when the checks below are
    // made.
    for (int f = 1; f <= c.frames; ++f) {
        const bool click = std::find(c.clicks.begin(), c.clicks.end(), f) != c.clicks.end();
        Frames(1, click);
        // The hub may have removed the line in this step, so it is looked up again. State is read
        // through the result, which is null once the line has gone.
        Speech* live = Live(line);
        // Keeps the first pending frame only; later frames find pendingAt set and leave it alone.
        if (live && pendingAt < 0 && live->continueState == ContinueState::Pending) pendingAt = f;
        for (const auto& [at, text] : c.shows) {
            if (at != f) continue;
            // This must be a fatal check, since the next line dereferences live. It also fails a
            // row whose line ends before a text it lists.
            ASSERT_NE(live, nullptr) << "gone by frame " << f;
            EXPECT_EQ(live->displayText, text) << "after frame " << f;
        }
    }
    // A line that outlasts the loop leaves stopFrames empty, which maps to the table's -1. That
    // proves only that it lived for c.frames frames, so such a row needs enough of them.
    EXPECT_EQ(stopFrames.empty() ? -1 : stopFrames.front(), c.endFrame);
    // 0 can mark an unchecked row because no frame has that number.
    if (c.pendingAt != 0) {
        EXPECT_EQ(pendingAt, c.pendingAt);
    }
}

// Settings fragments begin with a comma because they continue a JSON object that already has
// members.
const char* const kSkips = R"(, "allowSpeechSkipping": true)";
// Has a timed wait before a click wait, so the skip modes stop at different places: the default
// runs past [wait:1] to "Hello there", while SkipToNextWaitToken stops at "Hello".
const char* const kFourGaps = "Hello[wait:1] there[wait] end";

// Rows are filled by position, so a field added in the middle of TimingCase shifts the values
// after it. Frame numbers follow from 1/16 s steps: a 2 s wait takes frames 1 to 32, the text goes
// on in frame 33, and 0.9 s needs 15 frames, so the line ends in frame 47. Likewise a 0.5 s skip
// threshold covers 8 frames, which is why the click in frame 4 is refused and the one in frame 9
// ends the line.
const TimingCase kTimingCases[] = {
    // 0.9 s of display time (9 characters after the 2 s wait), counted only while not paused.
    {"TimedWaitHoldsTheDisplayTime",
     "",
     "Hello[wait:2] world",
     false,
     false,
     false,
     {},
     60,
     47,
     {{1, "Hello"}, {32, "Hello"}, {33, "Hello world"}}},
    {"ScrollThenTimeThenMinimum",
     "",
     "Hello",
     true,
     false,
     false,
     {},
     30,
     16,
     {{1, "H"}, {2, "Hel"}, {3, "Hell"}, {4, "Hello"}}},
    {"VoicedLineCountsOnceItsAudioEnds", "", "Hello", true, false, true, {}, 40, 31},
    {"SyncedLineEndsSoonAfterItsAudio",
     R"(, "syncSubtitlesToAudio": true)",
     "Hello",
     true,
     false,
     true,
     {},
     40,
     25},
    {"SyncedBackgroundLineEndsEvenWhenKeptForever",
     R"(, "syncSubtitlesToAudio": true, "displayForever": true)",
     "Hello",
     true,
     false,
     true,
     {},
     40,
     25},
    {"DisplayForeverWaitsForAClick",
     R"(, "displayForever": true)",
     "Hi",
     false,
     true,
     false,
     {40},
     60,
     40},
    {"DisplayNarrationForeverKeepsBackgroundNarration",
     R"(, "displayNarrationForever": true)",
     "Hi",
     false,
     false,
     false,
     {},
     60,
     -1},
    {"IndefiniteWaitTakesAClickWithoutSkipping",
     "",
     "A[wait]B",
     false,
     true,
     false,
     {10},
     30,
     16,
     {{1, "A"}, {9, "A"}, {10, "AB"}}},
    // 2 characters less the 1.5 s wait: the display time is the 0.1 s least.
    {"TimedWaitIgnoresClicksWithoutSkipping",
     "",
     "A[wait:1.5]B",
     false,
     true,
     false,
     {5},
     40,
     26,
     {{5, "A"}, {24, "A"}, {25, "AB"}}},
    {"TimedWaitEndsOnAClickWithSkipping",
     kSkips,
     "A[wait:1.5]B",
     false,
     true,
     false,
     {5},
     40,
     16,
     {{5, "AB"}}},
    {"SkipShowsTheTextUpToTheFirstClickWait",
     kSkips,
     kFourGaps,
     true,
     true,
     false,
     {1},
     10,
     -1,
     {{1, "Hello there"}, {10, "Hello there"}}},
    {"SkipJumpsToTheNextWait",
     R"(, "allowSpeechSkipping": true, "ifSkipWhileScrolling": "SkipToNextWaitToken")",
     kFourGaps,
     true,
     true,
     false,
     {1},
     16,
     -1,
     {{1, "Hello"}, {15, "Hello"}, {16, "Hello "}}},
    {"SkipEndsTheLine",
     R"(, "allowSpeechSkipping": true, "ifSkipWhileScrolling": "EndLine")",
     kFourGaps,
     true,
     true,
     false,
     {1},
     10,
     1},
    {"SkipDoesNothing",
     R"(, "allowSpeechSkipping": true, "ifSkipWhileScrolling": "DoNothing")",
     kFourGaps,
     true,
     true,
     false,
     {1},
     2,
     -1,
     {{1, "H"}}},
    {"SkipThresholdRefusesEarlyClicks",
     R"(, "allowSpeechSkipping": true, "ifSkipWhileScrolling": "EndLine", "skipThresholdTime": 0.5)",
     "Hello there",
     true,
     true,
     false,
     {4, 9},
     20,
     9},
    {"BackgroundLinesNeedGameplaySkipping",
     R"(, "allowSpeechSkipping": true, "ifSkipWhileScrolling": "EndLine")",
     "Hello there",
     true,
     false,
     false,
     {2},
     4,
     -1},
    {"GameplaySkippingSkipsBackgroundLines",
     R"(, "allowSpeechSkipping": true, "allowGameplaySpeechSkipping": true, "ifSkipWhileScrolling": "EndLine")",
     "Hello there",
     true,
     false,
     false,
     {2},
     4,
     2},
    {"ContinueWhenTheScrollPassesIt",
     "",
     "Hello[continue] world",
     true,
     false,
     false,
     {},
     10,
     -1,
     {},
     4},
    {"ContinueByTimeWithoutScrolling",
     "",
     "Hello[continue] world",
     false,
     false,
     false,
     {},
     10,
     -1,
     {},
     8},
    {"HoldNeverEndsAndIgnoresSkips",
     R"(, "allowSpeechSkipping": true, "ifSkipWhileScrolling": "EndLine")",
     "Hi[hold]",
     true,
     true,
     false,
     {10},
     60,
     -1,
     {{60, "Hi"}},
     2},
};

INSTANTIATE_TEST_SUITE_P(Cases, SpeechTiming, testing::ValuesIn(kTimingCases),
                         [](const testing::TestParamInfo<TimingCase>& info) {
                             // The row name becomes part of the test name, so it must be unique
                             // and hold only letters, digits and underscores.
                             return std::string(info.param.name);
                         });

// Outside a cutscene a foreground line kept by input cannot be skipped: it says why and stays.
TEST_F(SpeechFixture, AKeptLineOutsideACutsceneRefusesTheSkip) {
    Start(R"(, "displayForever": true)");
    Cutscene(true);
    Speech* line = dialog->StartDialog(nullptr, "Hi");
    // The line was started inside the cutscene and stays a foreground line when the cutscene ends,
    // which gives the mix this test needs.
    Cutscene(false);
    // Clicks in three frames running, so the line has to withstand repeated skips.
    Frames(3, true);
    EXPECT_NE(Live(line), nullptr);
    EXPECT_TRUE(game.log().Contains(engine::LogType::Warning,
                                    "Cannot skip the line Hi because it is not background speech"));
}

TEST_F(SpeechFixture, AnEmptyScrollingLineIsShownAtOnce) {
    Start();
    Speech* line = dialog->StartDialog(bob, "[wait:0]");
    Frames(1);
    ASSERT_NE(Live(line), nullptr);
    // The token leaves no characters to scroll through, so the scroll has to count as complete
    // after one frame, with the line still alive.
    EXPECT_EQ(line->scrollAmount, 1.0f);
    EXPECT_EQ(line->displayText, "");
}

}  // namespace
}  // namespace QV::speechtest
