// When each Run() call lands: the frame (counted from the frame the list started in) and the
// slot of the frame, for the waits an action can ask for.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/ResourceStore.h"
#include "qv/actionlists/ActionListManager.h"
#include "qv/core/KickStarter.h"
#include "tests/qv/actionlists/ActionListFixture.h"

namespace QV::testing_actionlists {
namespace {

using engine::LogType;

struct Row {
    const char* name;
    std::function<void(ActionList*)> build;  // adds the actions
    bool startAtEnd = false;
    float dt = 0.0f;               // 0: the host's frame time
    bool startAtScaleZero = false;
    int restoreScaleAt = -1;       // relative frame before which the time scale returns to 1
    bool realTime = false;
    int frames = 8;
    std::vector<Call> expected;    // frames relative to the start
};

class Timing : public ActionListTest {};

// A blocking list would enter the Cutscene state, which puts the time scale back.
void Background(ActionList* list) { list->actionListType = ActionListType::RunInBackground; }

std::vector<Call> Relative(int startFrame) {
    std::vector<Call> out = Calls();
    for (Call& c : out) c.frame -= startFrame;
    return out;
}

TEST_F(Timing, EachRunLandsInItsFrameAndSlot) {
    auto stopAfter = [](ScriptedAction* a) { a->SetOutput(ActionEnd(true)); };
    const Row rows[] = {
        {"instant", [](ActionList* l) { Add(l, {0}); }, false, 0, false, -1, false, 3,
         {{0, 0, "update"}}},
        {"end of frame from the update",
         [](ActionList* l) { Add(l, {-1, 0}); }, false, 0, false, -1, false, 3,
         {{0, 0, "update"}, {0, 0, "end"}}},
        {"end of frame from the end of frame",
         [](ActionList* l) { Add(l, {-1, 0}); }, true, 0, false, -1, false, 3,
         {{0, 0, "end"}, {0, 1, "end"}}},
        {"half a second at a tenth per frame",
         [](ActionList* l) { Add(l, {0.5f, 0}); }, false, 0.1f, false, -1, false, 8,
         {{0, 0, "update"}, {0, 5, "update"}}},
        {"end of frame waits while time stands still",
         [](ActionList* l) { Background(l); Add(l, {-1, 0}); }, false, 0, true, 3, false, 6,
         {{0, 0, "update"}, {0, 3, "end"}}},
        {"end of frame in real time ignores the time scale",
         [](ActionList* l) { Background(l); Add(l, {-1, 0}); }, false, 0, true, 3, true, 6,
         {{0, 0, "update"}, {0, 0, "end"}}},
        {"three-way parallel split",
         [stopAfter](ActionList* l) {
             ScriptedAction* split = Add(l, {0});
             split->parallel = true;
             split->sockets = 3;
             split->SetOutputs({ActionEnd(1), ActionEnd(2), ActionEnd(3)});
             for (int i = 0; i < 3; ++i) stopAfter(Add(l, {-1, 0}));
         },
         false, 0, false, -1, false, 3,
         {{0, 0, "update"}, {1, 0, "update"}, {2, 0, "update"}, {3, 0, "update"},
          {1, 0, "end"}, {2, 0, "end"}, {3, 0, "end"}}},
        {"self-skip waits a twentieth of a second",
         [](ActionList* l) {
             ScriptedAction* a = Add(l, {0, 0});
             a->sockets = 2;
             a->outputs = {0, 1};
             a->SetOutputs({ActionEnd(0), ActionEnd(true)});
         },
         false, 0.02f, false, -1, false, 6, {{0, 0, "update"}, {0, 3, "update"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Calls().clear();
        engine::Time::timeScale(1.0f);
        ActionList* list = row.realTime ? static_cast<ActionList*>(MakeList<RealTimeCutscene>(row.name))
                                        : MakeList(row.name);
        row.build(list);
        int startFrame = -1;
        auto start = [&] {
            startFrame = engine::Time::frameCount();
            list->Interact();
        };
        if (row.startAtEnd) {
            probe->StartAtEndOfFrame(start);
        } else {
            probe->inUpdate = start;
        }
        if (row.startAtScaleZero) engine::Time::timeScale(0.0f);
        for (int f = 0; f < row.frames; ++f) {
            if (startFrame >= 0 && f > 0 && engine::Time::frameCount() + 1 - startFrame == row.restoreScaleAt) {
                engine::Time::timeScale(1.0f);
            }
            if (row.dt > 0) {
                game.host().Step(row.dt);
                CurrentSlot() = "test";
            } else {
                Step();
            }
        }
        EXPECT_EQ(Relative(startFrame), row.expected);
        EXPECT_FALSE(KickStarter::actionListManager()->IsListRunning(list));
        engine::Time::timeScale(1.0f);
    }
}

// The player skips while a branch waits: the skip takes the output the run took, not the
// one the action would pick now.
TEST_F(Timing, SkipReplaysTheRecordedBranch) {
    Cutscene* list = MakeList("Branching");
    ScriptedAction* choice = Add(list, {0});
    choice->sockets = 2;
    choice->outputs = {1, 0};
    choice->SetOutputs({ActionEnd(false), ActionEnd(2)});
    Add(list, {0})->SetOutput(ActionEnd(true));
    Add(list, {-1, -1, -1, 0})->SetOutput(ActionEnd(true));
    list->Interact();
    Step();
    list->Skip();
    const int f0 = Calls()[0].frame;
    EXPECT_EQ(Calls(), (std::vector<Call>{{0, f0, "test"},
                                          {2, f0, "test"},
                                          {2, f0 + 1, "end"},
                                          {0, f0 + 1, "test"},
                                          {2, f0 + 1, "test"}}));
    Step();
    EXPECT_FALSE(KickStarter::actionListManager()->IsListRunning(list));
}

TEST_F(Timing, PauseWaitsForTheActionBoundaryAndResumeGoesOnOrReruns) {
    for (bool rerun : {false, true}) {
        SCOPED_TRACE(rerun ? "rerun" : "go on");
        Calls().clear();
        Cutscene* list = MakeList("Paused");
        Add(list, {-1, -1, 0});
        Add(list, {0});
        list->Interact();
        const int f0 = engine::Time::frameCount() + 0;
        list->Pause();
        Step(3);
        EXPECT_EQ(Calls(), (std::vector<Call>{{0, f0, "test"}, {0, f0 + 1, "end"}, {0, f0 + 2, "end"}}));
        ActionListManager* manager = KickStarter::actionListManager();
        EXPECT_FALSE(manager->IsListRunning(list));
        ASSERT_TRUE(manager->IsListRegistered(list));

        Calls().clear();
        manager->Resume(list, rerun);
        const int f1 = engine::Time::frameCount();
        Step(3);
        const std::vector<Call> expected =
            rerun ? std::vector<Call>{{0, f1, "test"}, {0, f1 + 1, "end"}, {0, f1 + 2, "end"}}
                  : std::vector<Call>{{1, f1, "test"}};
        std::vector<Call> got = Calls();
        if (rerun && got.size() > 3) got.resize(3);
        EXPECT_EQ(got, expected);
    }
}

TEST_F(Timing, KillInsideRunEndsTheBranchAtOnce) {
    for (float result : {0.0f, -1.0f}) {
        SCOPED_TRACE(result);
        Calls().clear();
        Cutscene* list = MakeList("Killed");
        ScriptedAction* a = Add(list, {result, 0});
        a->onRun = [list](ScriptedAction&, int) { list->Kill(); };
        Add(list, {0});
        list->Interact();
        Step(3);
        ASSERT_EQ(Calls().size(), 1u);
        EXPECT_EQ(Calls()[0].action, 0);
        EXPECT_FALSE(KickStarter::actionListManager()->IsListRunning(list));
    }
}

// Skipped, every branch of a split reaches its end state before the list ends.
TEST_F(Timing, SkippingASplitSkipsEveryBranch) {
    Cutscene* list = MakeList("Split");
    ScriptedAction* split = Add(list, {-1, 0});
    split->parallel = true;
    split->sockets = 3;
    split->SetOutputs({ActionEnd(1), ActionEnd(2), ActionEnd(3)});
    for (int i = 0; i < 3; ++i) Add(list, {-1, 0})->SetOutput(ActionEnd(true));
    list->Skip();
    std::vector<int> skipped;
    for (const Call& c : Calls()) skipped.push_back(c.action);
    EXPECT_EQ(skipped, (std::vector<int>{0, 1, 2, 3}));
    Step();
    EXPECT_FALSE(KickStarter::actionListManager()->IsListRunning(list));
}

// Two instant actions that skip to each other: running, the chain gives the frame back past
// three times the list's length; skipping, it ends with the looping warning.
TEST_F(Timing, InstantLoopsYieldOrEnd) {
    Cutscene* list = MakeList("Loop");
    Add(list, {0})->SetOutput(ActionEnd(1));
    Add(list, {0})->SetOutput(ActionEnd(0));
    list->Interact();
    const int f0 = engine::Time::frameCount();
    EXPECT_TRUE(game.log().Contains(LogType::Warning, "Looping ActionList 'Loop' detected - waiting a frame"));
    const std::size_t inFirstFrame = Calls().size();
    Step();
    EXPECT_GT(Calls().size(), inFirstFrame);
    EXPECT_EQ(Calls()[inFirstFrame].frame, f0 + 1);
    EXPECT_TRUE(KickStarter::actionListManager()->IsListRunning(list));
    list->Kill();

    list->Skip();
    EXPECT_TRUE(game.log().Contains(
        LogType::Warning,
        "7 Looping ActionList 'Loop' detected while skipping - ending prematurely to avoid a StackOverflow exception."));
    Step();
    EXPECT_FALSE(KickStarter::actionListManager()->IsListRunning(list));
}

// A list whose instant action starts it again nests starts on the stack: past the bound, the
// next start waits for the next frame, with one warning however long the loop runs; a short
// chain of starts is untouched.
TEST_F(Timing, NestedStartsPastTheBoundWaitForTheNextFrame) {
    Cutscene* third = MakeList("Third");
    Add(third, {0});
    Cutscene* second = MakeList("Second");
    Add(second, {0})->SetOutput(ActionEnd(third));
    Cutscene* first = MakeList("First");
    Add(first, {0})->SetOutput(ActionEnd(second));
    first->Interact();
    EXPECT_EQ(Calls().size(), 3u);

    ActionListAsset* asset = static_cast<ActionListAsset*>(
        game.host().resources().Add("Echo", std::make_unique<ActionListAsset>()));
    asset->name = "Echo";
    auto action = std::make_unique<ScriptedAction>();
    action->SetOutput(ActionEnd(asset));
    asset->actions.push_back(std::move(action));
    Calls().clear();
    const int warnings = game.log().Count(LogType::Warning);
    ActionListAsset::RunAsset(asset, nullptr, 0, false, true);
    const int f0 = engine::Time::frameCount();
    EXPECT_EQ(Calls().size(), 32u);
    EXPECT_EQ(game.log().Count(LogType::Warning), warnings + 1);
    EXPECT_TRUE(game.log().Contains(
        LogType::Warning,
        "32 nested starts of ActionList 'Echo 1' detected - starting it next frame to avoid a "
        "StackOverflow exception."));
    // The loop goes on a frame at a time, reported once only.
    Step();
    ASSERT_EQ(Calls().size(), 64u);
    EXPECT_EQ(Calls()[32].frame, f0 + 1);
    EXPECT_EQ(game.log().Count(LogType::Warning), warnings + 1);

    // Skipping nests the same way. In the frame the running loop has had its starts in, the
    // two together pass the asset's share of starts a frame, which is reported once too.
    Calls().clear();
    ActionListAsset::RunAsset(asset, nullptr, 0, true, false);
    EXPECT_EQ(Calls().size(), 32u);
    EXPECT_EQ(game.log().Count(LogType::Warning), warnings + 2);
    EXPECT_TRUE(game.log().Contains(
        LogType::Warning, "ActionList asset 'Echo' was started 64 times in one frame"));
}

}  // namespace
}  // namespace QV::testing_actionlists
