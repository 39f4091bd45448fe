// The dialogue kinds inside running lists at 1/16 s a frame: speech in the background, in
// separated lines with pauses, with extra waits and early continues; skipped speech and the
// speech log; waiting for and stopping speech by filter; toggling and renaming options.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "qv/save/Options.h"
#include "qv/variables/RuntimeVariables.h"
#include "tests/qv/speech/ConversationFixture.h"

namespace QV::speechtest {
namespace {

using Lines = std::vector<std::string>;
using Timed = std::vector<std::pair<std::string, int>>;

// A spoken line in JSON, by the narrator unless `fields` (each starting with ", ") say more.
std::string Say(const std::string& text, const std::string& fields = "") {
    // The text goes into the JSON unescaped, so it has to be valid inside a JSON string already.
    return R"({"type": "ActionSpeech", "messageText": ")" + text + "\"" + fields + "}";
}

// Links to characters by object number. The leading comma lets them be appended to the fields of
// any action that has a speaker, the waiting kind included.
const char* const kBob = R"(, "speaker": {"object": 5, "component": "NPC"})";
const char* const kAnn = R"(, "speaker": {"object": 6, "component": "NPC"})";

// Base of all the suites here. A test starts a scene with the list "Talk", lets frames pass and
// compares the noted events, "say X" when a line starts and "said X" when it ends.
class DialogueActions : public ConversationFixture {
protected:
    // Starts with a list "Talk" of these actions (JSON array members) and runs it; the line
    // IDs of started lines are kept in order.
    void RunTalk(const std::string& actions, const std::string& speech = "",
                 const std::string& listFields = "", const std::string& options = "") {
        StartChat(options, "", CutsceneObject("Talk", actions, listFields), speech);
        // Subscribed before the list runs, because the first line starts inside Interact() and its
        // ID would otherwise be missed.
        connections.push_back(EventManager::OnStartSpeech.Subscribe(
            [this](Char*, const std::string&, int lineID) { lineIDs.push_back(lineID); }));
        ListNamed("Talk")->Interact();
    }
    // The noted events, frames counted from the first.
    Timed FromFirst() const {
        // Events noted at frames 3 and 7 become 0 and 4. With nothing noted the loop never reaches
        // front(), so the result is simply empty.
        Timed out;
        for (const auto& [text, at] : noted) out.push_back({text, at - noted.front().second});
        return out;
    }
    std::vector<int> lineIDs;
};

// An empty lineIDs or warning means that it is not checked, so rows without interest in them can
// leave them out.
struct SpeechCase {
    std::string name;
    std::string speech;   // speech-manager fields
    std::string actions;  // the list
    Timed expected;       // events, frames from the first
    std::vector<int> lineIDs = {};
    std::string warning = "";
};

// GoogleTest calls this to show a row in its messages; without it a struct would be printed as raw
// bytes.
void PrintTo(const SpeechCase& c, std::ostream* os) {
    *os << c.name;
}

class SpeechActions : public DialogueActions, public testing::WithParamInterface<SpeechCase> {};

TEST_P(SpeechActions, PlayAndWait) {
    const SpeechCase& c = GetParam();
    RunTalk(c.actions, c.speech);
    // Sixty frames are 3.75 s. The longest row ends at frame 30, so an extra or repeated line
    // would show up as a surplus event.
    Frames(60);
    EXPECT_EQ(FromFirst(), c.expected);
    if (!c.lineIDs.empty()) {
        EXPECT_EQ(lineIDs, c.lineIDs);
    }
    if (!c.warning.empty()) {
        EXPECT_TRUE(game.log().Contains(engine::LogType::Warning, c.warning));
    }
}

// At 1/16 s a frame the pause of 0.5 s takes 8 frames: a part that ends at frame 4 is followed by
// the next at 12.
const std::string kSeparated = R"(, "separateLines": true, "separateLinePause": 0.5)";
// In this raw string the first break reaches JSON as an escaped backslash and an n, the second as
// a real newline. Both count as line breaks, as the row with the whole text shows.
const std::string kThreeParts = R"(One\\nTwo\nSix)";

// The two wait offsets add up: 0.25 + 0.25 s is 8 frames, so a line ending at frame 4 lets the
// next start at 12. In the last row the minimum time of 1 s keeps "Hi you" up for 16 frames, while
// its [continue] mark lets the list go on at frame 1. Where two lines overlap, Bob speaks the
// second, so the speakers differ. Row names become test names and must be unique, with letters,
// digits and underscores only.
INSTANTIATE_TEST_SUITE_P(
    DialogueActions, SpeechActions,
    testing::Values(
        SpeechCase{"AWaitedLineHoldsTheList",
                   "",
                   Say("One") + ", " + Say("End"),
                   {{"say One", 0}, {"said One", 4}, {"say End", 4}, {"said End", 8}}},
        SpeechCase{"ABackgroundLineLetsTheListGoOn",
                   "",
                   Say("One", R"(, "isBackground": true)") + ", " + Say("End", kBob),
                   {{"say One", 0}, {"say End", 0}, {"said One", 4}, {"said End", 5}}},
        // A line started between frames shows for four; one started in a frame's update, after a
        // pause, for three. Line 2 has the first extra ID; line 3 has none.
        SpeechCase{"SeparatedLinesPauseBetweenThem",
                   kSeparated,
                   Say(kThreeParts, R"(, "lineID": 4, "multiLineIDs": [9])") + ", " + Say("End"),
                   {{"say One", 0},
                    {"said One", 4},
                    {"say Two", 12},
                    {"said Two", 15},
                    {"say Six", 23},
                    {"said Six", 26},
                    {"say End", 26},
                    {"said End", 30}},
                   {4, 9, -1, -1}},
        SpeechCase{"SeparatedLinesWithoutAPauseFollowAtOnce",
                   R"(, "separateLines": true, "separateLinePause": 0)",
                   Say(kThreeParts),
                   {{"say One", 0},
                    {"said One", 4},
                    {"say Two", 4},
                    {"said Two", 8},
                    {"say Six", 8},
                    {"said Six", 12}}},
        SpeechCase{"WholeTextWhenLinesAreNotSeparated",
                   "",
                   Say(kThreeParts),
                   {{"say One\nTwo\nSix", 0}, {"said One\nTwo\nSix", 4}}},
        SpeechCase{"ABackgroundLinePlaysOnlyItsFirstPart",
                   kSeparated,
                   Say(kThreeParts, R"(, "isBackground": true)"),
                   {{"say One", 0}, {"said One", 4}},
                   {},
                   "Cannot separate multiple speech lines when 'Play in background?' is checked - "
                   "will only play 'One'"},
        SpeechCase{"BothWaitOffsetsFollowTheLastLine",
                   R"(, "waitTimeOffset": 0.25)",
                   Say("One", R"(, "waitTimeOffset": 0.25)") + ", " + Say("End"),
                   {{"say One", 0}, {"said One", 4}, {"say End", 12}, {"said End", 15}}},
        SpeechCase{"APendingLineEndsTheActionWhileItPlays",
                   R"(, "minimumDisplayTime": 1)",
                   Say("Hi[continue] you") + ", " + Say("End", kBob),
                   {{"say Hi you", 0}, {"say End", 1}, {"said Hi you", 16}, {"said End", 18}}}),
    [](const testing::TestParamInfo<SpeechCase>& info) { return info.param.name; });

// Skipping ends the playing line and starts none; the skipped line is announced in the
// player's language, and the log keeps the authored text with the speaker's object name.
TEST_F(DialogueActions, ASkippedLineEndsSpeechAndLogsTheAuthoredText) {
    RunTalk(Say("Hi", kAnn) + ", " + Say("Hello", std::string(kBob) + R"(, "lineID": 1)") + ", " +
                Say("Bye"),
            R"(, "Languages": [{"name": "Original"}, {"name": "French"}],)"
            R"( "lines": [{"lineID": 1, "text": "Hello", "translationText": ["Bonjour"]}])");
    Frames(1);
    // Language 1 is French. It is switched while "Hi" is playing, so only the lines skipped
    // afterwards can be affected.
    Options::SetLanguage(1);
    // Drops what was recorded while the line started, leaving only what the skip itself causes.
    events.clear();
    ListNamed("Talk")->Skip();
    Frames(1);
    EXPECT_EQ(Noted(), (Lines{"say Hi", "said Hi"}));
    // The playing line is stopped first, then all three lines are announced as skipped. Only
    // "Hello" has a line ID with a translation; the others keep their authored text.
    EXPECT_EQ(events, (Lines{"stop Ann: Hi", "skip Hi", "skip Bonjour", "skip Bye"}));
    const auto& log = KickStarter::runtimeVariables()->speechLines;
    // Entry 0 is "Hi" as it was played and entry 1 is "Hi" again as skipped, so "Hello" and "Bye"
    // are entries 2 and 3.
    ASSERT_EQ(log.size(), 4u) << "the line it played, then each skipped line";
    EXPECT_EQ(log[1].speakerName, "Ann");
    EXPECT_EQ(log[2].fullText, "Hello");
    EXPECT_EQ(log[2].speakerName, "Bob");
    EXPECT_EQ(log[2].lineID, 1);
    EXPECT_EQ(log[3].speakerName, "") << "narration";
}

// The field awaited is the text of the line whose end must release the list; narrationMessage says
// whether the fallback to narration is expected in the log.
struct WaitCase {
    std::string name;
    std::string fields;  // of the wait action
    std::string awaited;
    bool narrationMessage = false;
};

void PrintTo(const WaitCase& c, std::ostream* os) {
    *os << c.name;
}

class SpeechWaits : public DialogueActions, public testing::WithParamInterface<WaitCase> {};

// Bob's line outlasts the narration, which outlasts Ann's line 7; all play in the background.
TEST_P(SpeechWaits, GoOnOnceTheirSpeechHasStopped) {
    const WaitCase& c = GetParam();
    // Uses StartChat() and not RunTalk(), because the three lines have to be playing before the
    // list reaches its wait. The time factor makes texts of different length end in different
    // frames, so the end of one can be told from that of another.
    StartChat(
        "", "",
        CutsceneObject("Talk", R"({"type": "ActionSpeechWait")" + c.fields + "}, " + Say("Done"),
                       R"(, "useParameters": true, "parameters": [{"ID": 0,)"
                       R"( "parameterType": "Integer", "intValue": 7}])"),
        R"(, "screenTimeFactor": 0.1)");
    dialog->StartDialog(bob, "Bob says a lot, and then more");
    dialog->StartDialog(nullptr, "Narration goes on");
    dialog->StartDialog(ann, "Ann's", true, 7);
    ListNamed("Talk")->Interact();
    Frames(60);
    // FrameOf() gives -1 for an event that never came. Without this check two missing events would
    // compare equal below and the test would pass.
    ASSERT_NE(FrameOf("say Done"), -1);
    EXPECT_EQ(FrameOf("say Done"), FrameOf("said " + c.awaited));
    EXPECT_EQ(game.log().Contains(engine::LogType::Info, "No speaker set - checking for narration"),
              c.narrationMessage);
}

// The third row sets line ID 99, but parameter 0 holds 7 and takes precedence, which picks Ann's
// line. Waiting for any speech ends with the last line to stop, which is Bob's.
INSTANTIATE_TEST_SUITE_P(
    DialogueActions, SpeechWaits,
    testing::Values(WaitCase{"ACharacter", kBob, "Bob says a lot, and then more"},
                    WaitCase{"NarrationWithoutASpeaker", "", "Narration goes on", true},
                    WaitCase{
                        "ALineFromAParameter",
                        R"(, "speechWaitMethod": "LineID", "lineID": 99, "lineIDParameterID": 0)",
                        "Ann's"},
                    WaitCase{"AnySpeechAtAll", R"(, "speechWaitMethod": "AnySpeech")",
                             "Bob says a lot, and then more"}),
    [](const testing::TestParamInfo<WaitCase>& info) { return info.param.name; });

struct StopCase {
    std::string name;
    std::string fields;  // of the stop action
    Lines left;          // the lines still playing after it
};

void PrintTo(const StopCase& c, std::ostream* os) {
    *os << c.name;
}

class SpeechStops : public DialogueActions, public testing::WithParamInterface<StopCase> {};

// Bob's line and the narration start in the background. Ann's starts during a cutscene and without
// the background flag, which makes it the one blocking line.
TEST_P(SpeechStops, EndOnlyTheMatchingLines) {
    StartChat("", "",
              CutsceneObject("Talk", R"({"type": "ActionSpeechStop")" + GetParam().fields + "}"));
    dialog->StartDialog(bob, "Bob's", true);
    dialog->StartDialog(nullptr, "Narration", true);
    Cutscene(true);
    dialog->StartDialog(ann, "Ann's");
    ListNamed("Talk")->Interact();
    // Read straight after Interact(), with no frame in between, so a line missing here was stopped
    // by the action and did not run out by itself.
    Lines left;
    for (const auto& line : dialog->speechList) left.push_back(line->FullText());
    EXPECT_EQ(left, GetParam().left);
}

// Menu type and limit must both match for a line to be stopped. The last row asks for blocking
// lines of characters, and only Ann's is both.
INSTANTIATE_TEST_SUITE_P(
    DialogueActions, SpeechStops,
    testing::Values(
        StopCase{"All", "", {}},
        StopCase{"OneCharacter",
                 R"(, "speechMenuType": "SpecificCharactersOnly", "limitToCharacters": "Ann")",
                 {"Bob's", "Narration"}},
        StopCase{"Narration", R"(, "speechMenuType": "NarrationOnly")", {"Bob's", "Ann's"}},
        StopCase{"BackgroundLines", R"(, "speechMenuLimit": "BackgroundOnly")", {"Ann's"}},
        StopCase{"BlockingCharacterLines",
                 R"(, "speechMenuLimit": "BlockingOnly", "speechMenuType": "CharactersOnly")",
                 {"Bob's", "Narration"}}),
    [](const testing::TestParamInfo<StopCase>& info) { return info.param.name; });

// The option kinds find the conversation by Constant ID, else by their link; option number 0
// is the option with ID 1.
struct SpeechAnimCase {
    // The row name; skip below chooses whether the list is skipped or run.
    std::string name;
    std::string engine;
    std::string fields;  // of the line
    bool skip;
    std::string head;  // the states then current on layers 0 and 1
    std::string mouth;
};

void PrintTo(const SpeechAnimCase& c, std::ostream* os) {
    *os << c.name;
}

class SpeechAnimation : public DialogueActions,
                        public testing::WithParamInterface<SpeechAnimCase> {};

// The speaker's animation engine plays the line's head and mouth choices when it starts (and,
// by its own rule, when it is skipped); a line without animation leaves them alone. The sprite
// engine plays them on the action's layers, the state machine on the speaker's.
TEST_P(SpeechAnimation, TheSpeakersEnginePlaysTheHeadAndMouthStates) {
    const SpeechAnimCase& c = GetParam();
    // Cleo's animator sits on a child object and has two layers. The first state of each, "idle"
    // and "shut", is current until something else is played, so those names in a row mean that
    // nothing was.
    const std::string talker =
        R"({"name": "Cleo", "id": 7, "components": [{"type": "NPC", "animationEngine": ")" +
        c.engine +
        R"(", "talkingAnimation": "CustomFace", "headLayer": 0, "mouthLayer": 1,)"
        R"( "spriteChild": {"object": 8}}], "children": [{"name": "CleoBody", "id": 8,)"
        R"( "components": [{"type": "SpriteRenderer"}, {"type": "Animator", "layers": [)"
        R"({"states": [{"name": "idle", "length": 1}, {"name": "nod", "length": 1}]},)"
        R"( {"states": [{"name": "shut", "length": 1}, {"name": "ah", "length": 1}]}]}]}]})";
    // The row's own fields come last, after the head and mouth choices that all rows share.
    const std::string line =
        Say("Hm", R"(, "speaker": {"object": 7, "component": "NPC"},)"
                  R"( "play2DHeadAnim": true, "headClip2D": "nod", "headLayer": 0,)"
                  R"( "play2DMouthAnim": true, "mouthClip2D": "ah", "mouthLayer": 1)" +
                      c.fields);
    StartChat("", "", CutsceneObject("Talk", line) + ", " + talker);
    engine::Animator* animator = Named("Cleo")->GetAnimator();
    ASSERT_NE(animator, nullptr);
    if (c.skip) {
        ListNamed("Talk")->Skip();
    } else {
        ListNamed("Talk")->Interact();
    }
    // Four frames are a quarter of a second and the states last one second, so a state that was
    // started is still current.
    Frames(4);
    // The animator reports states by hash, so the expected name is hashed the same way.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash,
              engine::Animator::StringToHash(c.head));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(1).shortNameHash,
              engine::Animator::StringToHash(c.mouth));
}

