// How a line reads its text: tokens become gaps, rich-text tags come out of scrolling lines
// and go back around the visible part.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "qv/save/Options.h"
#include "tests/qv/speech/SpeechFixture.h"

namespace QV::speechtest {
namespace {

// One row of the table below: the text and the settings it is read under, then what the finished
// line must hold. Positions count characters rather than bytes. For right-to-left text the portion
// runs from portionAt to the end, so abcd at 2 gives cd, where left-to-right text would give ab.
struct ParseCase {
    const char* name;
    const char* text;
    bool scroll = false;
    bool rtl = false;
    bool bySpeaker = false;
    const char* plain = "";
    // Each gap as "index:what" (seconds, "wait", "e<id>" or "key=value"), then "c<index>" for a
    // continue point.
    const char* gaps = "";
    int portionAt = 0;
    const char* portion = "";
    // What the token-replacement event answers ("" = nobody listens).
    const char* reply = "";
};

// GoogleTest finds this by its name and the argument's type, and uses it to show the parameter in
// its messages; otherwise it would fall back to dumping the bytes of the struct.
void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.name;
}

// Gaps are written in the order in which the line stores them, without sorting, so that the
// expected strings also check that order.
std::string Describe(const Speech& line) {
    std::string out;
    for (const SpeechGap& gap : line.speechGaps) {
        if (!out.empty()) out += ' ';
        out += std::to_string(gap.characterIndex) + ":";
        // The first property that applies names the gap, so an indefinite wait is written as such
        // whatever else is set, and the seconds appear only when nothing else fits.
        if (gap.pauseIsIndefinite) {
            out += "wait";
        } else if (gap.expressionID >= 0) {
            out += "e" + std::to_string(gap.expressionID);
        } else if (!gap.tokenKey.empty()) {
            out += gap.tokenKey + "=" + gap.tokenValue;
        } else {
            char seconds[32];
            // The %g format drops trailing zeros, so two seconds read as 2 and one and a half as
            // 1.5, just as the table writes them.
            std::snprintf(seconds, sizeof seconds, "%g", gap.waitTime);
            out += seconds;
        }
    }
    // A negative index means that the line has no continue point.
    if (line.continueIndex >= 0)
        out += (out.empty() ? "c" : " c") + std::to_string(line.continueIndex);
    return out;
}

class SpeechParse : public SpeechFixture, public testing::WithParamInterface<ParseCase> {};

TEST_P(SpeechParse, ReadsTokensAndTags) {
    const ParseCase& c = GetParam();
    // Both scroll settings get the same value because a case may be spoken by Bob or by the
    // narrator.
    const std::string scroll = c.scroll ? "true" : "false";
    Start(R"(, "scrollSubtitles": )" + scroll + R"(, "scrollNarration": )" + scroll +
          R"(, "Languages": [{"name": "Original"}, {"name": "Hebrew", "isRightToLeft": true}])");
    // The language has to be chosen before the line is built, since the text is read in the
    // constructor. Index 1 is the entry marked as right to left.
    Options::optionsData->language = c.rtl ? 1 : 0;
    engine::ScopedConnection replies;
    // Subscribing only for a non-empty reply lets the same token be tested with and without a
    // listener. The connection must exist before the line is built, and it ends with the test.
    if (*c.reply) {
        replies = EventManager::OnRequestSpeechTokenReplacement.Subscribe(
            [&c](Speech*, const std::string&, const std::string&) { return std::string(c.reply); });
    }
    // The line is built directly, without the hub, so no frames are needed and nothing but the
    // parsing is tested.
    Speech line(c.bySpeaker ? bob : nullptr, c.text, -1, true, false, false);
    EXPECT_EQ(line.FullText(), c.plain);
    EXPECT_EQ(Describe(line), c.gaps);
    std::string portion;
    line.GetTextPortion(c.portionAt, portion);
    EXPECT_EQ(portion, c.portion);
}

// Gap positions refer to the text after replacement. In the case whose reply holds its own token,
// the 10 characters of the reply stand at 3 and reading goes on behind them, so the wait falls at
// 3 + 10 + 5 = 18; reading the reply again would never end. Right-to-left gaps run from the
// highest index down, because the text is revealed from its end. For nested tags, 6 characters of
// "bold both" reach the first letter inside the inner tag, and both tags are closed after it.
const ParseCase kParseCases[] = {
    {"TimedWait", "Hello[wait:2] world", false, false, false, "Hello world", "5:2", 5, "Hello"},
    {"WaitReadsAPointInEveryCulture", "A[wait:1.5]B", false, false, false, "AB", "1:1.5", 1, "A"},
    {"TwoGapsAtOnePlaceKeepTheirOrder", "[wait:1][expression:Happy]x", false, false, true, "x",
     "0:1 0:e0", 1, "x"},
    {"RightToLeftSortsGapsDescending", "ab[wait]cd[wait:1]", false, true, false, "abcd",
     "4:1 2:wait", 2, "cd"},
    {"CustomTokenWithoutListener", "Hi [sfx:boom]there", false, false, false, "Hi there",
     "3:sfx=boom", 3, "Hi "},
    {"CustomTokenReplaced", "Hi [sfx:boom]there", false, false, false, "Hi BOOM there",
     "3:sfx=boom", 8, "Hi BOOM ", "BOOM "},
    {"ReplyHoldingItsOwnTokenIsNotReadAgain", "Hi [sfx:boom]there[wait]", false, false, false,
     "Hi [sfx:boom]there", "3:sfx=boom 18:wait", 3, "Hi ", "[sfx:boom]"},
    {"UnterminatedTokenStaysText", "[wait:2 world", false, false, false, "[wait:2 world", "", 3,
     "[wa"},
    {"UnknownExpressionAddsNoGap", "[expression:Hapy]x", false, false, true, "x", "", 1, "x"},
    {"ExpressionNeedsASpeaker", "[expression:Happy]x", false, false, false, "[expression:Happy]x",
     "", 1, "["},
    {"ContinueAndHold", "A[continue]B[hold]C", false, false, false, "ABC", "c1", 2, "AB"},
    {"SpeakerToken", "I am [speaker].", false, false, true, "I am Bob.", "", 4, "I am"},
    {"NestedTags", "<b>bold <i>both</i></b>", true, false, false, "bold both", "", 6,
     "<b>bold <i>b</i></b>"},
    {"NestedTagsInFull", "<b>bold <i>both</i></b>", true, false, false, "bold both", "", 9,
     "<b>bold <i>both</i></b>"},
    {"SameTagInItself", "<b>a<b>b</b>c</b>", true, false, false, "abc", "", 3, "<b>a<b>b</b></b>c"},
    {"AdjacentTags", "<b>a</b><i>b</i>", true, false, false, "ab", "", 2, "<b>a</b><i>b</i>"},
    {"TagWithParameters", "<color=#ff0000>red</color> x", true, false, false, "red x", "", 2,
     "<color=#ff0000>re</color>"},
    {"UnlistedTagIsText", "<x>hi</x>", true, false, false, "<x>hi</x>", "", 2, "<x"},
    {"TagsAreKeptWithoutScrolling", "<b>hi</b>", false, false, false, "<b>hi</b>", "", 4, "<b>h"},
    {"TagsMoveGapsAndTheContinuePoint", "<b>ab</b>[continue]c[wait]d", true, false, false, "abcd",
     "3:wait c2", 3, "<b>ab</b>c"},
    {"RightToLeftTagOpenedBeforeTheVisiblePart", "<b>a<i>bc</i></b>d", true, true, false, "abcd",
     "", 1, "<b><i>bc</i></b>d"},
    {"RightToLeftNestedTagsOpenOutsideIn", "<b>a<i>bc</i>d</b>", true, true, false, "abcd", "", 2,
     "<b><i>c</i>d</b>"},
    {"CharactersNotBytes", "Café[wait]über", false, false, false, "Caféüber", "4:wait", 5, "Caféü"},
    {"NothingAtIndexZero", "Hello", true, false, false, "Hello", "", 0, ""},
};

// The row's name becomes part of the test's name, so it must be unique and consist of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Cases, SpeechParse, testing::ValuesIn(kParseCases),
                         [](const testing::TestParamInfo<ParseCase>& info) {
                             return std::string(info.param.name);
                         });

