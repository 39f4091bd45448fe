#pragma once
// A scene component that runs an ordered list of actions along their outputs: one action at
// a time per branch, several branches where an action runs all its outputs, blocking gameplay
// as a cutscene or in the background; it can be skipped to its end state, paused at the next
// action boundary, resumed from saved indices and killed. Its registry record (the scene's
// ActionListManager, or the asset registry for run-time copies) says whether it still runs.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "qv/actionlists/Action.h"
#include "qv/actionlists/ActionListType.h"
#include "qv/actionlists/ActionParameter.h"
#include "qv/actionlists/ListRunGuard.h"

namespace QV {

class ActionListAsset;
class Conversation;

class ActionList : public engine::Behaviour {
public:
    static constexpr const char* parameterSeparator = "{PARAM_SEP}";

    std::vector<std::unique_ptr<Action>> actions;
    bool isSkippable = true;
    float triggerTime = 0.0f;
    bool autosaveAfter = false;
    ActionListType actionListType = ActionListType::PauseGameplay;
    // Opened when the list ends.
    engine::Ref<Conversation> conversation;
    engine::Ref<ActionListAsset> assetFile;
    ActionListSource source = ActionListSource::InScene;
    bool unfreezePauseMenus = true;
    bool useParameters = false;
    std::vector<ActionParameter> parameters;
    int tagID = 0;
    bool syncParamValues = true;

    // Run state.
    bool isSkipping = false;
    int LayerHotspot = 0;
    int LayerOff = 0;
    std::vector<int> resumeIndices;
    bool pauseWhenActionFinishes = false;
    bool waitedAnyFrame = false;
    bool isChangingScene = false;
    int skipIteractions = 0;
    std::vector<ActionEnd> parallelSkipEndings;

    ActionList();
    ~ActionList() override;

    void Awake() override;

    virtual void Interact();
    void RunFromIndex(int index) { Interact(index, true); }
    void Interact(int index, bool addToSkipQueue);
    void Skip() { Skip(0); }
    void Skip(int index);
    void Pause();
    void Resume(int startIndex, const std::vector<int>& indices, const std::string& parameterData,
                bool rerunPreviousAction = false);
    virtual void Kill();
    void ResetList();

    bool AreActionsRunning() const;
    bool IsSkippable() const {
        return isSkippable && actionListType == ActionListType::PauseGameplay;
    }
    bool IsSkipping() const { return isSkipping; }

    // The actions that run: the asset's with an asset source, else the list's own.
    const std::vector<std::unique_ptr<Action>>& GetActions() const;
    int IndexOf(const Action* action) const;

    ActionParameter* GetParameter(int id);
    ActionParameter* GetParameter(const std::string& label);
    int NumParameters() const { return useParameters ? static_cast<int>(parameters.size()) : 0; }
    std::string GetParameterData() const;
    void SetParameterData(const std::string& text);
    // The parameters the running actions bind to (null when the list uses none).
    std::vector<ActionParameter>* RunParameters();

    // Where this list's record sat in its registry when last looked up (a search hint).
    int& RecordHint() const { return recordHint_; }

    void TurnOn();
    void TurnOff();
    void Initialise();

    // The built-in messages that actions and designers' events reach it by.
    engine::MessageTable GetMessageTable() const override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(actions);
        QV_FIELD(isSkippable);
        QV_FIELD(triggerTime);
        QV_FIELD(autosaveAfter);
        QV_FIELD(actionListType);
        QV_FIELD(conversation);
        QV_FIELD(assetFile);
        QV_FIELD(source);
        QV_FIELD(unfreezePauseMenus);
        QV_FIELD(useParameters);
        QV_FIELD(parameters);
        QV_FIELD(tagID);
        QV_FIELD(syncParamValues);
    }

protected:
    virtual void BeginActionList(int index, bool addToSkipQueue);
    virtual void ReturnLastResultToSource(int /*lastResult*/, int /*index*/) {}
    virtual void FinishPause();
    virtual void PrintActionComment(Action* action);
    virtual void AddResumeToManager(int startIndex);
    // Whether the registry holds this list as running.
    virtual bool IsRegisteredRunning() const;
    virtual bool IsRegistered() const;
    // Real-time waits under pause menus apply only to run-time copies of blocking assets.
    virtual bool WaitsInRealTime() const { return false; }
    // What bounds and reports this list's runaways, and how the reports name it: the list's
    // own for a scene list, its asset's for a run of an asset.
    virtual ListRunGuard& RunGuard() { return runGuard_; }
    virtual std::string GuardName() const;
    virtual engine::Object* GuardContext();
    // A start the guard refused: nothing for a scene list, which keeps its state.
    virtual void OnStartRefused() {}

    void ProcessAction(int index, bool delay = false);
    void CheckEndCutscene();
    void StopListRoutines();

    // Set by asset-backed lists whose actions belong to the asset.
    std::vector<std::unique_ptr<Action>>* sharedActions_ = nullptr;
    // The asset's run-time parameters, shared when the list syncs with its asset.
    std::vector<ActionParameter>* sharedParameters_ = nullptr;

private:
    // What the end of an action asks for next, kept in order while a branch is ending so
    // that the branch goes on in place instead of nesting a routine per action.
    struct Step {
        int index = 0;  // -1: check whether the list has ended; -3: nothing
        bool delay = false;
        // The first step of a parallel output: while skipping, the output stays pending (and
        // the list alive) until its branch starts.
        bool releasesParallel = false;
        // Steps asked for before the list was stopped or restarted are dropped.
        int epoch = 0;
    };
    void Dispatch(const Step& step);
    void ReleaseParallel(const Step& step);

    engine::Routine RunBranch(int index, bool delay);
    // The steps of a branch: waiting out a scene change, running a waiting action until it
    // is done (resetMidway when it stopped between runs), and gathering what comes next.
    engine::Routine WaitOutSceneChange(int epoch);
    engine::Routine RunUntilDone(Action* action, float wait, int epoch, bool* resetMidway);
    void CollectNextSteps(Action* action, int actionIndex, std::vector<Step>& steps);
    engine::Routine PauseUntilStart(bool addToSkipQueue);
    // True when starting now would nest too many starts: the start then waits a frame.
    bool DeferredTooDeep(int index, bool addToSkipQueue, bool skip);
    engine::Routine StartNextFrame(int index, bool addToSkipQueue, bool skip);
    engine::Routine EndCutsceneRoutine();
    void StartBranch(int index, bool delay);
    Action* FirstEnabledFrom(int& index) const;
    bool CountInstantStep();
    void EndAction(Action* action, int actionIndex);
    void EndActionParallel(Action* action, int actionIndex);
    void ProcessActionEnd(const ActionEnd& ending, int index, bool delay);
    void ClearLastResults();
    // False, with a report the first time, when a start asked for by a running action is one
    // too many for this frame.
    bool StartAllowed();
    // Three times the branches the list's parallel outputs allow.
    int CountBranchCap() const;
    // Counts one branch of this list for as long as its routine lives.
    class BranchCount;

    std::vector<Step>* collector_ = nullptr;
    int stopEpoch_ = 0;    // bumped whenever the list's routines are stopped
    int guardFrame_ = -1;  // frame of the instant-chain count
    int guardCount_ = 0;
    int liveBranches_ = 0;  // branch routines alive since the routines were last stopped
    int branchCap_ = 3;
    ListRunGuard runGuard_;
    bool loggedSceneWait_ = false;
    mutable int recordHint_ = -1;
};

}  // namespace QV