// In the fourth row the action names the layers the wrong way round, head 1 and mouth 0. "nod"
// exists only on layer 0 and "ah" only on layer 1, so both can play only because the speaker's own
// layers are used. When skipped, the sprite engine still plays the states and the state machine
// does not.
INSTANTIATE_TEST_SUITE_P(
    DialogueActions, SpeechAnimation,
    testing::Values(SpeechAnimCase{"Sprites", "SpritesNative", "", false, "nod", "ah"},
                    SpeechAnimCase{"SpritesWithoutAnimation", "SpritesNative",
                                   R"(, "noAnimation": true)", false, "idle", "shut"},
                    SpeechAnimCase{"SpritesSkipped", "SpritesNative", "", true, "nod", "ah"},
                    SpeechAnimCase{"StateMachineOnTheSpeakersLayers", "StateMachine",
                                   R"(, "headLayer": 1, "mouthLayer": 0)", false, "nod", "ah"},
                    SpeechAnimCase{"StateMachineSkipped", "StateMachine", "", true, "idle",
                                   "shut"}),
    [](const testing::TestParamInfo<SpeechAnimCase>& info) { return info.param.name; });

TEST_F(DialogueActions, OptionsAreToggledLockedAndRenamed) {
    // Must be set before RunTalk(), which builds the conversation object, so that the actions can
    // find it by Constant ID 77.
    chatComponents = R"(, {"type": "ConstantID", "constantID": 77})";
    const std::string chatLink =
        R"(, "linkedConversation": {"object": 30, "component": "Conversation"})";
    // The order matters: option 0 is first locked off, and the "On" after it must then fail. The
    // second option is reached once by number 1 and once by ID 2. Number 5 names neither option
    // and must leave both unchanged.
    RunTalk(
        R"({"type": "ActionDialogOption", "switchType": "OffForever", "optionNumber": 0)" +
            chatLink +
            R"(}, {"type": "ActionDialogOption", "switchType": "On", "optionNumber": 0)" +
            chatLink +
            R"(}, {"type": "ActionDialogOption", "switchType": "Off", "optionNumber": 1, "constantID": 77},)"
            R"( {"type": "ActionDialogOptionRename", "optionID": 2, "newLabel": "Later", "lineID": 12,)"
            R"( "constantID": 77}, {"type": "ActionDialogOption", "switchType": "On", "optionNumber": 5)" +
            chatLink + "}",
        "", "", Option(1) + ", " + Option(2));
    Frames(1);
    EXPECT_FALSE(chat->options[0].isOn) << "locked off";
    EXPECT_TRUE(chat->options[0].isLocked);
    // Switched off but not locked, unlike the first option, so a later "On" could still bring it
    // back.
    EXPECT_FALSE(chat->options[1].isOn);
    EXPECT_FALSE(chat->options[1].isLocked);
    EXPECT_EQ(chat->options[1].label, "Later");
    EXPECT_EQ(chat->options[1].lineID, 12);
}

