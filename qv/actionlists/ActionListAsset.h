#pragma once
// An action list stored as an asset, so that anything can run it from anywhere. It never runs
// in place: each run copies it into a RuntimeActionList on a temporary scene object.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ScriptableObject.h"
#include "qv/actionlists/Action.h"
#include "qv/actionlists/ActionListType.h"
#include "qv/actionlists/ActionParameter.h"
#include "qv/actionlists/ListRunGuard.h"

namespace engine {
class GameObject;
}

namespace QV {

class Conversation;
class RuntimeActionList;

class ActionListAsset : public engine::ScriptableObject {
public:
    std::vector<std::unique_ptr<Action>> actions;
    bool isSkippable = true;
    ActionListType actionListType = ActionListType::PauseGameplay;
    bool unfreezePauseMenus = true;
    bool useParameters = false;
    bool canRunMultipleInstances = false;
    bool canSurviveSceneChanges = false;
    bool revertToDefaultParametersAfterRunning = false;
    std::vector<ActionParameter> parameters;
    std::vector<ActionParameter> runtimeParameters;
    int tagID = 0;
    // Shared by every run of the asset (not saved).
    ListRunGuard runGuard;

    ActionListAsset();
    ~ActionListAsset() override;

    // The core of every run of an asset: a new scene object named after the asset (" N" added
    // while N instances run) with a RuntimeActionList that takes the asset's actions and runs
    // (or, with doSkip, skips) from action i. Null, with a warning, without an asset registry;
    // null for an asset with no actions.
    static RuntimeActionList* RunAsset(ActionListAsset* asset, Conversation* endConversation,
                                       int i, bool doSkip, bool addToSkipQueue);
    // As RunAsset from the first action, joining the skip queue; with parameterID >= 0 the
    // integer value goes into that run-time parameter first (never into the defaults).
    static RuntimeActionList* RunAssetWithParameter(ActionListAsset* asset, int parameterID,
                                                    int parameterValue);
    // As RunAsset from the first action, joining the skip queue, with the object given to the
    // run's first parameter when that is a GameObject parameter.
    static RuntimeActionList* RunAssetWithObject(ActionListAsset* asset,
                                                 engine::GameObject* parameterObject);
    // The object name a new run gets.
    static std::string InstanceName(ActionListAsset* asset);

    void Interact();
    void Interact(int parameterID, int value);
    void Interact(const std::vector<ActionParameter>& newParameters);
    void RunFromIndex(int index);
    bool IsSkippable() const {
        return isSkippable && actionListType == ActionListType::PauseGameplay;
    }
    int NumParameters() const { return useParameters ? static_cast<int>(parameters.size()) : 0; }
    const std::vector<ActionParameter>& DefaultParameters() const { return parameters; }
    ActionParameter* GetParameter(int id);
    ActionParameter* GetParameter(const std::string& label);
    std::vector<ActionParameter>* GetParameters();
    void AssignParameterValues(const std::vector<ActionParameter>& newParameters);
    void ResetParameters() { runtimeParameters.clear(); }
    void AfterDownloading();
    std::vector<RuntimeActionList*> GetRuntimeInstances() const;
    void KillAllInstances();

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::ScriptableObject);
        QV_FIELD(actions);
        QV_FIELD(isSkippable);
        QV_FIELD(actionListType);
        QV_FIELD(unfreezePauseMenus);
        QV_FIELD(useParameters);
        QV_FIELD(canRunMultipleInstances);
        QV_FIELD(canSurviveSceneChanges);
        QV_FIELD(revertToDefaultParametersAfterRunning);
        QV_FIELD(parameters);
        QV_FIELD(runtimeParameters);
        QV_FIELD(tagID);
    }
};

}  // namespace QV
