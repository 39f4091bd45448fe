// The input kinds on a started framework with named inputs: switching active inputs, checks
// made one frame after they start, axis conditions, and quick-time events run by a list
// (won, lost, skipped, and those that cannot start).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "qv/actionlists/ActionList.h"
#include "qv/actions/input/ActionInputActive.h"
#include "qv/actions/input/ActionInputCheck.h"
#include "qv/actions/input/ActionQTE.h"
#include "qv/control/PlayerInput.h"
#include "qv/control/PlayerQTE.h"
#include "qv/core/KickStarter.h"
#include "qv/settings/SettingsManager.h"
#include "tests/qv/actions/ActionKindsFixture.h"
#include "tests/qv/control/ControlFixture.h"

namespace QV::actiontest {
namespace {

// The input actions are tested in two ways: alone, by calling Run or CheckCondition on a local
// object, and inside JSON lists that log "yes" or "no" for the branch they take. StartWith comes
// first in every test, because it starts the framework and adds the quick-time component. Run then
// starts a list by its object's name and steps frames, and Said collects the answers. Said reads
// the whole log, so the tests clear it between runs.
class InputActions : public qvtest::ControlFixture {
protected:
    // The test action types are registered before StartWith loads any list that could use them.
    void SetUp() override {
        ControlFixture::SetUp();
        testing_actionlists::RegisterTestTypes();
    }
    // Settings members, and lists (scene objects) to run; the scene gets its event reader.
    void StartWith(const std::string& settings = "", const std::string& lists = "") {
        Start(settings, lists);
        // Added once the framework is up, because the kick starter's object exists only then. The
        // assertion makes sure that the actions, which go through KickStarter, reach the same
        // component that the tests inspect.
        qte = KickStarter::kickStarter()->gameObject()->AddComponent<PlayerQTE>();
        ASSERT_EQ(KickStarter::playerQTE(), qte);
        game.log().Clear();
    }
    // With 0 frames the list is started but time stands still, so a test can change the input
    // before the next frame. A name that matches no list starts nothing.
    void Run(const std::string& name, int frames) {
        for (ActionList* list : engine::FindAll<ActionList>(false)) {
            if (list->gameObject()->name == name) list->Interact();
        }
        game.Step(frames);
    }
    // Gives the logged comments in order, without their "> " mark and cut at the first line break.
    // For "> yes" followed by a break at position 5, three characters are taken from position 2:
    // "yes". Without a break the length is huge and substr stops at the end of the message.
    std::vector<std::string> Said() {
        std::vector<std::string> marks;
        for (const engine::LogEntry& entry : game.log().entries()) {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test.
            if (entry.message.rfind("> ", 0) != 0) continue;
            marks.push_back(entry.message.substr(2, entry.message.find('\n') - 2));
        }
        return marks;
    }

    // A list that runs the check or event, then says "yes" or "no".
    static std::string Branching(const std::string& name, int id, const std::string& kind) {
        // The actions get the indexes 0 for the check, 1 for "yes" and 2 for "no". The "yes"
        // comment ends in a stop; otherwise the list would run on into "no" and log both.
        return List(
            name, id,
            kind + ", " + Say("yes", R"(, "endings": [)" + Stop() + "]") + ", " + Say("no"));
    }
    // Output 0 of the event skips to action 1 ("yes") and output 1 to action 2 ("no"). These
    // targets depend on the order built in Branching, so the two have to change together.
    static std::string QTEList(const std::string& fields) {
        return Branching(
            "Event", 60,
            Kind("ActionQTE", fields + R"(, "endings": [)" + SkipTo(1) + ", " + SkipTo(2) + "]"));
    }

