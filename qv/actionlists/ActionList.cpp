/*
 * Runs a list of actions as routines that can wait across frames, branch, be skipped, paused and
 * resumed. Interact or Skip resets the list and registers it with the manager, then ProcessAction
 * starts a branch. RunBranch runs one action at a time, gathers the steps its outputs lead to, and
 * either carries on itself or starts further branches. When no action is running, CheckEndCutscene
 * leads to Kill. Each reset or kill raises stopEpoch_, and a routine that finds a different epoch
 * after a wait or a call into an action gives up. Separate limits hold back nested starts, starts
 * per frame, live branches and instant steps.
 */
#include "qv/actionlists/ActionList.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/routines/Waits.h"
#include "engine/time/Time.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/ActionListAssetManager.h"
#include "qv/actionlists/ActionListManager.h"
#include "qv/actionlists/Cutscene.h"
#include "qv/actionlists/RuntimeActionList.h"
#include "qv/actions/ActionsManager.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/scenes/SceneChanger.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

namespace {

// The fixed floor matters at exactly 0, where the relative part is 0 and the strict comparison
// would fail. For a wait of 2 the tolerance is 0.000002, so it counts as a real wait.
bool IsZeroWait(float wait) {
    const float tolerance =
        std::max(0.000001f * std::fabs(wait), 8.0f * std::numeric_limits<float>::min());
    return std::fabs(wait) < tolerance;
}

// Seconds to wait when an action skips to itself, so that such a loop does not spin within one
// frame.
constexpr float kSelfSkipDelay = 0.05f;

// Lists that start lists with no wait between nest on the stack (a list that runs itself does
// so without end); past this many nested starts, the next start waits for the next frame.
constexpr int kMaxNestedStarts = 32;
// One counter serves all lists, so a chain that passes through several different lists is measured
// as a whole.
int nestedStarts = 0;

// Adds one to a depth for as long as it stands on the stack.
class DepthStep {
public:
    explicit DepthStep(int& depth) : depth_(depth) { ++depth_; }
    ~DepthStep() { --depth_; }
    DepthStep(const DepthStep&) = delete;
    DepthStep& operator=(const DepthStep&) = delete;

private:
    int& depth_;
};

// Lists started while an action of some list runs (by the action, or by the output it takes)
// are what a loop of lists is made of; starts from anywhere else are not counted.
int actingDepth = 0;

}  // namespace

// Counts from the branch's first step until its routine ends or is destroyed; routines the
// list stopped all at once were uncounted then, and a list that is gone is not touched.
class ActionList::BranchCount {
public:
    explicit BranchCount(ActionList* list) : list_(list), epoch_(list->stopEpoch_) {
        ++list->liveBranches_;
    }
    ~BranchCount() {
        ActionList* list = list_.get();
        // Without the epoch test, three branches stopped by a reset would take the fresh count
        // from 0 down to -3, and the branch cap would then let too many through.
        if (list && list->stopEpoch_ == epoch_) --list->liveBranches_;
    }
    BranchCount(const BranchCount&) = delete;
    BranchCount& operator=(const BranchCount&) = delete;

private:
    engine::Ref<ActionList> list_;
    int epoch_;
};

ActionList::ActionList() = default;
// The branch routines end while the list's counts can still be read.
ActionList::~ActionList() { StopListRoutines(); }

void ActionList::Awake() {
    if (SettingsManager* settings = KickStarter::settingsManager()) {
        LayerHotspot = engine::LayerMask::NameToLayer(settings->hotspotLayer);
        LayerOff = engine::LayerMask::NameToLayer(settings->deactivatedLayer);
    }
    // Lists with any other source keep their own actions and parameters, and the rest of the setup
    // is skipped.
    if (source != ActionListSource::AssetFile) return;
    actions.clear();
    ActionListAsset* asset = assetFile.get();
    sharedActions_ = nullptr;
    if (!asset) return;
    // The asset's actions are used in place, not copied, so lists that run from the same asset
    // work on the same action objects.
    sharedActions_ = &asset->actions;
    for (auto& a : asset->actions) {
        if (a) a->isAssetFile = false;
    }
    // Values set on this list survive only if both sides use parameters and the counts agree. The
    // IDs are not compared.
    if (!syncParamValues && useParameters && asset->useParameters &&
        parameters.size() == asset->parameters.size()) {
        return;
    }
    if (!asset->useParameters) useParameters = false;
    if (!syncParamValues) {
        const bool copyValues = !useParameters;
        parameters.clear();
        for (const ActionParameter& p : asset->parameters) parameters.emplace_back(p, copyValues);
        useParameters = true;
        sharedParameters_ = nullptr;
    } else {
        asset->GetParameters();
        // In this mode the list works directly on the asset's runtime parameters, so a change made
        // here is seen by others using them.
        sharedParameters_ = &asset->runtimeParameters;
        useParameters = true;
    }
}