TEST_F(DialogueActions, AMissingConversationWarnsAndTheListStops) {
    RunTalk(R"({"type": "ActionConversation"}, )" + Say("After"));
    // No frame has passed yet: the warning comes while Interact() runs the first action.
    EXPECT_TRUE(game.log().Contains(engine::LogType::Warning,
                                    "Cannot start conversation - no Conversation assigned"));
    // Gives a list that wrongly went on the time to speak "After".
    Frames(2);
    EXPECT_TRUE(Noted().empty()) << "no output: the list stops";
    EXPECT_FALSE(Running("Talk"));
}

TEST_F(DialogueActions, AMissingDialogueListAndAMissingSpeakerWarn) {
    RunTalk(R"({"type": "ActionConversation", "conversation": {"object": 30,)"
            R"( "component": "Conversation"}, "setElement": true, "menuName": "Talk",)"
            R"( "containerElementName": "Options", "willWait": true}, )" +
            Say("Who?", R"(, "constantID": 99)"));
    EXPECT_TRUE(game.log().Contains(engine::LogType::Warning,
                                    "Cannot find DialogList element Options inside Menu Talk"));
    // Although the action asks to wait, assigning to a menu element that cannot be found leaves no
    // conversation active.
    EXPECT_EQ(input->activeConversation.get(), nullptr) << "Chat has no options to show";
    // Starts the list at index 1, the spoken line, so that the missing speaker is tested whatever
    // became of the first action.
    ListNamed("Talk")->Interact(1, true);
    EXPECT_TRUE(
        game.log().Contains(engine::LogType::Warning, "Cannot find speaker with Constant ID = 99"));
    // The whole list of events is compared, so the line must have started exactly once and not
    // have ended yet.
    EXPECT_EQ(Noted(), Lines{"say Who?"}) << "narrated instead";
}

}  // namespace
}  // namespace QV::speechtest
