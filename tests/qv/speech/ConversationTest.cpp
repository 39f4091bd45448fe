// Conversations on a fixed clock (1/16 s frames; the 0.3 s conversation delay ends with the
// fifth frame): opening, choosing now or after the delay, returning, ending, timing out,
// options that follow carried items, and the calling list resumed after the end or at the
// conversation action with the chosen option.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/MessageArg.h"
#include "engine/gui/GUIEvent.h"
#include "engine/render/Texture2D.h"
#include "qv/actionlists/ActiveList.h"
#include "qv/core/ConstantID.h"
#include "qv/inventory/RuntimeInventory.h"
#include "qv/menus/elements/MenuDialogList.h"
#include "tests/qv/speech/ConversationFixture.h"

namespace QV::speechtest {
namespace {

using Lines = std::vector<std::string>;

// The empty subclass gives these tests a suite name of their own. RunOption takes a slot counted
// from 0, while RunOptionWithID takes the authored ID, so with Option(1), Option(2) slot 1 is the
// option with ID 2, whose list says "R2".
class Conversations : public ConversationFixture {};

// Answers the message "Answer" (a conversation's custom-script option).
class Responder : public engine::Behaviour {
public:
    int answers = 0;
    void Answer() { ++answers; }
    // Makes Answer reachable by its name as a string, which is how the option's
    // customScriptFunction refers to it.
    QV_MESSAGES(Responder, QV_MESSAGE(Responder, Answer))
    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }
};

// Follows one choice through its states: the options are gone at once, the choice stays pending
// for the delay, then the option's list runs and the conversation ends with it.
TEST_F(Conversations, OpeningShowsTheOptionsAndAChoiceRunsItsListAfterTheDelay) {
    StartChat(Option(1) + ", " + Option(2, R"(, "conversationAction": "Stop")"));
    chat->Interact();
    EXPECT_EQ(input->activeConversation.get(), chat);
    Frames(1);
    EXPECT_EQ(KickStarter::stateHandler()->gameState(), GameState::DialogOptions);

    chat->RunOption(1);
    EXPECT_EQ(input->activeConversation.get(), nullptr) << "the options go at once";
    EXPECT_TRUE(input->IsInConversation(true)) << "the choice is pending";
    EXPECT_TRUE(chat->IsActive(false));
    // Four frames are 0.25 s, still short of the 0.3 s delay. The fifth makes 0.3125 s, and the
    // list has to speak in that very frame.
    Frames(4);
    EXPECT_EQ(FrameOf("say R2"), -1);
    Frames(1);
    EXPECT_EQ(FrameOf("say R2"), frame);
    EXPECT_FALSE(input->IsInConversation(true));
    EXPECT_TRUE(chat->IsActive(true)) << "its option's list runs";
    EXPECT_EQ(chat->lastOption, -1);
    // The line shows for four of these frames. The rest leave room for the end, and for any event
    // that should not come.
    Frames(12);
    // The option's list starts inside the choice, so its line is noted before the choice itself.
    // The "Stop" action is what makes "end" follow the line instead of another "open".
    EXPECT_EQ(Noted(), (Lines{"open", "say R2", "choose 2", "said R2", "end"}));
    EXPECT_FALSE(chat->IsActive(true));
    EXPECT_TRUE(chat->options[1].hasBeenChosen);
}

// Covers the choices that skip the delay. No frame passes anywhere in this test, so whatever is
// noted or counted happened inside the call that caused it.
TEST_F(Conversations, CustomScriptsAndByIDChoicesOnAnInactiveObjectRunAtOnce) {
    StartChat(Option(1) + ", " + Option(2));
    // With IDs 1 and 2 in slots 0 and 1, ID 3 and slot 7 both miss, and a miss must leave no event
    // behind.
    chat->RunOptionWithID(3);
    chat->RunOption(7);
    EXPECT_TRUE(Noted().empty()) << "no option has that ID or slot";

    chat->Interact();
    chat->gameObject()->SetActive(false);
    chat->RunOptionWithID(2);
    EXPECT_EQ(Noted(), (Lines{"open", "say R2", "choose 2"}));

    // The object is active again from here, so the immediate answer below comes from the custom
    // script source and not from the inactive object.
    chat->gameObject()->SetActive(true);
    auto* responder = game.host().CreateGameObject("Responder")->AddComponent<Responder>();
    chat->interactionSource = InteractionSource::CustomScript;
    chat->options[0].customScriptObject = responder->gameObject();
    chat->options[0].customScriptFunction = "Answer";
    chat->Interact();
    chat->RunOption(0);
    EXPECT_EQ(responder->answers, 1);
    EXPECT_EQ(input->activeConversation.get(), nullptr);
}

// Option 1 is off, which leaves option 2 as the single one to show. Interact then opens the
// conversation and runs that option in the same call, without the delay, and the conversation is
// no longer the active one afterwards.
TEST_F(Conversations, OneShowableOptionPlaysItselfWithAutoPlay) {
    StartChat(Option(1, R"(, "isOn": false)") + ", " + Option(2), R"(, "autoPlay": true)");
    chat->Interact();
    EXPECT_EQ(Noted(), (Lines{"open", "say R2", "choose 2"}));
    EXPECT_EQ(input->activeConversation.get(), nullptr);
}

// One way for a conversation to go on after a choice: `options` is the JSON array content for
// Chat, and `noted` the full list of events expected, so an extra event fails the case too.
struct ReturnCase {
    const char* name;
    const char* options;
    Lines noted;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ReturnCase. Failures then print the case's name instead of the raw bytes of the struct.
void PrintTo(const ReturnCase& c, std::ostream* os) {
    *os << c.name;
}

class ReturningOptions : public ConversationFixture,
                         public testing::WithParamInterface<ReturnCase> {};

// An option that returns to the conversation opens it again once its list ends, unless no
// option is on any more.
TEST_P(ReturningOptions, ReopenOrEnd) {
    StartChat(GetParam().options);
    chat->Interact();
    chat->RunOption(0);
    // Five frames for the delay and four for the line leave about ten in which a wrong second
    // "open" or "end" would show up.
    Frames(20);
    EXPECT_EQ(Noted(), GetParam().noted);
}

// In the first case option 2 has no list, but being on is enough to reopen Chat after option 1
// turned itself off. In the second nothing is left on, so Chat ends. The third names object 30,
// Chat itself, as the other conversation, and there the new "open" comes before the "end" of the
// old run.
INSTANTIATE_TEST_SUITE_P(
    Conversations, ReturningOptions,
    testing::Values(
        ReturnCase{"ReturnsWhileAnOptionIsOn",
                   R"({"ID": 1, "autoTurnOff": true, "dialogueOption": )"
                   R"({"object": 21, "component": "DialogueOption"}}, {"ID": 2})",
                   {"open", "say R1", "choose 1", "said R1", "open"}},
        ReturnCase{"EndsWhenTheLastOnOptionTurnedItselfOff",
                   R"({"ID": 1, "autoTurnOff": true, "dialogueOption": )"
                   R"({"object": 21, "component": "DialogueOption"}})",
                   {"open", "say R1", "choose 1", "said R1", "end"}},
        ReturnCase{"RunsTheOtherConversation",
                   R"({"ID": 1, "conversationAction": "RunOtherConversation", "newConversation": )"
                   R"({"object": 30, "component": "Conversation"}, "dialogueOption": )"
                   R"({"object": 21, "component": "DialogueOption"}})",
                   {"open", "say R1", "choose 1", "said R1", "open", "end"}}),
    [](const testing::TestParamInfo<ReturnCase>& info) { return std::string(info.param.name); });

// The option has neither a list nor a conversationAction, so it falls back to the default of
// returning to Chat. The missing list is logged, and the conversation still has to end and open
// again instead of hanging on the choice.
TEST_F(Conversations, AnOptionWithoutItsListEndsAndOpensWhatFollows) {
    StartChat(R"({"ID": 4, "label": "Lost"})");
    chat->Interact();
    chat->RunOption(0);
    Frames(5);
    EXPECT_TRUE(game.log().Contains(
        engine::LogType::Info, "No DialogueOption object found on Conversation 'Chat' option 4"));
    EXPECT_EQ(Noted(), (Lines{"open", "end", "open", "choose 4"}));
    EXPECT_EQ(input->activeConversation.get(), chat);
}

// What a timed conversation does when its time is up. `defaultOption` is a slot, not an ID, so 1
// means the option with ID 2.
struct TimedCase {
    const char* name;
    int defaultOption;
    Lines noted;
};

void PrintTo(const TimedCase& c, std::ostream* os) {
    *os << c.name;
}

class TimedConversations : public ConversationFixture,
                           public testing::WithParamInterface<TimedCase> {};

// The timer runs on its own: the default option is chosen (even while off), or an index
// outside the options closes the conversation.
TEST_P(TimedConversations, RunOutAfterTheirTime) {
    // The default option is switched off here to show that running out of time can choose an
    // option the player could not.
    StartChat(Option(1) + ", " + Option(2, R"(, "isOn": false, "conversationAction": "Stop")"),
              R"(, "isTimed": true, "timer": 1.0, "defaultOption": )" +
                  std::to_string(GetParam().defaultOption));
    chat->Interact();
    EXPECT_FLOAT_EQ(chat->GetTimeRemaining(), 1.0f);
    // Eight frames of 1/16 s are half of the one second timer. Seven more make 15/16 s, the last
    // frame before it runs out.
    Frames(8);
    EXPECT_FLOAT_EQ(chat->GetTimeRemaining(), 0.5f);
    Frames(7);
    EXPECT_EQ(Noted(), Lines{"open"}) << "not before its time";
    // The 16th frame completes the second. The default option then needs five frames of delay and
    // four for its line, which fits within these 20.
    Frames(20);
    EXPECT_EQ(Noted(), GetParam().noted);
    chat->timer = 0.0f;
    EXPECT_EQ(chat->GetTimeRemaining(), 0.0f) << "no time to count, and no division by zero";
    chat->timer = -2.0f;
    EXPECT_EQ(chat->GetTimeRemaining(), 0.0f);
}

// Slot 1 exists and gives "choose 2". Slot 5 lies past the two options, so the conversation closes
// with no choice noted.
INSTANTIATE_TEST_SUITE_P(
    Conversations, TimedConversations,
    testing::Values(
        TimedCase{"ChoosesTheDefault", 1, {"open", "say R2", "choose 2", "said R2", "end"}},
        TimedCase{"ClosesWithADefaultOutsideTheOptions", 5, {"open", "end"}}),
    [](const testing::TestParamInfo<TimedCase>& info) { return std::string(info.param.name); });

// GetCount and GetOptionID work on the options that can be shown, not on the full array, so an
// option hidden for want of its item shifts the indices of those after it.
TEST_F(Conversations, AnItemLinkedOptionShowsOnlyWhileTheItemIsCarried) {
    // The item's texture is a real PNG written to the game's resources, so that the option's icon
    // below can be checked against something that loads. File and item are set up before
    // StartChat, whose option refers to item 3.
    const auto png = engine::Texture2D(2, 2).EncodeToPNG();
    game.Write("Resources/Textures/Key.png", std::string(png.begin(), png.end()));
    managerFields["InventoryManager"] =
        R"(, "items": [{"id": 3, "label": "Key", "tex": {"asset": "Textures/Key"}}])";
    StartChat(Option(1) + ", " + Option(2, R"(, "linkToInventory": true, "linkedInventoryID": 3)") +
              ", " + Option(3));
    Frames(1);
    EXPECT_NE(chat->options[1].cursorIcon.texture.get(), nullptr) << "the item's texture";
    // Without the key the shown options are IDs 1 and 3, so index 1 gives 3. Once the key is
    // carried they are 1, 2 and 3: index 1 gives 2, and index 3 is past the end and gives -1.
    EXPECT_EQ(chat->GetCount(), 2);
    EXPECT_EQ(chat->GetOptionID(1), 3);
    EXPECT_FALSE(chat->OptionWithIDIsActive(2));
    KickStarter::runtimeInventory()->Add(3);
    EXPECT_EQ(chat->GetCount(), 3);
    EXPECT_EQ(chat->GetOptionID(1), 2);
    EXPECT_EQ(chat->GetOptionID(3), -1);
    chat->Interact();
    chat->RunOption(1);
    Frames(5);
    // One frame ran before the choice, and the delay ends with the fifth frame after it: 1 + 5 =
    // 6.
    EXPECT_EQ(FrameOf("say R2"), 6);
}

// A locked option refuses changes by ID as well as a general switch-on, unless that switch-on is
// told to include locked ones. Names are looked up with their tokens replaced, while the log shows
// the label as authored.
TEST_F(Conversations, LockedOptionsStayAsTheyAreAndLabelsTranslate) {
    managerFields["VariablesManager"] =
        R"(, "vars": [{"id": 0, "label": "Count", "type": "Integer", "val": 3}])";
    // Option() already writes a label, and the extra fields add a second one with the same key, of
    // which the later takes effect. The doubled backslash leaves a literal backslash and n in the
    // label, which GetOptionNameWithID turns into a line break.
    StartChat(Option(1, R"(, "label": "Hi [var:0]\\nthere", "lineID": 8, "isLocked": true)") +
                  ", " + Option(2),
              "", "", R"(, "lines": [{"lineID": 8, "text": "x", "textType": "DialogueOption"}])");
    chat->TurnOptionOff(1);
    chat->TurnOptionOn(1);
    EXPECT_TRUE(game.log().Contains(
        engine::LogType::Warning,
        "Chat's option 'Hi [var:0]\\nthere' cannot be turned off as it is locked."));
    EXPECT_TRUE(game.log().Contains(
        engine::LogType::Info,
        "Chat's option 'Hi [var:0]\\nthere' cannot be turned on as it is locked."));
    // The arguments are ID, on and locked. Option 1 was authored as locked, so asking for off and
    // unlocked changes nothing.
    chat->SetOptionState(1, false, false);
    EXPECT_TRUE(chat->options[0].isOn);
    chat->SetOptionState(2, false, true);
    chat->SetOptionState(2, true, false);
    EXPECT_FALSE(chat->options[1].isOn) << "locked by the first change";
    chat->TurnAllOptionsOn(false);
    EXPECT_FALSE(chat->options[1].isOn);
    // With true the call reaches locked options too, and it clears their lock besides switching
    // them on.
    chat->TurnAllOptionsOn(true);
    EXPECT_TRUE(chat->options[1].isOn);
    EXPECT_FALSE(chat->options[1].isLocked);

    EXPECT_EQ(chat->GetOptionNameWithID(1), "Hi 3\nthere");
    chat->RenameOption(2, "Bye", -1);
    EXPECT_EQ(chat->GetOptionName(1), "Bye");
    EXPECT_EQ(chat->GetIDArray(), (std::vector<int>{1, 2}));
    EXPECT_EQ(chat->GetTranslationType(0), QV_TextType::DialogueOption);
}

// A list whose conversation action waits stops there and goes on from the action's first
// output once the conversation has ended (the conversation resumes it inside its end event,
// before later listeners hear of the end).
struct ResumeCase {
    // How the calling list goes on after the conversation. `action` is pasted directly behind
    // another field, so it is either empty or starts with a comma.
    const char* name;
    const char* action;  // fields of the conversation action
    Lines noted;
};

void PrintTo(const ResumeCase& c, std::ostream* os) {
    *os << c.name;
}

class ResumedLists : public ConversationFixture, public testing::WithParamInterface<ResumeCase> {};

TEST_P(ResumedLists, AfterTheConversationEnds) {
    // The list holds the conversation at index 0, A1 at 1 and A2 at 2. A1 stops the list, so when
    // A2 is heard it was reached by a skip to 2 and not by running on from A1.
    const std::string talk =
        R"({"name": "Talk", "components": [{"type": "Cutscene", "actions": [)"
        R"({"type": "ActionConversation", "conversation": {"object": 30, "component": "Conversation"})" +
        std::string(GetParam().action) +
        R"(}, {"type": "ActionSpeech", "messageText": "A1", "endings": [{"resultAction": "Stop"}]},)"
        R"( {"type": "ActionSpeech", "messageText": "A2"}]}]})";
    const std::string elsewhere =
        R"({"name": "Elsewhere", "id": 40, "components": [{"type": "Cutscene", "actions": [)"
        R"({"type": "ActionSpeech", "messageText": "E1"}]}]})";
    StartChat(Option(1, R"(, "conversationAction": "Stop")"), "", talk + ", " + elsewhere);
    ListNamed("Talk")->Interact();
    Frames(2);
    EXPECT_FALSE(Running("Talk")) << "the list stops while the options show";
    EXPECT_EQ(KickStarter::stateHandler()->gameState(), GameState::DialogOptions);
    chat->RunOption(0);
    // Enough for the delay (five frames), the option's line (four) and the resumed line (four),
    // with frames to spare for anything unexpected.
    Frames(30);
    EXPECT_EQ(Noted(), GetParam().noted);
}

// The last two cases expect the same events for different reasons: in one the action waits but its
// output says stop, in the other it does not wait, so nothing resumes the list.
INSTANTIATE_TEST_SUITE_P(
    Conversations, ResumedLists,
    testing::Values(
        ResumeCase{"ContinuesWithTheNextAction",
                   R"(, "willWait": true)",
                   {"open", "say R1", "choose 1", "said R1", "say A1", "end", "said A1"}},
        ResumeCase{"SkipsToTheOutputsAction",
                   R"(, "willWait": true, "endings": [{"resultAction": "Skip", "skipAction": 2}])",
                   {"open", "say R1", "choose 1", "said R1", "say A2", "end", "said A2"}},
        ResumeCase{
            "RunsTheOutputsCutscene",
            R"(, "willWait": true, "endings": [{"resultAction": "RunCutscene", "linkedCutscene": )"
            R"({"object": 40, "component": "Cutscene"}}])",
            {"open", "say R1", "choose 1", "said R1", "say E1", "end", "said E1"}},
        ResumeCase{"StaysStoppedWithAStopOutput",
                   R"(, "willWait": true, "endings": [{"resultAction": "Stop"}])",
                   {"open", "say R1", "choose 1", "said R1", "end"}},
        ResumeCase{
            "StaysStoppedWithoutWaiting", "", {"open", "say R1", "choose 1", "said R1", "end"}}),
    [](const testing::TestParamInfo<ResumeCase>& info) { return std::string(info.param.name); });

// With overrideOptions the list stops at the action; the choice runs it again from there and
// the action leaves through the chosen option's output. Its outputs were authored for options
// 2 and 1 (in that order); option 3 came later.
TEST_F(Conversations, TheCallingListTakesTheChosenOptionsOutput) {
    // The outputs pair with the IDs by position: the first belongs to option 2 and skips to index
    // 2 (A2), the second to option 1 and skips to index 1 (A1). A1 goes back to index 0, A2 stops
    // the list, and option 3 has no output.
    const std::string talk =
        R"({"name": "Talk", "components": [{"type": "Cutscene", "actions": [)"
        R"({"type": "ActionConversation", "conversation": {"object": 30, "component": "Conversation"},)"
        R"( "overrideOptions": true, "overrideOptionSocketIDs": [2, 1], "numSockets": 2, "endings": [)"
        R"({"resultAction": "Skip", "skipAction": 2}, {"resultAction": "Skip", "skipAction": 1}]},)"
        R"( {"type": "ActionSpeech", "messageText": "A1", "endings": [{"resultAction": "Skip", "skipAction": 0}]},)"
        R"( {"type": "ActionSpeech", "messageText": "A2", "endings": [{"resultAction": "Stop"}]}]}]})";
    StartChat(Option(1) + ", " + Option(2) + ", " + Option(3), "", talk);
    ListNamed("Talk")->Interact();
    Frames(1);
    EXPECT_FALSE(Running("Talk"));
    EXPECT_TRUE(chat->HasActionListOverride());
    EXPECT_EQ(KickStarter::stateHandler()->gameState(), GameState::DialogOptions);

    // Slot 0 is option 1. Its own list would say "R1", but under the override that line is not
    // heard: the calling list answers instead. "end" is noted within the call, before the delay,
    // whereas a normal choice ends after its list.
    chat->RunOption(0);
    EXPECT_EQ(Noted(), (Lines{"open", "end"})) << "the options end with the choice";
    Frames(5);
    EXPECT_FALSE(chat->HasActionListOverride());
    EXPECT_EQ(chat->lastOption, -1) << "read by the action";
    EXPECT_TRUE(KickStarter::actionListManager()->ignoreNextConversationSkip);
    // A1 needs four of these frames. Its output then reaches the conversation action again, which
    // opens Chat and sets the override anew.
    Frames(10);
    // Option 1 said A1, whose output loops back to the conversation action.
    EXPECT_EQ(Noted(), (Lines{"open", "end", "say A1", "choose 1", "said A1", "open"}));
    EXPECT_TRUE(chat->HasActionListOverride());

    // Skipped right after a choice, the list takes that choice's way and does not reopen.
    noted.clear();
    // Slot 1 is option 2, whose output leads to A2. The expected events hold "say A2" once and no
    // "open", although the list is skipped after the choice has been taken.
    chat->RunOption(1);
    Frames(5);
    ListNamed("Talk")->Skip();
    Frames(5);
    EXPECT_EQ(Noted(), (Lines{"end", "say A2", "choose 2", "said A2"}));
    EXPECT_FALSE(Running("Talk"));
    EXPECT_EQ(input->activeConversation.get(), nullptr);

    // The conversation opens inside Interact, so the choice can follow without a frame between
    // them. "choose 3" as the last event shows that no line was spoken after it.
    ListNamed("Talk")->Interact();
    chat->RunOption(2);
    Frames(10);
    EXPECT_EQ(Noted().back(), "choose 3") << "a new option's output stops the list";
    EXPECT_FALSE(Running("Talk"));
    EXPECT_EQ(input->activeConversation.get(), nullptr);
}

// A digit key picks the option in that slot, counted from the first the dialogue list shows
// when it lists the options in order without their global numbers.
TEST_F(Conversations, DigitKeysPickOptionsAfterTheListsScroll) {
    StartChat(Option(1) + ", " + Option(2) + ", " + Option(3) + ", " + Option(4), "", "", "",
              R"(, "runConversationsWithKeys": true)");
    // The test owns this list and hands Chat a bare pointer, so it has to stay alive while the
    // keys below are pressed.
    auto dialogList = std::make_unique<MenuDialogList>();
    dialogList->offset = 2;
    chat->LinkedDialogList(dialogList.get());
    // The input reads the key from the current GUI event. That event lives on this lambda's stack,
    // so the pointer is cleared again before it goes out of scope.
    const auto press = [this](engine::KeyCode key) {
        engine::GUIEvent e;
        e.type = engine::GUIEventType::KeyDown;
        e.keyCode = key;
        engine::GUIEvent::current(&e);
        input->DetectConversationNumerics();
        engine::GUIEvent::current(nullptr);
    };
    press(engine::KeyCode::Keypad1);
    EXPECT_FALSE(input->IsInConversation(true)) << "no conversation is open";
    chat->Interact();
    // A letter is not a digit, so it must leave the conversation open.
    press(engine::KeyCode::A);
    EXPECT_EQ(input->activeConversation.get(), chat);
    // Key 1 stands for the first shown option: slot 0 plus the offset of 2 is slot 2, the option
    // that says "R3".
    press(engine::KeyCode::Keypad1);
    Frames(5);
    EXPECT_NE(FrameOf("say R3"), -1);

    Frames(10);
    // Global numbers ignore the offset: key 2 is slot 1 and says "R2". Were the offset still
    // added, it would be slot 3 and "R4".
    dialogList->indexPrefixDisplay = IndexPrefixDisplay::GlobalOrder;
    chat->Interact();
    press(engine::KeyCode::Alpha2);
    Frames(5);
    EXPECT_NE(FrameOf("say R2"), -1) << "global numbers count from the first option";
}

// Here the list itself names the conversation, with no conversation action in it, so Chat opens
// after the list's last line is done.
TEST_F(Conversations, ListsOpenTheirConversationOnEndAndSaveItByItsConstantID) {
    // StartChat pastes this into Chat's object while building the scene, so it must be set first.
    chatComponents = R"(, {"type": "ConstantID", "constantID": 77})";
    StartChat(
        Option(1), "",
        R"({"name": "Talk", "components": [{"type": "ConstantID", "constantID": 55},)"
        R"( {"type": "Cutscene", "conversation": {"object": 30, "component": "Conversation"},)"
        R"( "actions": [{"type": "ActionSpeech", "messageText": "T"}]}]})");
    ActionList* list = ListNamed("Talk");
    list->Interact();
    Frames(10);
    EXPECT_EQ(Noted(), (Lines{"say T", "said T", "open"}));
    EXPECT_EQ(input->activeConversation.get(), chat);

    // The record is saved as stopped, with the list's constant ID 55 at the front and Chat's 77 as
    // the conversation to open. The second record starts empty and gets nothing but that text, so
    // finding Chat again proves the ID is enough to resolve it.
    ActiveList record(list, false, 0);
    record.isRunning = false;
    const std::string text = record.GetSaveData();
    EXPECT_EQ(text, "55::0:0:0:77:");
    ActiveList loaded;
    loaded.LoadData(text);
    EXPECT_EQ(loaded.GetConversationOnEnd(), chat);
}

}  // namespace
}  // namespace QV::speechtest
