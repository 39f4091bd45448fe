#pragma once
// Starts a scene list or a list asset, from its start or from a chosen action, giving its
// parameters the action's values (which may come from the running list's parameters); it
// may wait for the list to end. Skipping skips the target list instead, after sending the
// same values.

#include <vector>

#include "engine/core/EventConnection.h"
#include "engine/core/Ref.h"
#include "qv/actionlists/Action.h"
#include "qv/actionlists/ActionListType.h"

namespace QV {

class RuntimeActionList;

enum class RunMode { RunOnly = 0, SetParametersAndRun = 1, SetParametersOnly = 2 };
QV_ENUM_TABLE(RunMode, {RunMode::RunOnly, "RunOnly"},
              {RunMode::SetParametersAndRun, "SetParametersAndRun"},
              {RunMode::SetParametersOnly, "SetParametersOnly"})

class ActionRunActionList : public Action {
public:
    ActionListSource listSource = ActionListSource::InScene;
    engine::Ref<ActionList> actionList;
    int constantID = 0;
    int parameterID = -1;
    engine::Ref<ActionListAsset> invActionList;
    int assetParameterID = -1;
    bool runFromStart = true;
    int jumpToAction = 0;
    int jumpToActionParameterID = -1;
    engine::Ref<Action> jumpToActionActual;
    RunMode runMode = RunMode::RunOnly;
    // One value per target parameter, in the target's order, and for each the ID of a
    // parameter of the running list that supplies it at run time (-1: none).
    std::vector<ActionParameter> localParameters;
    std::vector<int> parameterIDs;
    bool runInParallel = false;
    // Set before each run: the running list is a skippable cutscene, so it skips the target
    // itself and the target need not join the skip queue.
    bool isSkippable = false;
    // Legacy: a list run with its parameters set.
    bool setParameters = false;

    // Run state.
    RunMode runtimeRunMode = RunMode::RunOnly;
    engine::Ref<RuntimeActionList> runtimeActionList;
    bool isAwaitingDelay = false;
    bool hasUpgradedAgain = false;

    ActionCategory Category() const override { return ActionCategory::ActionList; }
    std::string Title() const override { return "Run"; }
    std::string Description() const override {
        return "Runs any ActionList (either scene-based like Cutscenes, Triggers and Interactions, "
               "or ActionList assets). If the new ActionList takes parameters, this Action can be "
               "used to set them.";
    }

    void Upgrade() override;
    void AssignParentList(ActionList* list) override;
    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;
    void Skip() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(listSource);
        QV_FIELD(actionList);
        QV_FIELD(constantID);
        QV_FIELD(parameterID);
        QV_FIELD(invActionList);
        QV_FIELD(assetParameterID);
        QV_FIELD(runFromStart);
        QV_FIELD(jumpToAction);
        QV_FIELD(jumpToActionParameterID);
        QV_FIELD(jumpToActionActual);
        QV_FIELD(runMode);
        QV_FIELD(localParameters);
        QV_FIELD(parameterIDs);
        QV_FIELD(runInParallel);
        QV_FIELD(setParameters);
        QV_FIELD(hasUpgradedAgain);
    }

private:
    float Start();
    float Poll();
    float Complete();
    // Where the target starts when not from its start.
    int StartIndex(const std::vector<std::unique_ptr<Action>>& targetActions) const;
    // The values go to the target's parameters unless the run mode is RunOnly.
    void SendParameters(std::vector<ActionParameter>& targetParameters, bool targetIsAsset);
    // Sends to the target's parameter list, when it has one; false for SetParametersOnly
    // (the target is not to run).
    bool SendToSceneList(ActionList& list);
    bool SendToAsset(ActionListAsset& asset);
    void StopListening();
    void OnEndActionList(ActionList* list, ActionListAsset* asset, bool isSkipping);

    engine::ScopedConnection endListConnection_;
};

}  // namespace QV