const std::vector<std::unique_ptr<Action>>& ActionList::GetActions() const {
    // Code that walks the actions has to come through here, because the list's own vector is empty
    // when an asset supplies them.
    return sharedActions_ ? *sharedActions_ : actions;
}

int ActionList::IndexOf(const Action* action) const {
    if (!action) return -1;
    const auto& list = GetActions();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == action) return static_cast<int>(i);
    }
    return -1;
}

// Null means the list runs without parameters. Otherwise the shared set takes precedence over the
// list's own.
std::vector<ActionParameter>* ActionList::RunParameters() {
    if (!useParameters) return nullptr;
    return sharedParameters_ ? sharedParameters_ : &parameters;
}

// Returns the first match, or null. The pointer leads into the live vector, so writes through it
// affect the run, and it must not be kept across a change to the vector's size.
ActionParameter* ActionList::GetParameter(int id) {
    std::vector<ActionParameter>* list = RunParameters();
    if (!list) return nullptr;
    for (ActionParameter& p : *list) {
        if (p.ID == id) return &p;
    }
    return nullptr;
}

ActionParameter* ActionList::GetParameter(const std::string& label) {
    std::vector<ActionParameter>* list = RunParameters();
    if (!list) return nullptr;
    for (ActionParameter& p : *list) {
        if (p.label == label) return &p;
    }
    return nullptr;
}

// Joins the save text of the parameters in list order with no separator at the end;
// SetParameterData relies on that same order when it splits the text.
std::string ActionList::GetParameterData() const {
    if (!useParameters) return {};
    const auto& list = sharedParameters_ ? *sharedParameters_ : parameters;
    std::string text;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) text += parameterSeparator;
        text += list[i].GetSaveData();
    }
    return text;
}

