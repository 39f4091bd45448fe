/*
 * Starts runs of an action-list asset and looks after the parameter values they use. A run is
 * either refused before anything is created, or gets a new scene object whose RuntimeActionList is
 * filled by DownloadActions and started by that call or by a later Interact. Run-time parameters
 * are copied from the authored ones on first lookup and stay shared through the asset until they
 * are reset. Finding live runs and ending them goes through the ActionListAssetManager registry.
 */
#include "qv/actionlists/ActionListAsset.h"

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "qv/actionlists/ActionListAssetManager.h"
#include "qv/actionlists/ActiveList.h"
#include "qv/actionlists/RuntimeActionList.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"

namespace QV {

ActionListAsset::ActionListAsset() = default;
ActionListAsset::~ActionListAsset() = default;

// The count is taken before the new run registers, so with none running the name is "Intro" and
// with two it is "Intro 2". Names can repeat: if "Intro" ends while "Intro 1" goes on, the next
// run is "Intro 1" again, so a name does not identify a run. The asset must not be null.
std::string ActionListAsset::InstanceName(ActionListAsset* asset) {
    ActionListAssetManager* manager = KickStarter::actionListAssetManager();
    const int running = manager ? manager->GetNumInstances(asset) : 0;
    return running > 0 ? asset->name + " " + std::to_string(running) : asset->name;
}

RuntimeActionList* ActionListAsset::RunAsset(ActionListAsset* asset, Conversation* endConversation,
                                             int i, bool doSkip, bool addToSkipQueue) {
    // Each refusal comes before CreateGameObject, so a run that cannot start leaves no empty
    // object in the scene.
    if (!asset) return nullptr;
    if (!KickStarter::actionListAssetManager()) {
        QVDebug::LogWarning("Cannot run the ActionList asset '" + asset->name +
                                "' because no ActionListAssetManager was found.",
                            asset);
        return nullptr;
    }
    if (asset->actions.empty()) return nullptr;
    engine::Host* host = engine::Host::Current();
    if (!host) return nullptr;
    engine::GameObject* object = host->CreateGameObject(InstanceName(asset));
    auto* list = object->AddComponent<RuntimeActionList>();
    // With its last argument left out, DownloadActions starts the run itself; the callers that
    // pass true there start the list on their own.
    list->DownloadActions(asset, endConversation, i, doSkip, addToSkipQueue);
    return list;
}

RuntimeActionList* ActionListAsset::RunAssetWithParameter(ActionListAsset* asset, int parameterID,
                                                          int parameterValue) {
    if (!asset) return nullptr;
    // A negative or unknown ID, or an asset without parameters, gives a plain run and the value is
    // dropped without a report. The lookup is made on the asset, so it also creates that
    // parameter's run-time copy if there was none.
    if (parameterID < 0 || asset->NumParameters() == 0 || !asset->GetParameter(parameterID)) {
        return RunAsset(asset, nullptr, 0, false, true);
    }
    if (!KickStarter::actionListAssetManager() || asset->actions.empty()) {
        return RunAsset(asset, nullptr, 0, false, true);
    }
    engine::Host* host = engine::Host::Current();
    if (!host) return nullptr;
    // The value belongs to this run only: it goes into the copy's parameters, so the asset's
    // shared run-time values (and later runs) keep theirs.
    engine::GameObject* object = host->CreateGameObject(InstanceName(asset));
    auto* list = object->AddComponent<RuntimeActionList>();
    // The final true holds back the start, because the value must be in the list's parameters
    // before its first action reads them.
    list->DownloadActions(asset, nullptr, 0, false, true, true);
    if (ActionParameter* p = list->GetParameter(parameterID)) {
        // A parameter of another kind keeps its value, and the run still starts after the warning.
        if (p->IsIntegerBased()) {
            p->intValue = parameterValue;
        } else {
            QVDebug::LogWarning("Cannot update " + asset->name + "'s parameter '" + p->label +
                                "' because it's value is not integer-based.");
        }
    }
    list->Interact(0, true);
    return list;
}

RuntimeActionList* ActionListAsset::RunAssetWithObject(ActionListAsset* asset,
                                                       engine::GameObject* parameterObject) {
    if (!asset || !KickStarter::actionListAssetManager() || asset->actions.empty()) {
        return RunAsset(asset, nullptr, 0, false, true);
    }
    engine::Host* host = engine::Host::Current();
    if (!host) return nullptr;
    engine::GameObject* object = host->CreateGameObject(InstanceName(asset));
    auto* list = object->AddComponent<RuntimeActionList>();
    list->DownloadActions(asset, nullptr, 0, false, true, true);
    // Only the first parameter is considered; if it is not a GameObject parameter the object is
    // ignored and the run goes ahead.
    if (list->NumParameters() > 0 && list->parameters[0].parameterType == ParameterType::GameObject) {
        list->parameters[0].SetValue(parameterObject);
    }
    list->Interact(0, true);
    return list;
}

void ActionListAsset::Interact() { RunAssetWithParameter(this, -1, 0); }
void ActionListAsset::Interact(int parameterID, int value) {
    RunAssetWithParameter(this, parameterID, value);
}
// Unlike the single-integer overload, this writes to the asset's shared run-time parameters, so
// the values outlast this run until ResetParameters clears them.
void ActionListAsset::Interact(const std::vector<ActionParameter>& newParameters) {
    AssignParameterValues(newParameters);
    Interact();
}
void ActionListAsset::RunFromIndex(int index) { RunAsset(this, nullptr, index, false, true); }

namespace {

// The run-time copy of the first parameter that matches, made from the authored one on first
// use so the asset's own values stay as authored.
template <class Match>
ActionParameter* RuntimeParameter(std::vector<ActionParameter>& runtimeParameters,
                                  const std::vector<ActionParameter>& parameters, Match matches) {
    // Existing copies are searched first, so a value set at run time wins over the authored one.
    for (ActionParameter& p : runtimeParameters) {
        if (matches(p)) return &p;
    }
    for (const ActionParameter& d : parameters) {
        if (matches(d)) {
            // Adding a copy can move the vector's storage, so a pointer from an earlier lookup
            // must not be kept across one that may add.
            runtimeParameters.emplace_back(d, true);
            return &runtimeParameters.back();
        }
    }
    return nullptr;
}

}  // namespace

ActionParameter* ActionListAsset::GetParameter(int id) {
    if (!useParameters || parameters.empty()) return nullptr;
    return RuntimeParameter(runtimeParameters, parameters, [id](const ActionParameter& p) { return p.ID == id; });
}

ActionParameter* ActionListAsset::GetParameter(const std::string& label) {
    if (!useParameters || parameters.empty()) return nullptr;
    return RuntimeParameter(runtimeParameters, parameters,
                            [&label](const ActionParameter& p) { return p.label == label; });
}

// Looking up each authored ID adds the copies still missing. They stand in order of first use:
// with authored IDs 1, 2, 3 and 3 already looked up, the result is 3, 1, 2, so match by ID and not
// by position. The caller gets the live vector, not a snapshot.
std::vector<ActionParameter>* ActionListAsset::GetParameters() {
    if (!useParameters || parameters.empty()) return nullptr;
    for (const ActionParameter& d : parameters) GetParameter(d.ID);
    return &runtimeParameters;
}

void ActionListAsset::AssignParameterValues(const std::vector<ActionParameter>& newParameters) {
    if (!useParameters || parameters.empty()) return;
    for (const ActionParameter& given : newParameters) {
        // IDs the asset does not have are skipped, and parameters not given keep their current
        // values.
        if (ActionParameter* p = GetParameter(given.ID)) p->CopyValues(given);
    }
}

void ActionListAsset::AfterDownloading() {
    // Dropping the copies makes the next lookup start again from the authored values; pointers
    // into them end here.
    if (revertToDefaultParametersAfterRunning) ResetParameters();
}

std::vector<RuntimeActionList*> ActionListAsset::GetRuntimeInstances() const {
    std::vector<RuntimeActionList*> out;
    ActionListAssetManager* manager = KickStarter::actionListAssetManager();
    if (!manager) return out;
    for (const ActiveList& record : manager->activeLists) {
        // There is no running test, so paused runs that still have a list are included; records
        // without a live list fail the cast below.
        if (!record.IsFor(this)) continue;
        if (auto* runtime = dynamic_cast<RuntimeActionList*>(record.actionList.get())) {
            out.push_back(runtime);
        }
    }
    return out;
}

void ActionListAsset::KillAllInstances() {
    ActionListAssetManager* manager = KickStarter::actionListAssetManager();
    if (!manager) return;
    // No action is exempt and the end is forced, so an asset of several instances loses all its
    // records instead of one.
    const int count = manager->EndAssetList(this, nullptr, true);
    QVDebug::Log("Ended " + std::to_string(count) + " instances of the ActionList Asset '" + name +
                     "'",
                 this);
}

}  // namespace QV