// Tags of a portion must nest and leave exactly the revealed characters.
bool WellFormed(const std::string& portion, std::string& characters) {
    // A stack of the open tags: each closing tag must match the newest one, so overlapping pairs
    // such as <b><i></b></i> are rejected. Every '<' is taken for the start of a tag, so this
    // suits only texts without a literal one.
    std::vector<std::string> open;
    characters.clear();
    for (size_t i = 0; i < portion.size();) {
        if (portion[i] != '<') {
            characters += portion[i++];
            continue;
        }
        const size_t close = portion.find('>', i);
        if (close == std::string::npos) return false;
        std::string tag = portion.substr(i + 1, close - i - 1);
        i = close + 1;
        if (tag[0] == '/') {
            if (open.empty() || open.back() != tag.substr(1)) return false;
            open.pop_back();
        } else {
            // A parameter is cut off before the tag is stored, because the closing tag does not
            // repeat it: <color=#f00> is kept as color and is matched by </color>.
            open.push_back(tag.substr(0, tag.find('=')));
        }
    }
    // A tag still open at the end also makes the portion malformed.
    return open.empty();
}

TEST_F(SpeechFixture, EveryPortionIsWellFormedInBothDirections) {
    Start(R"(, "Languages": [{"name": "Original"}, {"name": "Hebrew", "isRightToLeft": true}])");
    // The samples are plain ASCII, so the byte counts of size() and substr() below equal the
    // character positions that GetTextPortion expects.
    const char* const texts[] = {"<b>bold <i>both</i></b> end", "<b>a</b><i>b</i><u>c</u>",
                                 "x<color=#f00>r<size=2>e</size>d</color>y", "<b><i>ab</i>c</b>d"};
    for (int language : {0, 1}) {
        Options::optionsData->language = language;
        for (const char* text : texts) {
            Speech line(bob, text, -1, true, false, false);
            const std::string& plain = line.FullText();
            // Both ends are included. At 0 a left-to-right portion is empty and a right-to-left
            // one is complete; at the full length it is the other way round.
            for (int k = 0; k <= static_cast<int>(plain.size()); ++k) {
                std::string portion;
                std::string characters;
                line.GetTextPortion(k, portion);
                // Left to right, k is the number of characters revealed; right to left, it is the
                // index where the visible part begins. For abcd and k = 1 that gives a and bcd.
                const std::string expected = language == 0 ? plain.substr(0, k) : plain.substr(k);
                EXPECT_TRUE(WellFormed(portion, characters))
                    << text << " at " << k << ": " << portion;
                EXPECT_EQ(characters, expected) << text << " at " << k;
            }
        }
    }
}

TEST_F(SpeechFixture, AnUnknownExpressionIsNamedWithItsSpeaker) {
    Start();
    // Building the line is enough to log the warning; it is never started or stepped. The
    // misspelled label has to be quoted as written, with the speaker's name, so that the faulty
    // line can be found.
    Speech line(bob, "[expression:Hapy]x", -1, true, false, false);
    EXPECT_TRUE(game.log().Contains(engine::LogType::Warning, "'[expression:Hapy]'"));
    EXPECT_TRUE(game.log().Contains(engine::LogType::Warning, "Bob"));
}

}  // namespace
}  // namespace QV::speechtest