    // Set by StartWith and owned by the kick starter's object; null before that.
    PlayerQTE* qte = nullptr;
};

// IDs and list positions differ on purpose: ID 4 sits at position 1 and ID 1 at position 0, so a
// lookup by position would change the wrong input or none.
TEST_F(InputActions, ActiveInputsAreFoundByID) {
    StartWith(R"(, "activeInputs": [{"ID": 1, "inputName": "Hint"},
                                    {"ID": 4, "inputName": "Push", "enabledOnStart": false}])");
    SettingsManager* settings = KickStarter::settingsManager();
    ActionInputActive action;
    // newState is left at its default, which switches the input on; this one starts disabled.
    action.activeInputID = 4;
    action.Run();
    EXPECT_TRUE(settings->activeInputs[1].IsEnabled());
    action.activeInputID = 1;
    action.newState = false;
    action.Run();
    EXPECT_FALSE(settings->activeInputs[0].IsEnabled());
    action.activeInputID = 9;
    action.Run();
    EXPECT_TRUE(
        game.log().Contains(engine::LogType::Warning, "Couldn't find the Active Input with ID=9"));
    // An empty list has a warning of its own, which comes instead of the one for the missing ID 9.
    settings->activeInputs.clear();
    action.Run();
    EXPECT_TRUE(
        game.log().Contains(engine::LogType::Warning,
                            "No Active Inputs found! Is the Settings Manager assigned properly?"));
}

TEST_F(InputActions, AButtonIsCheckedOneFrameAfterTheActionStarts) {
    StartWith("", Branching("Held", 61,
                            Kind("ActionInputCheck", R"(, "inputName": "Hint", "endings": [)" +
                                                         SkipTo(1) + ", " + SkipTo(2) + "]")));
    // Pressed in the frame after the one the list starts in.
    Run("Held", 0);
    // The list has started but no frame has passed, so a check made at the start would still find
    // the button up. "yes" therefore proves that the check waits.
    pad->Button("Hint", true);
    game.Step(3);
    EXPECT_EQ(Said(), std::vector<std::string>{"yes"});

    game.log().Clear();
    pad->Button("Hint", false);
    // A frame passes with the button up before the second run, so that the earlier press cannot
    // count for it.
    game.Step(1);
    Run("Held", 3);
    EXPECT_EQ(Said(), std::vector<std::string>{"no"});
}

TEST_F(InputActions, AxisConditions) {
    StartWith();
    PlayerInput* input = KickStarter::playerInput();
    float axis = 0.0f;
    // Reads the local axis value by reference, so each row sets the stick by plain assignment.
    // Other axis names read 0.
    input->InputGetAxisDelegate = [&](const std::string& name) {
        return name == "StickX" ? axis : 0.0f;
    };
    struct Case {
        float value;
        IntCondition condition;
        float against;
        bool expected;
    };
    // Equality has a tolerance: a difference of about 0.0000001 counts as equal and 0.0001 does
    // not, and NotEqualTo uses the same tolerance. LessThan is strict, so 0.5 is not less than
    // 0.5.
    const std::vector<Case> cases = {
        {0.5000001f, IntCondition::EqualTo, 0.5f, true},
        {0.5001f, IntCondition::EqualTo, 0.5f, false},
        {0.5000001f, IntCondition::NotEqualTo, 0.5f, false},
        {0.2f, IntCondition::LessThan, 0.5f, true},
        {0.5f, IntCondition::LessThan, 0.5f, false},
        {0.7f, IntCondition::MoreThan, 0.5f, true},
    };
    for (const Case& c : cases) {
        axis = c.value;
        ActionInputCheck check;
        check.checkType = InputCheckType::Axis;
        check.inputName = "StickX";
        check.axisCondition = c.condition;
        check.axisValue = c.against;
        EXPECT_EQ(check.CheckCondition(), c.expected) << c.value << " " << c.against;
    }
    ActionInputCheck unnamed;
    unnamed.checkType = InputCheckType::Axis;
    axis = 0.0f;
    EXPECT_FALSE(unnamed.CheckCondition()) << "an empty name is never met";
}

TEST_F(InputActions, AQuickTimeEventIsWonOrLost) {
    StartWith("", QTEList(R"(, "inputName": "Hint", "duration": 1.0, "wrongKeyFails": true)"));
    // After two frames the event is under way and the list waits at it, so neither comment has
    // been logged.
    Run("Event", 2);
    EXPECT_EQ(qte->GetState(), QTEState::Running);
    EXPECT_TRUE(Said().empty());
    pad->Tap("Hint");
    game.Step(3);
    EXPECT_EQ(Said(), std::vector<std::string>{"yes"});

    game.log().Clear();
    Run("Event", 2);
    // Any other input loses the event because the list sets wrongKeyFails.
    pad->Tap("Other");
    game.Step(3);
    EXPECT_EQ(Said(), std::vector<std::string>{"no"});

    // Skipped: won at once.
    game.log().Clear();
    for (ActionList* list : engine::FindAll<ActionList>(false)) {
        if (list->gameObject()->name == "Event") list->Skip();
    }
    // The run before was lost, so the winning state checked below can come only from the skip.
    game.Step(1);
    EXPECT_EQ(Said(), std::vector<std::string>{"yes"});
    EXPECT_EQ(qte->GetState(), QTEState::Win);
}

// The result must belong to the action's own event, not to whatever state the component happens to
// hold.
TEST_F(InputActions, AnEventThatCannotStartFailsWhateverCameBefore) {
    StartWith("", QTEList(R"(, "inputName": "", "duration": 1.0)"));
    // If the action just read the component's state after failing to start, this leftover win
    // would send the list to "yes".
    qte->qteState = QTEState::Win;  // an earlier event's result
    Run("Event", 2);
    EXPECT_EQ(Said(), std::vector<std::string>{"no"});
    EXPECT_EQ(qte->GetState(), QTEState::Win) << "no event was started";

    // A missing duration stops the event as a missing name does. Run gives 0, so the list would
    // not wait, and the check fails although the component still says Win.
    ActionQTE timed;
    timed.inputName = "Hint";
    timed.duration = 0.0f;
    EXPECT_FLOAT_EQ(timed.Run(), 0.0f);
    EXPECT_FALSE(timed.CheckCondition());
}

TEST_F(InputActions, ATouchScreenEventNeedsNoInputName) {
    StartWith(R"(, "inputMethod": "TouchScreen")");
    ActionQTE tap;
    tap.duration = 2.0f;
    // A negative result keeps a list waiting at the action; 0 lets it go on.
    EXPECT_LT(tap.Run(), 0.0f);
    EXPECT_TRUE(tap.isRunning);
    EXPECT_EQ(qte->GetState(), QTEState::Running);
    // The component gets a fixed name for the tap in place of the missing input name.
    EXPECT_EQ(qte->inputName, PlayerQTE::touchScreenTap);

    // An axis always needs its name.
    ActionQTE axis;
    // The input method is still TouchScreen here, so the exception for taps does not extend to
    // axis events.
    axis.qteType = QTEType::SingleAxis;
    axis.duration = 2.0f;
    EXPECT_FLOAT_EQ(axis.Run(), 0.0f);
    EXPECT_FALSE(axis.isRunning);
}

}  // namespace
}  // namespace QV::actiontest
