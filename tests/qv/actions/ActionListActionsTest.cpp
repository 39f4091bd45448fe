// Lists that run, kill, pause and test other lists, split into branches and join them again,
// in running lists at 1/60 s a frame: the order of what the lists say shows the way they ran.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/ActionParameter.h"
#include "qv/actionlists/Cutscene.h"
#include "tests/qv/actions/ActionKindsFixture.h"

namespace QV::actiontest {
namespace {

using Marks = std::vector<std::string>;

// Writes small scenes as JSON, runs or skips a list in them, and works out the path it took from
// the order of the comments it logged. Two tables feed parameterised tests, one for the flow
// between lists and one for the values handed over; the other tests step frame by frame because
// they look at a list halfway. The JSON fragments refer to lists by number, so a scene must keep
// Caller at 10 and Target at 11. Each fragment begins with a comma because it is pasted behind an
// action's type.
const std::string kToTarget = R"(, "actionList": {"object": 11, "component": "Cutscene"})";
const std::string kToCaller = R"(, "actionList": {"object": 10, "component": "Cutscene"})";
// The path matches the file that a test case writes under Resources when it gives asset text.
const std::string kToAsset =
    R"(, "listSource": "AssetFile", "invActionList": {"asset": "Lists/Repeat"})";

std::string RunAction(const std::string& fields) {
    return Kind("ActionRunActionList", fields);
}

// The cases fill these fields by position, so one that needs asset but no warning has to pass
// empty strings for warning and targetFields first.
struct FlowCase {
    // Also serves as the test's name in GoogleTest, so it must be unique within its suite and hold
    // letters and digits only.
    std::string name;
    std::string caller;  // the actions of list "Caller" (object 10)
    std::string target;  // the actions of list "Target" (object 11)
    Marks expected;
    // Empty means that no warning is looked for, not that none may be raised.
    std::string warning = "";
    // Extra fields of the target's Cutscene, such as a triggerTime, beginning with a comma.
    std::string targetFields = "";
    std::string asset = "";  // the actions of asset "Lists/Repeat"
    std::string assetFields = "";
};

// GoogleTest finds this function through the argument's namespace and prints the case's name on a
// failure, not the raw bytes of the struct.
void PrintTo(const FlowCase& c, std::ostream* os) {
    *os << c.name;
}

// Three suites below use this one test body: Run, Kill and SplitAndJoin. They differ only in their
// cases.
class ListFlow : public ActionKinds, public testing::WithParamInterface<FlowCase> {};

TEST_P(ListFlow, RunsAsAuthored) {
    const FlowCase& c = GetParam();
    std::vector<std::pair<std::string, std::string>> assets;
    if (!c.asset.empty()) assets.push_back({"Lists/Repeat", Asset(c.asset, c.assetFields)});
    Start(List("Caller", 10, c.caller) + ", " + List("Target", 11, c.target, c.targetFields), "",
          assets);
    // 90 frames are 1.5 seconds. That is longer than the 0.5 second waits in the kill cases, so a
    // list that survived its kill would have time to log its mark and fail the test.
    Run("Caller", 90);
    // The whole sequence is compared, so an extra mark fails as surely as a missing one. An empty
    // expected list proves that nothing was said.
    EXPECT_EQ(Said(), c.expected);
    if (!c.warning.empty()) {
        EXPECT_TRUE(Warned(c.warning)) << c.warning;
    }
    // Catches a caller that said the right things but is still held, for instance by a wait that
    // never ends.
    EXPECT_FALSE(Running("Caller"));
}

const std::string kGoesOn = Say("caller goes on");
// The target speaks after 0.1 seconds, about six frames. A caller that does not wait speaks well
// before that, so the order of the two marks shows whether it waited.
const std::string kSlowTarget = Wait(0.1f) + ", " + Say("target");

// The first three cases run the same slow target. In parallel the caller speaks first, without it
// the caller's mark is missing, and with willWait it comes last. The two asset cases start the
// asset at 0 and again after 0.1 seconds, while its 0.2 second wait is running. A single instance
// loses its first copy and speaks once, at about 0.3 seconds; with several instances allowed both
// copies speak, at about 0.2 and 0.3.
INSTANTIATE_TEST_SUITE_P(
    Run, ListFlow,
    testing::Values(
        FlowCase{"InParallelTheCallerGoesOn",
                 RunAction(kToTarget + R"(, "runInParallel": true)") + ", " + kGoesOn,
                 kSlowTarget,
                 {"caller goes on", "target"}},
        // Lists that did not run in parallel gave way to the list they started.
        FlowCase{"NotInParallelTheCallerStops",
                 RunAction(kToTarget) + ", " + kGoesOn,
                 kSlowTarget,
                 {"target"}},
        FlowCase{
            "WaitingTheCallerGoesOnAfterTheTarget",
            RunAction(kToTarget + R"(, "runInParallel": true, "willWait": true)") + ", " + kGoesOn,
            kSlowTarget,
            {"target", "caller goes on"}},
        FlowCase{
            "ADelayedTargetIsWaitedForToo",
            RunAction(kToTarget + R"(, "runInParallel": true, "willWait": true)") + ", " + kGoesOn,
            Say("target"),
            {"target", "caller goes on"},
            "",
            R"(, "triggerTime": 0.2)"},
        FlowCase{"AimedAtItsOwnListItWarnsAndGoesOn",
                 RunAction(kToCaller + R"(, "runInParallel": true)") + ", " + kGoesOn,
                 "",
                 {"caller goes on"},
                 "Could not find ActionList to run."},
        FlowCase{"FromAChosenAction",
                 RunAction(kToTarget + R"(, "runInParallel": true, "runFromStart": false,)"
                                       R"( "jumpToAction": 1)"),
                 Say("first") + ", " + Say("second"),
                 {"second"}},
        FlowCase{
            "AMissingAssetWarnsAndGoesOn",
            RunAction(R"(, "listSource": "AssetFile", "runInParallel": true)") + ", " + kGoesOn,
            "",
            {"caller goes on"},
            "Could not find ActionList asset to run"},
        // Started again, a single-instance asset ends its running copy first.
        FlowCase{"ASingleInstanceAssetRestarts",
                 RunAction(kToAsset + R"(, "runInParallel": true)") + ", " + Wait(0.1f) + ", " +
                     RunAction(kToAsset + R"(, "runInParallel": true, "willWait": true)") + ", " +
                     kGoesOn,
                 "",
                 {"asset ends", "caller goes on"},
                 "",
                 "",
                 Wait(0.2f) + ", " + Say("asset ends")},
        FlowCase{"AMultipleInstanceAssetRunsAnotherCopy",
                 RunAction(kToAsset + R"(, "runInParallel": true)") + ", " + Wait(0.1f) + ", " +
                     RunAction(kToAsset + R"(, "runInParallel": true, "willWait": true)") + ", " +
                     kGoesOn,
                 "",
                 {"asset ends", "asset ends", "caller goes on"},
                 "",
                 "",
                 Wait(0.2f) + ", " + Say("asset ends"),
                 R"(, "canRunMultipleInstances": true)"}),
    [](const testing::TestParamInfo<FlowCase>& info) { return info.param.name; });

// The mark after the stop action shows that the caller itself goes on after killing the other
// list.
const std::string kKillTarget = Kind("ActionStopActionList", kToTarget) + ", " + Say("killed");
// Ends with a comma because another action has to follow. Both runs are in parallel, as otherwise
// the caller would stop at the first one.
const std::string kTwoCopies = RunAction(kToAsset + R"(, "runInParallel": true)") + ", " +
                               RunAction(kToAsset + R"(, "runInParallel": true)") + ", ";
// The half second keeps the copies waiting when the stop action is reached, so a killed copy has
// not yet spoken.
const std::string kSlowAsset = Wait(0.5f) + ", " + Say("asset ends");

// The two asset cases start two copies each. Stopping without killAllInstances ends one and leaves
// one mark, and with it there is none. Both cases must allow multiple instances: otherwise the
// second start would end the first copy, and there would be one left to kill.
INSTANTIATE_TEST_SUITE_P(
    Kill, ListFlow,
    testing::Values(FlowCase{"AStartedSceneList",
                             RunAction(kToTarget + R"(, "runInParallel": true)") + ", " +
                                 kKillTarget,
                             Wait(0.5f) + ", " + Say("target"),
                             {"killed"}},
                    FlowCase{"OneCopyOfAnAsset",
                             kTwoCopies + Kind("ActionStopActionList", kToAsset),
                             "",
                             {"asset ends"},
                             "",
                             "",
                             kSlowAsset,
                             R"(, "canRunMultipleInstances": true)"},
                    FlowCase{"EveryCopyOfAnAsset",
                             kTwoCopies + Kind("ActionStopActionList",
                                               kToAsset + R"(, "killAllInstances": true)"),
                             "",
                             {},
                             "",
                             "",
                             kSlowAsset,
                             R"(, "canRunMultipleInstances": true)"}),
    [](const testing::TestParamInfo<FlowCase>& info) { return info.param.name; });

// The join counts the actions that lead into it: each arrival but the last ends its branch.
// Once it has gone on it stands at 100, so a later arrival in the same run ends its branch.
INSTANTIATE_TEST_SUITE_P(
    SplitAndJoin, ListFlow,
    testing::Values(
        FlowCase{"ThreeBranchesJoinAfterTheLast",
                 Kind("ActionParallel", R"(, "numSockets": 3, "endings": [)" + SkipTo(1) + ", " +
                                            SkipTo(2) + ", " + SkipTo(4) + "]") +
                     ", " + Say("fast", R"(, "endings": [)" + SkipTo(6) + "]") + ", " + Wait(0.1f) +
                     ", " + Say("middle", R"(, "endings": [)" + SkipTo(6) + "]") + ", " +
                     Wait(0.2f) + ", " + Say("slow") + ", " + Kind("ActionWaitMultiple") + ", " +
                     Say("joined"),
                 "",
                 {"fast", "middle", "slow", "joined"}},
        FlowCase{
            "AnArrivalAfterTheJoinEndsItsBranch",
            Kind("ActionParallel", R"(, "endings": [)" + SkipTo(1) + ", " + SkipTo(3) + "]") +
                ", " +
                // One action that leads in twice counts once.
                Kind("ActionParallel", R"(, "endings": [)" + SkipTo(5) + ", " + SkipTo(5) + "]") +
                ", " + Say("never") + ", " + Wait(0.1f) + ", " + Say("late") + ", " +
                Kind("ActionWaitMultiple") + ", " + Say("joined"),
            "",
            {"joined", "late"}},
        FlowCase{"AJoinFirstInItsListWarns",
                 Kind("ActionWaitMultiple") + ", " + Say("joined"),
                 "",
                 {"joined"},
                 "This Action should not be first in an ActionList, as it will prevent others "
                 "from running!"}),
    [](const testing::TestParamInfo<FlowCase>& info) { return info.param.name; });

// Values go to the target's parameters unless the target comes from a parameter with an ID
// above 0; they may come from the caller's own parameters.
struct ValuesCase {
    std::string name;
    std::string fields;  // of the run action
    Marks expected;
    // 1 is the target's authored value and means that nothing was handed over. 7 came from the
    // caller's own parameter.
    int count;  // the target's parameter 0 afterwards
};

void PrintTo(const ValuesCase& c, std::ostream* os) {
    *os << c.name;
}

class RunValues : public ActionKinds, public testing::WithParamInterface<ValuesCase> {};

TEST_P(RunValues, GoToTheTargetsParameters) {
    const ValuesCase& c = GetParam();
    // The starting values 1 and "old" differ from all that can be handed over, so they show up if
    // the target keeps its own.
    const std::string targetParameters =
        R"(, "useParameters": true, "parameters": [)"
        R"({"ID": 0, "label": "Count", "parameterType": "Integer", "intValue": 1},)"
        R"({"ID": 1, "label": "Name", "parameterType": "String", "stringValue": "old"}])";
    // Parameter 0 is an Integer: as the list to run it names nothing.
    const std::string callerParameters =
        R"(, "useParameters": true, "parameters": [)"
        R"({"ID": 0, "label": "Count", "parameterType": "Integer", "intValue": 7},)"
        R"({"ID": 1, "label": "List", "parameterType": "GameObject", "intValue": 11}])";
    // parameterIDs goes along with localParameters by position. The first value is taken from the
    // caller's parameter 0, so its own 5 gives way to 7; -1 means no parameter, so "new" is used
    // as written.
    const std::string values =
        R"(, "runInParallel": true, "localParameters": [)"
        R"({"ID": 0, "parameterType": "Integer", "intValue": 5},)"
        R"({"ID": 1, "parameterType": "String", "stringValue": "new"}], "parameterIDs": [0, -1])";
    // The case's fields come last in the run action and set its runMode and, in two cases, the
    // parameterID that the target is taken from. Parameter 1 leads to object 11, which is the same
    // Target that actionList names, so only the handling of values can differ.
    Start(List("Caller", 10, RunAction(kToTarget + values + c.fields), callerParameters) + ", " +
          List("Target", 11, Say("[param:0] [param:1]"), targetParameters));
    Run("Caller", 5);
    EXPECT_EQ(Said(), c.expected);
    // The marks show what the target saw while it ran. The parameter is read as well because a
    // target that was given values but not run says nothing.
    ActionParameter* count = Named("Target")->GetParameter(0);
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->intValue, c.count);
}

// SetOnly expects no marks but a count of 7: the values arrive and the list stays idle.
INSTANTIATE_TEST_SUITE_P(
    Run, RunValues,
    testing::Values(ValuesCase{"SetOnly", R"(, "runMode": "SetParametersOnly")", {}, 7},
                    ValuesCase{"SetAndRun", R"(, "runMode": "SetParametersAndRun")", {"7 new"}, 7},
                    ValuesCase{"ATargetFromAParameterOnlyRuns",
                               R"(, "runMode": "SetParametersAndRun", "parameterID": 1)",
                               {"1 old"},
                               1},
                    ValuesCase{"AParameterWithIDZeroKeepsTheRunMode",
                               R"(, "runMode": "SetParametersAndRun", "parameterID": 0)",
                               {"7 new"},
                               7}),
    [](const testing::TestParamInfo<ValuesCase>& info) { return info.param.name; });

TEST_F(ActionKinds, RunWarnsOnceWhenItsValuesDoNotMatchTheTargetsParameters) {
    // One value with ID 4 is sent to a target with two parameters, 0 and 1, so neither the number
    // of values nor the ID fits.
    const std::string run = RunAction(
        kToTarget + R"(, "runInParallel": true, "runMode": "SetParametersAndRun",)"
                    R"( "localParameters": [{"ID": 4, "parameterType": "Integer", "intValue": 3}],)"
                    R"( "parameterIDs": [-1])");
    Start(List("Caller", 10, run, R"(, "actionListType": "RunInBackground")") + ", " +
          List("Target", 11, Say("[param:0] [param:1]"),
               R"(, "useParameters": true, "parameters": [)"
               R"({"ID": 0, "parameterType": "Integer", "intValue": 1},)"
               R"({"ID": 1, "parameterType": "Integer", "intValue": 2}])"));
    // The second run shows that the warning is not repeated, while the value is still handed over:
    // the text is "3 2" both times.
    Run("Caller", 3);
    Run("Caller", 3);
    // The value takes the first parameter's ID and stands in for it; the second keeps its own.
    EXPECT_EQ(Said(), (Marks{"3 2", "3 2"}));
    // This counts every warning in the log, so an unrelated one raised by the scene would fail the
    // test too.
    EXPECT_EQ(game.log().Count(engine::LogType::Warning), 1);
    EXPECT_TRUE(
        Warned("Parameter mismatch detected - please check the 'ActionList: Run' Action "
               "for its parameter values."));
}

// Skipping the caller skips the target from the same action, with the same values.
TEST_F(ActionKinds, SkippingARunSkipsItsTarget) {
    // The run starts the target at action 1, the five second wait, so "first" must not appear. The
    // value 7 stands against the authored 1 and shows whether a skipped run still hands its values
    // over.
    Start(List("Caller", 10,
               RunAction(kToTarget + R"(, "runInParallel": true, "willWait": true,)"
                                     R"( "runFromStart": false, "jumpToAction": 1,)"
                                     R"( "runMode": "SetParametersAndRun",)"
                                     R"( "localParameters": [{"ID": 0, "parameterType": "Integer",)"
                                     R"( "intValue": 7}])") +
                   ", " + Say("caller ends")) +
          ", " +
          List("Target", 11, Say("first") + ", " + Wait(5.0f) + ", " + Say("[param:0] second"),
               R"(, "useParameters": true, "parameters": [)"
               R"({"ID": 0, "parameterType": "Integer", "intValue": 1}])"));
    // The caller has not been started before: Skip on its own takes it from its first action to
    // its end.
    Named("Caller")->Skip();
    // Three frames are 0.05 seconds. The target's five second wait cannot run out in that time, so
    // its last mark proves that the wait was skipped. That mark comes before the caller's, so the
    // target is through before the caller goes on.
    game.Step(3);
    EXPECT_EQ(Said(), (Marks{"7 second", "caller ends"}));
    EXPECT_FALSE(Running("Target"));
}

// A pause takes effect when the paused list's action ends; a waiting pause holds its list
// until then. Resuming goes on after that action.
TEST_F(ActionKinds, PauseWaitsUntilTheListHasStoppedAndResumeGoesOn) {
    const std::string pause = R"(, "willWait": true)" + kToTarget;
    // The target's first wait takes 0.25 seconds, 15 frames. The pause is asked for near the
    // start, the checks after 12 and 18 frames lie on either side of that wait's end, and the
    // caller then waits half a second before it resumes the target.
    Start(List("Caller", 10,
               RunAction(kToTarget + R"(, "runInParallel": true)") + ", " +
                   Kind("ActionPauseActionList", pause) + ", " + Say("paused") + ", " + Wait(0.5f) +
                   ", " +
                   Kind("ActionPauseActionList", R"(, "pauseResume": "Resume")" + kToTarget) +
                   ", " + Say("resumed")) +
          ", " +
          List("Target", 11,
               Wait(0.25f) + ", " + Say("one") + ", " + Wait(0.1f) + ", " + Say("two")));
    Run("Caller", 12);
    EXPECT_EQ(Said(), Marks{}) << "the target's wait has not ended";
    // Now 18 frames have passed and the wait is over. "one" is missing because the pause came in
    // between the wait and the action after it, and that same moment released the caller to say
    // "paused".
    game.Step(6);
    EXPECT_EQ(Said(), Marks{"paused"});
    EXPECT_FALSE(Running("Target"));
    // Another second covers the caller's 0.5 second wait, the resume and the target's last 0.1
    // second wait.
    game.Step(60);
    // The resumed list goes on at once, before the resuming list does.
    EXPECT_EQ(Said(), (Marks{"paused", "one", "resumed", "two"}));
}

TEST_F(ActionKinds, NoListPausesItself) {
    // willWait is set on purpose: if the refused pause still held its list, the caller would wait
    // for itself and never reach its mark.
    Start(List("Caller", 10,
               Kind("ActionPauseActionList", R"(, "willWait": true)" + kToCaller) + ", " +
                   Say("goes on")));
    Run("Caller", 3);
    EXPECT_EQ(Said(), Marks{"goes on"});
    EXPECT_TRUE(Warned("An ActionList cannot Pause itself - it must be performed indirectly."));
}

// A check that loops back onto itself waits for the target; skipped, a skippable target is
// skipped too and counts as ended. A check of the own skipping takes its false output in
// play and its true output while skipped, each time afresh.
TEST_F(ActionKinds, CheckRunningWaitsForAListAndKnowsWhenItIsSkipped) {
    // The actions are 0 run, 1 check and 2 comment. The first ending is the true output: while the
    // target runs it leads back to 1, the check itself. The second is the false output and goes on
    // to the comment.
    const std::string waitForTarget =
        RunAction(kToTarget + R"(, "runInParallel": true)") + ", " +
        Kind("ActionCheckActionList",
             kToTarget + R"(, "endings": [)" + SkipTo(1) + ", " + Continue() + "]") +
        ", " + Say("target ended");
    // Here the outputs are the other way round: true goes on to the comment, and false returns to
    // action 0, the check itself.
    const std::string selfSkipping =
        Kind("ActionCheckActionList",
             R"(, "checkSelfSkipping": true, "endings": [)" + Continue() + ", " + SkipTo(0) + "]") +
        ", " + Say("skipped");
    Start(List("Caller", 10, waitForTarget) + ", " +
          List("Target", 11, Wait(0.5f) + ", " + Say("target")) + ", " +
          List("Self", 12, selfSkipping));

    // 20 frames are a third of a second, less than the target's half second, so the caller must
    // still be looping. The 30 frames after that carry it past the end.
    Run("Caller", 20);
    EXPECT_EQ(Said(), Marks{});
    game.Step(30);
    EXPECT_EQ(Said(), (Marks{"target", "target ended"}));

    // Clearing the log keeps the marks of the first run out of the next comparison, which expects
    // the same two again.
    game.log().Clear();
    Run("Caller", 10);
    // The target is about 0.17 seconds into its wait, and three more frames would not finish it.
    // Both marks appearing means that the target was skipped along with the caller.
    Named("Caller")->Skip();
    game.Step(3);
    EXPECT_EQ(Said(), (Marks{"target", "target ended"}));

    game.log().Clear();
    Run("Self", 30);
    EXPECT_EQ(Said(), Marks{}) << "playing normally it loops on its false output";
    EXPECT_TRUE(Running("Self"));
    // The check has answered false up to now. Skipping must turn the answer to true at once, or
    // the list would go on looping and never end.
    Named("Self")->Skip();
    game.Step(3);
    EXPECT_EQ(Said(), Marks{"skipped"});
    EXPECT_FALSE(Running("Self"));
}

TEST_F(ActionKinds, CommentsLogAtTheirLevelWithTokensReplaced) {
    // The variable with ID 0 holds 4, which is what [var:0] becomes in the first comment. The last
    // comment has its log type set to "No" and must leave no mark.
    Start(List("Caller", 10,
               Say("info [var:0]") + ", " + Say("careful", R"(, "qvLogType": "AsWarning")") + ", " +
                   Say("broken", R"(, "qvLogType": "AsError")") + ", " +
                   Say("hidden", R"(, "qvLogType": "No")")),
          R"(, "vars": [{"label": "Visits", "id": 0, "type": "Integer", "val": 4}])");
    Run("Caller", 2);
    EXPECT_EQ(Said(), (Marks{"info 4", "careful", "broken"}));
    // Said collects marks of every level, so the level of each has to be checked on its own.
    EXPECT_TRUE(game.log().Contains(engine::LogType::Warning, "> careful"));
    EXPECT_TRUE(game.log().Contains(engine::LogType::Error, "> broken"));
}

}  // namespace
}  // namespace QV::actiontest