void ActionList::SetParameterData(const std::string& text) {
    std::vector<ActionParameter>* list = RunParameters();
    if (!list || text.empty()) return;
    const std::string separator = parameterSeparator;
    std::size_t start = 0;
    for (std::size_t i = 0; i < list->size(); ++i) {
        // On the last piece find returns npos, and npos minus start is still large enough for
        // substr to take all the remaining text. If the text holds fewer pieces than there are
        // parameters, the later ones keep their values.
        const std::size_t end = text.find(separator, start);
        (*list)[i].LoadData(text.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + separator.size();
    }
}

void ActionList::TurnOn() { gameObject()->layer = LayerHotspot; }
void ActionList::TurnOff() { gameObject()->layer = LayerOff; }

// Replaces the list's own actions with a single default action, or leaves it empty if there is no
// Actions Manager or none could be created.
void ActionList::Initialise() {
    actions.clear();
    if (!KickStarter::actionsManager()) {
        QVDebug::LogError("Cannot create Action - no Actions Manager found.");
        return;
    }
    if (auto action = Action::CreateNew(ActionsManager::GetDefaultAction())) {
        actions.push_back(std::move(action));
    }
}

// ---- Starting ----

void ActionList::Interact() { Interact(0, true); }

void ActionList::Interact(int index, bool addToSkipQueue) {
    if (!gameObject()->activeInHierarchy()) {
        QVDebug::LogWarning("Cannot run ActionList '" + gameObject()->name +
                                "' because its GameObject is disabled!",
                            gameObject());
        return;
    }
    const auto& list = GetActions();
    // Nothing can run from here, so the list is ended properly: Kill stops its routines and sends
    // the end event.
    if (list.empty() || index >= static_cast<int>(list.size())) {
        Kill();
        return;
    }
    if (!StartAllowed()) return;
    // The delay applies only to a start from the top. The reset waits until the delay is over, so
    // a run already under way goes on meanwhile.
    if (index == 0 && triggerTime > 0.0f) {
        StartRoutine(PauseUntilStart(addToSkipQueue));
        return;
    }
    // This check has to precede ResetList; a start that is put off must leave the present run
    // alone for now.
    if (DeferredTooDeep(index, addToSkipQueue, false)) return;
    const DepthStep nested(nestedStarts);
    // The reset also clears isSkipping, so a list that was being skipped runs normally after this.
    ResetList();
    ClearLastResults();
    BeginActionList(index, addToSkipQueue);
}

bool ActionList::DeferredTooDeep(int index, bool addToSkipQueue, bool skip) {
    // With 32 starts on the stack, the next one is put off and the caller returns at once.
    if (nestedStarts < kMaxNestedStarts) return false;
    if (RunGuard().FirstTime(ListRunGuard::Runaway::NestedStarts)) {
        QVDebug::LogWarning(std::to_string(nestedStarts) + " nested starts of ActionList '" +
                                gameObject()->name +
                                "' detected - starting it next frame to avoid a StackOverflow exception.",
                            gameObject());
    }
    // The routine belongs to this list, so a reset or Kill before the next frame cancels the
    // pending start.
    StartRoutine(StartNextFrame(index, addToSkipQueue, skip));
    return true;
}

bool ActionList::StartAllowed() {
    // The order of the test matters: a start from outside a running action never reaches TakeStart
    // and so uses up none of the frame's share.
    if (actingDepth == 0 || RunGuard().TakeStart(engine::Time::frameCount())) return true;
    if (RunGuard().FirstTime(ListRunGuard::Runaway::Starts)) {
        QVDebug::LogWarning(GuardName() + " was started " +
                                std::to_string(ListRunGuard::kMaxStartsPerFrame) +
                                " times in one frame by running actions - further starts are "
                                "refused until the next frame, to keep lists that start each "
                                "other from multiplying without end.",
                            GuardContext());
    }
    OnStartRefused();
    return false;
}

std::string ActionList::GuardName() const { return "ActionList '" + gameObject()->name + "'"; }

engine::Object* ActionList::GuardContext() { return gameObject(); }

// Allows three times the branches that one pass could open. With two parallel actions of 3 and 2
// endings, allowed is 1 + 2 + 1 = 4 and the cap is 12. The sum is kept in a wider type and clamped
// before it becomes an int.
int ActionList::CountBranchCap() const {
    long long allowed = 1;
    for (const auto& a : GetActions()) {
        if (a && a->RunAllOutputs() && a->endings.size() > 1) {
            allowed += static_cast<long long>(a->endings.size()) - 1;
        }
    }
    return static_cast<int>(std::min<long long>(3 * allowed, std::numeric_limits<int>::max()));
}

engine::Routine ActionList::StartNextFrame(int index, bool addToSkipQueue, bool skip) {
    co_await engine::WaitForNextFrame{};
    // A start put off by a loop still counts against the next frame's share.
    const DepthStep acting(actingDepth);
    if (skip) {
        Skip(index);
    } else {
        Interact(index, addToSkipQueue);
    }
}

engine::Routine ActionList::PauseUntilStart(bool addToSkipQueue) {
    co_await engine::WaitForSeconds{triggerTime};
    ResetList();
    ClearLastResults();
    BeginActionList(0, addToSkipQueue);
}

// Kept apart from ResetList because a skip may need the recorded outputs to follow the route
// already taken.
void ActionList::ClearLastResults() {
    for (auto& a : GetActions()) {
        if (a) a->ResetLastResult();
    }
}

// Returns the list to a state from which a run can begin. Routines are stopped before the actions
// are reset, so no old branch carries on with them, and the branch cap is worked out afresh for
// the present actions.
void ActionList::ResetList() {
    isSkipping = false;
    waitedAnyFrame = false;
    parallelSkipEndings.clear();
    skipIteractions = 0;
    StopListRoutines();
    for (auto& a : GetActions()) {
        if (a) a->Reset(this);
    }
    branchCap_ = CountBranchCap();
}

void ActionList::StopListRoutines() {
    // The epoch has to change before the routines are stopped, so that a BranchCount destroyed by
    // the stop sees the mismatch and leaves the zeroed count alone.
    ++stopEpoch_;
    liveBranches_ = 0;
    StopAllRoutines();
}

bool ActionList::IsRegisteredRunning() const {
    ActionListManager* manager = KickStarter::actionListManager();
    return manager && manager->IsListRunning(this);
}

bool ActionList::IsRegistered() const {
    ActionListManager* manager = KickStarter::actionListManager();
    return manager && manager->IsListRegistered(this);
}

void ActionList::BeginActionList(int index, bool addToSkipQueue) {
    pauseWhenActionFinishes = false;
    ActionListManager* manager = KickStarter::actionListManager();
    if (!manager) {
        QVDebug::LogWarning(
            "Cannot run " + gameObject()->name + " because no ActionListManager was found.",
            gameObject());
        return;
    }
    manager->AddToList(this, addToSkipQueue, index);
    EventManager::Call_OnBeginActionList(this, nullptr, index, isSkipping);
    // A listener to the begin event may already have ended the list, so registration is checked
    // again before the first action runs.
    if (manager->IsListRegistered(this)) ProcessAction(index);
}

// ---- The run loop ----

Action* ActionList::FirstEnabledFrom(int& index) const {
    // Moves index on to the first enabled action at or after it. If 1 and 2 are disabled, a call
    // with 1 leaves index at 3. An empty slot ends the search just as the end of the list does.
    const auto& list = GetActions();
    if (index < 0) return nullptr;
    for (; index < static_cast<int>(list.size()); ++index) {
        Action* action = list[index].get();
        if (!action) return nullptr;
        if (action->isEnabled) return action;
    }
    return nullptr;
}

void ActionList::ProcessAction(int index, bool delay) {
    // While an output is being collected the step is only written down, and RunBranch decides
    // afterwards how to carry it out. A negative index is stored as -2, because -1 and -3 have
    // meanings of their own in Dispatch.
    if (collector_) {
        collector_->push_back({index < 0 ? -2 : index, delay, false, stopEpoch_});
        return;
    }
    StartBranch(index, delay);
}

void ActionList::StartBranch(int index, bool delay) {
    int first = index;
    // With nothing left to run there is no need for a routine, only for the check whether the
    // whole list is done. A delayed step makes this test later, inside its routine.
    if (!delay && !FirstEnabledFrom(first)) {
        CheckEndCutscene();
        return;
    }
    // Outputs that lead back into their own action would double the branches each time
    // round; the branches already running carry the list on.
    if (liveBranches_ >= branchCap_) {
        if (RunGuard().FirstTime(ListRunGuard::Runaway::Branches)) {
            const auto& list = GetActions();
            const Action* action =
                first >= 0 && first < static_cast<int>(list.size()) ? list[first].get() : nullptr;
            QVDebug::LogWarning(GuardName() + " already runs " + std::to_string(liveBranches_) +
                                    " branches at once - no more are started, here at action (" +
                                    std::to_string(first) + ") '" +
                                    (action ? action->Title() : std::string()) +
                                    "', so that outputs looping back cannot multiply them "
                                    "without end.",
                                GuardContext());
        }
        return;
    }
    StartRoutine(RunBranch(index, delay));
}

// A chain of instant actions that loops would otherwise never give the frame back: past the
// bound the skip guard uses, the branch waits for the next frame.
bool ActionList::CountInstantStep() {
    const int frame = engine::Time::frameCount();
    if (frame != guardFrame_) {
        guardFrame_ = frame;
        guardCount_ = 0;
    }
    // With 4 actions, 12 steps pass in a frame and the 13th returns true. The count is shared by
    // the list's branches and starts again when the frame number changes.
    return ++guardCount_ > 3 * static_cast<int>(GetActions().size());
}

engine::Routine ActionList::RunBranch(int index, bool delay) {
    // This is the epoch the routine belongs to. It is compared again after waits and after calls
    // that may run foreign code, since either may have let the list be reset.
    const int epoch = stopEpoch_;
    const BranchCount counted(this);
    if (delay) {
        co_await engine::WaitForSeconds{kSelfSkipDelay};
        if (epoch != stopEpoch_) co_return;
    }
    int next = index;
    std::vector<Step> steps;
    for (;;) {
        int actionIndex = next;
        Action* action = FirstEnabledFrom(actionIndex);
        if (!action) {
            CheckEndCutscene();
            co_return;
        }
        // Every branch of the list counts against the same share of the frame, again after
        // each wait, so that waiting branches do not each come back with a share of their own.
        while (!isSkipping && CountInstantStep()) {
            if (RunGuard().FirstTime(ListRunGuard::Runaway::InstantLoop)) {
                QVDebug::LogWarning(std::to_string(guardCount_ - 1) + " Looping ActionList '" +
                                        gameObject()->name +
                                        "' detected - waiting a frame to avoid a StackOverflow "
                                        "exception.",
                                    gameObject());
            }
            co_await engine::WaitForNextFrame{};
            if (epoch != stopEpoch_) co_return;
        }

        if (isChangingScene) {
            QVDebug::Log("Cannot run Action while changing scene, will resume once loading is complete.",
                         this, action);
            co_await WaitOutSceneChange(epoch);
            if (epoch != stopEpoch_) co_return;
        }

        action->AssignParentList(this);
        action->AssignValues(RunParameters());
        // Upgrade has to run before the outputs are followed, since some actions only fill their
        // endings there.
        action->Upgrade();

        bool resetMidway = false;
        // A skipped action gets Skip in place of Run and no waiting, unless it asks to run
        // normally even then.
        if (isSkipping && !action->RunNormallyWhenSkip()) {
            ++skipIteractions;
            {
                const DepthStep acting(actingDepth);
                action->Skip();
            }
            if (epoch != stopEpoch_) co_return;
            PrintActionComment(action);
        } else {
            // Clears a flag left from before. Run must set it again if it wants to be called
            // again: a nonzero wait by itself does not hold the branch, because RunUntilDone loops
            // only while isRunning is set.
            action->isRunning = false;
            float wait = 0.0f;
            {
                const DepthStep acting(actingDepth);
                wait = action->Run();
            }
            if (epoch != stopEpoch_) co_return;  // killed or restarted from inside Run()
            if (action->RunAllOutputs()) waitedAnyFrame = true;
            PrintActionComment(action);
            if (!IsZeroWait(wait)) {
                co_await RunUntilDone(action, wait, epoch, &resetMidway);
                // A reset made by RunUntilDone itself also changes the epoch, yet this action's
                // outputs must still be followed, so that case is let through.
                if (!resetMidway && epoch != stopEpoch_) co_return;
            }
        }

        // The manager may have dropped the list while the action ran; its outputs are then not
        // taken.
        if (!IsRegisteredRunning()) co_return;

        CollectNextSteps(action, actionIndex, steps);

        // One plain continuation goes on in this routine; anything else gets routines of its
        // own, in output order. A routine stopped meanwhile must not carry on either.
        const bool stopped = resetMidway || epoch != stopEpoch_;
        // Action 2 with a plain Continue gives one step with index 3, and the loop goes on there
        // without a new routine. Negative indices are codes, not positions, and go to Dispatch.
        if (!stopped && steps.size() == 1 && steps[0].index >= 0) {
            ReleaseParallel(steps[0]);
            next = steps[0].index;
            if (steps[0].delay) {
                co_await engine::WaitForSeconds{kSelfSkipDelay};
                if (epoch != stopEpoch_) co_return;
            }
            continue;
        }
        // After a reset midway the epoch no longer matches this routine, but the steps were
        // collected under the new one, so Dispatch accepts them and fresh routines take over.
        for (const Step& step : steps) Dispatch(step);
        co_return;
    }
}

engine::Routine ActionList::WaitOutSceneChange(int epoch) {
    while (isChangingScene) {
        co_await engine::WaitForNextFrame{};
        if (epoch != stopEpoch_) co_return;
    }
}

// Calls Run again after each wait until the action clears isRunning. A negative wait means one
// frame, and other values are seconds. The result goes out through resetMidway, which tells the
// caller that the changed epoch came from here.
engine::Routine ActionList::RunUntilDone(Action* action, float wait, int epoch,
                                         bool* resetMidway) {
    while (action->isRunning) {
        waitedAnyFrame = true;
        if (isChangingScene) {
            QVDebug::Log("Cannot continue ActionList " + gameObject()->name +
                             " while changing scene - will resume once loading is complete.",
                         this, action);
            co_await WaitOutSceneChange(epoch);
            if (epoch != stopEpoch_) co_return;
        }
        const bool realTime = WaitsInRealTime();
        if (wait < 0.0f) {
            if (realTime || engine::Time::timeScale() > 0.0f) {
                co_await engine::WaitForEndOfFrame{};
                if (epoch != stopEpoch_) co_return;
            } else {
                // With game time stopped, a list that does not wait in real time is held here
                // until the time scale rises above zero.
                do {
                    co_await engine::WaitForEndOfFrame{};
                    if (epoch != stopEpoch_) co_return;
                } while (engine::Time::timeScale() <= 0.0f);
            }
        } else if (realTime) {
            // Polls the real clock, which a zero time scale does not stop. A wait of 0.5 begun at
            // 10.0 ends on the first frame at or after 10.5.
            const float until = engine::Time::realtimeSinceStartup() + wait;
            do {
                co_await engine::WaitForNextFrame{};
                if (epoch != stopEpoch_) co_return;
            } while (engine::Time::realtimeSinceStartup() < until);
        } else {
            co_await engine::WaitForSeconds{wait};
            if (epoch != stopEpoch_) co_return;
        }
        // Something other than Run cleared the flag during the wait. The action counts as
        // finished, but the list is reset before its outputs are followed.
        if (!action->isRunning) {
            ResetList();
            *resetMidway = true;
            co_return;
        }
        {
            const DepthStep acting(actingDepth);
            wait = action->Run();
        }
        if (epoch != stopEpoch_) co_return;
    }
}

void ActionList::CollectNextSteps(Action* action, int actionIndex, std::vector<Step>& steps) {
    steps.clear();
    const DepthStep acting(actingDepth);  // an output may start another list
    // While collector_ is set, ProcessAction and CheckEndCutscene only record steps. The former
    // value is put back afterwards so that a nested collection does not lose the outer one.
    std::vector<Step>* outer = std::exchange(collector_, &steps);
    if (action->RunAllOutputs()) {
        EndActionParallel(action, actionIndex);
    } else {
        EndAction(action, actionIndex);
    }
    collector_ = outer;
}

void ActionList::EndAction(Action* action, int actionIndex) {
    action->isRunning = false;
    const int index = action->GetNextOutputIndex();
    const int count = static_cast<int>(action->endings.size());
    // With three endings, an index of -1 or 3 becomes a stop, and the recorded position is -1.
    ActionEnd ending = (index < 0 || index >= count) ? Action::GenerateStopActionEnd()
                                                     : action->endings[index];
    int position = (index < 0 || index >= count) ? -1 : index;
    if (action->NumSockets() < 1) {
        ending = Action::GenerateStopActionEnd();
    } else if (isSkipping && action->NumSockets() > 1 && action->lastRunOutput >= 0 &&
               action->lastRunOutput < count) {
        // A skip replays the branch the last normal run took.
        ending = action->endings[action->lastRunOutput];
    } else {
        action->SetLastResult(position);
        ReturnLastResultToSource(position, actionIndex);
    }
    if (ending.resultAction == ResultAction::Skip) {
        // The ending is a copy, so the resolved index does not overwrite what the action itself
        // holds.
        ending.skipAction = Action::ResolveSkipIndex(ending, GetActions());
    }
    // An action that skips to itself, such as action 2 with target 2, goes round again only after
    // a short delay.
    const bool delay = ending.resultAction == ResultAction::Skip && ending.skipAction == actionIndex;
    ProcessActionEnd(ending, actionIndex, delay);
}

void ActionList::EndActionParallel(Action* action, int actionIndex) {
    action->isRunning = false;
    // Works on a copy, which keeps the loop valid and the resolved indices out of the action.
    std::vector<ActionEnd> outputs = action->endings;
    for (ActionEnd& ending : outputs) {
        // All outputs are queued before the first one is followed. With three outputs
        // AreActionsRunning stays true until the third entry is released, so an early branch that
        // stops cannot end the whole list.
        if (isSkipping) parallelSkipEndings.push_back(ending);
        if (ending.resultAction == ResultAction::Skip) {
            ending.skipAction = Action::ResolveSkipIndex(ending, GetActions());
        }
    }
    for (const ActionEnd& ending : outputs) {
        if (!collector_) {
            if (!parallelSkipEndings.empty()) parallelSkipEndings.erase(parallelSkipEndings.begin());
            ProcessActionEnd(ending, actionIndex, false);
            continue;
        }
        const std::size_t before = collector_->size();
        ProcessActionEnd(ending, actionIndex, false);
        // An output that recorded nothing still has to release its queued entry, so it gets a step
        // with code -3 that does only that.
        if (collector_->size() == before) collector_->push_back({-3, false, false, stopEpoch_});
        (*collector_)[before].releasesParallel = true;
    }
}

void ActionList::ReleaseParallel(const Step& step) {
    if (step.releasesParallel && !parallelSkipEndings.empty()) {
        parallelSkipEndings.erase(parallelSkipEndings.begin());
    }
}

void ActionList::Dispatch(const Step& step) {
    // Following an earlier step may have reset or killed the list, and steps recorded before that
    // must not start anything.
    if (step.epoch != stopEpoch_) return;
    // The entry goes before the step acts; otherwise the last output's end check would still find
    // its own entry and the list would not end.
    ReleaseParallel(step);
    if (step.index == -1) {
        CheckEndCutscene();
    } else if (step.index != -3) {
        StartBranch(step.index, step.delay);
    }
}

void ActionList::ProcessActionEnd(const ActionEnd& ending, int index, bool delay) {
    const int count = static_cast<int>(GetActions().size());
    // With 4 actions the skip is cut off at the 13th skipped action, since 13 is more than 12.
    if (isSkipping && skipIteractions > 3 * count) {
        QVDebug::LogWarning(std::to_string(skipIteractions) + " Looping ActionList '" +
                                gameObject()->name +
                                "' detected while skipping - ending prematurely to avoid a "
                                "StackOverflow exception.",
                            gameObject());
        CheckEndCutscene();
        return;
    }
    if (pauseWhenActionFinishes) {
        // Records the action that has just finished instead of following its output. Resume later
        // takes that output, or runs the action again if asked to.
        resumeIndices.push_back(index);
        if (!AreActionsRunning()) FinishPause();
        return;  // the flag stays set until the list resumes

    }
    switch (ending.resultAction) {
        case ResultAction::Continue: ProcessAction(index + 1); break;
        case ResultAction::Stop: CheckEndCutscene(); break;
        case ResultAction::Skip: ProcessAction(ending.skipAction, delay); break;
        case ResultAction::RunCutscene: {
            // A linked asset takes precedence over a linked cutscene. Once the other list has been
            // started, this one only checks whether it can end.
            if (ActionListAsset* asset = ending.linkedAsset.get()) {
                if (isSkipping) {
                    ActionListAsset::RunAsset(asset, nullptr, 0, true, false);
                } else {
                    ActionListAsset::RunAsset(asset, nullptr, 0, false, !IsSkippable());
                }
                CheckEndCutscene();
            } else if (Cutscene* cutscene = ending.linkedCutscene.get();
                       cutscene && cutscene != this) {
                if (isSkipping) {
                    cutscene->Skip(0);
                } else {
                    cutscene->Interact(0, !IsSkippable());
                }
                CheckEndCutscene();
            } else if (cutscene == this) {
                // The list restarts itself. With a trigger delay the present run is ended first
                // and a new one begins after the delay.
                if (triggerTime > 0.0f) {
                    Kill();
                    StartRoutine(PauseUntilStart(!IsSkippable()));
                } else {
                    ProcessAction(0);  // restart without a reset
                }
            } else {
                CheckEndCutscene();
            }
            break;
        }
    }
    pauseWhenActionFinishes = false;
}

void ActionList::CheckEndCutscene() {
    if (collector_) {
        collector_->push_back({-1, false, false, stopEpoch_});
        return;
    }
    // Other branches may still be busy, and then the last of them to finish makes this check
    // succeed.
    if (!AreActionsRunning()) StartRoutine(EndCutsceneRoutine());
}

engine::Routine ActionList::EndCutsceneRoutine() {
    // A list that has waited ends at the end of the frame, while one that ran straight through, or
    // is being skipped, ends without a wait.
    if (!isSkipping && waitedAnyFrame) co_await engine::WaitForEndOfFrame{};
    // Asked again because an action may have started during the wait.
    if (!AreActionsRunning()) Kill();
}

bool ActionList::AreActionsRunning() const {
    // Queued outputs of a parallel action count as running during a skip, even though no action
    // has its flag set.
    if (isSkipping && !parallelSkipEndings.empty()) return true;
    for (const auto& a : GetActions()) {
        if (a && a->isRunning) return true;
    }
    return false;
}

// Routines stop first, so no branch is still going when the manager and the listeners hear of the
// end. The event is sent even without a manager.
void ActionList::Kill() {
    StopListRoutines();
    if (ActionListManager* manager = KickStarter::actionListManager()) manager->EndList(this);
    EventManager::Call_OnEndActionList(this, nullptr, isSkipping);
}

// ---- Skipping, pausing and resuming ----

void ActionList::Skip(int index) {
    skipIteractions = 0;
    // Background lists are not skipped; they run normally from the given index.
    if (actionListType == ActionListType::RunInBackground) {
        Interact(index, false);
        return;
    }
    if (index < 0 || index >= static_cast<int>(GetActions().size())) return;
    if (!IsSkippable()) {
        // A list that cannot be skipped runs normally from its first action, and the given index
        // is not used.
        Interact();
        return;
    }
    // Lists that skip each other in a circle stop here instead of starting over.
    if (isSkipping) return;
    if (!StartAllowed()) return;
    if (DeferredTooDeep(index, false, true)) return;
    const DepthStep nested(nestedStarts);
    ResetList();
    ActionListManager* manager = KickStarter::actionListManager();
    // If the manager says the results must stay, EndAction uses them to send each check down the
    // output it took before.
    if (!manager || manager->CanResetSkipVars(this)) ClearLastResults();
    // Has to come after ResetList, which clears the flag, and before BeginActionList, which passes
    // it to the event and runs the first action.
    isSkipping = true;
    BeginActionList(index, false);
}

// Stops nothing at once. Running actions finish, and ProcessActionEnd then notes their indices
// instead of going on.
void ActionList::Pause() {
    resumeIndices.clear();
    pauseWhenActionFinishes = true;
    EventManager::Call_OnPauseActionList(this);
}

void ActionList::FinishPause() {
    if (ActionListManager* manager = KickStarter::actionListManager()) {
        // The manager must have the indices before the end check, since that check can lead to
        // Kill and EndList.
        manager->AssignResumeIndices(this, resumeIndices);
    }
    CheckEndCutscene();
}

void ActionList::AddResumeToManager(int startIndex) {
    if (ActionListManager* manager = KickStarter::actionListManager()) {
        manager->AddToList(this, true, startIndex);
    }
}

void ActionList::Resume(int startIndex, const std::vector<int>& indices,
                        const std::string& parameterData, bool rerunPreviousAction) {
    resumeIndices = indices;
    // With no place recorded to go on from, the list is ended and started again from the top.
    if (resumeIndices.empty()) {
        Kill();
        Interact();
        return;
    }
    ResetList();
    ClearLastResults();
    SetParameterData(parameterData);
    pauseWhenActionFinishes = false;
    // A runtime list may resume without a manager, while any other list gives up here.
    const bool isRuntime = dynamic_cast<RuntimeActionList*>(this) != nullptr;
    if (!isRuntime && !KickStarter::actionListManager()) {
        QVDebug::LogWarning(
            "Cannot run " + gameObject()->name + " because no ActionListManager was found.",
            gameObject());
        return;
    }
    AddResumeToManager(startIndex);
    EventManager::Call_OnResumeActionList(this);
    // A copy, because a list that is paused again while resuming adds to resumeIndices during this
    // loop.
    const std::vector<int> toResume = resumeIndices;
    const auto& list = GetActions();
    for (int index : toResume) {
        if (index < 0 || index >= static_cast<int>(list.size())) continue;
        Action* action = list[index].get();
        if (!action) continue;
        if (rerunPreviousAction) {
            ProcessAction(index);
        } else {
            // The action itself does not run again, but choosing its output may depend on
            // parameter values, so they are assigned first.
            action->AssignValues(RunParameters());
            if (action->RunAllOutputs()) {
                EndActionParallel(action, index);
            } else {
                EndAction(action, index);
            }
        }
    }
}

// Without a settings manager nothing is printed.
void ActionList::PrintActionComment(Action* action) {
    SettingsManager* settings = KickStarter::settingsManager();
    if (!settings) return;
    switch (settings->actionCommentLogging) {
        case ActionCommentLogging::Always: action->PrintComment(this, nullptr); break;
        case ActionCommentLogging::OnlyIfVisible:
            if (action->showComment) action->PrintComment(this, nullptr);
            break;
        case ActionCommentLogging::Never: break;
    }
}

engine::MessageTable ActionList::GetMessageTable() const {
    // The handlers are static, so they are built once, on the first call, and remain valid after
    // it returns.
    static const engine::MessageHandler kHandlers[] = {QV_MESSAGE(ActionList, Interact),
                                                       QV_MESSAGE(ActionList, Kill),
                                                       QV_MESSAGE(ActionList, TurnOn),
                                                       QV_MESSAGE(ActionList, TurnOff)};
    return kHandlers;
}

}  // namespace QV
