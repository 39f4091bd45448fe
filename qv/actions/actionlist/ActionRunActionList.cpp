/*
 * Starts another list, hands it parameter values and optionally waits for its end. AssignValues
 * must come first, since it settles the target, the values and the run mode in force. The first
 * Run then goes to Start, which sends values before the target starts, and later ones go to Poll
 * until Complete resets the state. Skip sends the same values but fast-forwards the target
 * instead. A return of 0 means finished, and defaultPauseTime means call again.
 */
#include "qv/actions/actionlist/ActionRunActionList.h"

#include <algorithm>

#include "qv/actionlists/ActionList.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/ActionListAssetManager.h"
#include "qv/actionlists/ActionListManager.h"
#include "qv/actionlists/RuntimeActionList.h"
#include "qv/actionlists/SetParametersBase.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QuelGame.h"

namespace QV {

namespace {

bool Holds(const std::vector<std::unique_ptr<Action>>& actions, const Action* action) {
    return std::any_of(actions.begin(), actions.end(),
                       [action](const std::unique_ptr<Action>& a) { return a.get() == action; });
}

}  // namespace

// ---- Upgrading and binding ----

void ActionRunActionList::Upgrade() {
    Action::Upgrade();
    // Lists that did not run in parallel used to give way to the list they started.
    if (!runInParallel) {
        // Setting the flag makes the conversion happen once; a second Upgrade leaves the endings
        // alone, even if they have been edited since.
        runInParallel = true;
        if (endings.empty()) {
            endings.push_back(Action::GenerateStopActionEnd());
        } else {
            endings[0] = Action::GenerateStopActionEnd();
        }
    }
    if (setParameters) {
        runMode = RunMode::SetParametersAndRun;
        // Cleared so that a later Upgrade cannot override a run mode chosen afterwards.
        setParameters = false;
    }
}

void ActionRunActionList::AssignParentList(ActionList* list) {
    isSkippable = list && list->IsSkippable();
}

void ActionRunActionList::AssignValues(std::vector<ActionParameter>* parameters) {
    isAwaitingDelay = false;
    // The mode is worked out on a copy, so forcing RunOnly for one run leaves the authored runMode
    // intact.
    runtimeRunMode = runMode;
    // A list a parameter names may be any list: its parameters are not to be guessed at.
    if (listSource == ActionListSource::InScene) {
        actionList = AssignFile<ActionList>(parameters, parameterID, constantID, actionList.get());
        jumpToAction = AssignInteger(parameters, jumpToActionParameterID, jumpToAction);
        if (parameterID > 0) runtimeRunMode = RunMode::RunOnly;
    } else {
        invActionList =
            AssignObject<ActionListAsset>(parameters, assetParameterID, invActionList.get());
        if (assetParameterID > 0) runtimeRunMode = RunMode::RunOnly;
    }
    if (!parameters) return;
    // The two lists are paired by index; the shorter one sets the limit, so a mismatch cannot read
    // past either end.
    const std::size_t count = std::min(localParameters.size(), parameterIDs.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (parameterIDs[i] < 0) continue;
        if (const ActionParameter* source = GetParameterWithID(parameters, parameterIDs[i])) {
            // Overwrites the local value, which SendParameters later passes on. If no parameter
            // has the ID, the value already there is kept.
            localParameters[i].CopyValues(*source);
        }
    }
}

// ---- Parameters ----

int ActionRunActionList::StartIndex(
    const std::vector<std::unique_ptr<Action>>& targetActions) const {
    // A reference to the action itself wins over the stored number, so the jump survives
    // reordering: if the target now sits at index 3 and jumpToAction says 2, the result is 3.
    // Without a match the number is used.
    if (const Action* target = jumpToActionActual.get()) {
        for (std::size_t i = 1; i < targetActions.size(); ++i) {
            if (targetActions[i].get() == target) return static_cast<int>(i);
        }
    }
    return jumpToAction;
}

void ActionRunActionList::SendParameters(std::vector<ActionParameter>& targetParameters,
                                         bool targetIsAsset) {
    if (runtimeRunMode == RunMode::RunOnly) return;
    // Done once per action, and remembered through Reflect: local values take the IDs of the
    // target's parameters by position. With two local values and three target parameters, a
    // warning is logged and the first two receive IDs.
    if (!hasUpgradedAgain) {
        if (!localParameters.empty() && localParameters.size() != targetParameters.size()) {
            LogWarning(
                "Parameter mismatch detected - please check the 'ActionList: Run' Action "
                "for its parameter values.");
        }
        const std::size_t count = std::min(localParameters.size(), targetParameters.size());
        for (std::size_t i = 0; i < count; ++i) localParameters[i].ID = targetParameters[i].ID;
        hasUpgradedAgain = true;
    }
    // Comes after the IDs are in place. parameterIDs goes along because its entries are paired by
    // index with localParameters.
    SetParametersBase::SyncLists(targetParameters, localParameters, parameterIDs);
    SetParametersBase::BulkAssignParameterValues(targetParameters, localParameters, targetIsAsset,
                                                 isAssetFile);
}

bool ActionRunActionList::SendToSceneList(ActionList& list) {
    ActionListAsset* asset = list.assetFile.get();
    // A scene list that draws on an asset has two places for its values: its own parameters, or,
    // with syncParamValues, the set the asset itself holds at run time.
    if (list.source == ActionListSource::AssetFile) {
        if (asset && asset->useParameters) {
            if (!list.syncParamValues) {
                SendParameters(list.parameters, false);
            } else if (std::vector<ActionParameter>* runtime = asset->GetParameters()) {
                SendParameters(*runtime, true);
            }
        }
    } else if (list.useParameters) {
        SendParameters(list.parameters, false);
    }
    // Depends on the mode alone: even when no values were sent, SetParametersOnly keeps the list
    // from starting.
    return runtimeRunMode != RunMode::SetParametersOnly;
}

bool ActionRunActionList::SendToAsset(ActionListAsset& asset) {
    if (!asset.useParameters) return true;
    if (std::vector<ActionParameter>* runtime = asset.GetParameters())
        SendParameters(*runtime, true);
    return runtimeRunMode != RunMode::SetParametersOnly;
}

// ---- Running ----

float ActionRunActionList::Run() {
    return isRunning ? Poll() : Start();
}

// The common way out of Start and Poll. It drops the subscription and clears both flags, so the
// next Run begins afresh.
float ActionRunActionList::Complete() {
    StopListening();
    isAwaitingDelay = false;
    isRunning = false;
    return 0.0f;
}

float ActionRunActionList::Start() {
    runtimeActionList = nullptr;
    isRunning = true;
    ActionList* list = actionList.get();
    if (listSource == ActionListSource::InScene) {
        // A list that contains this action is refused too, since restarting it would end the very
        // list that is running the action.
        if (!list || list->IndexOf(this) >= 0) {
            LogWarning("Could not find ActionList to run.");
            return Complete();
        }
        if (ActionListManager* lists = KickStarter::actionListManager();
            lists && lists->IsListRunning(list)) {
            // A target already under way is ended first, so it restarts with the new values.
            lists->EndList(list);
        }
        if (!SendToSceneList(*list)) return Complete();
        list->Interact(runFromStart ? 0 : StartIndex(list->GetActions()), !isSkippable);
    } else {
        ActionListAsset* asset = invActionList.get();
        if (!asset || Holds(asset->actions, this)) {
            LogWarning("Could not find ActionList asset to run");
            return Complete();
        }
        if (!SendToAsset(*asset)) return Complete();
        // An asset limited to one copy has its running copy ended before the new one starts;
        // otherwise copies may run side by side.
        if (!asset->canRunMultipleInstances) {
            if (ActionListAssetManager* assets = KickStarter::actionListAssetManager()) {
                assets->EndAssetList(asset);
            }
        }
        // The new copy is kept because Poll and Skip need to tell it from other copies of the same
        // asset.
        runtimeActionList = QuelGame::RunActionListAsset(
            asset, nullptr, runFromStart ? 0 : StartIndex(asset->actions), false, !isSkippable);
    }

    if (runInParallel && !willWait) return Complete();
    // Without this flag the first Poll would find the list idle during its delay and finish too
    // soon. With a triggerTime of 2, each Poll keeps waiting until the end event for that list
    // clears the flag, and the next Poll completes.
    if (listSource == ActionListSource::InScene && list->triggerTime > 0.0f) {
        // The list is not running until its delay has passed.
        isAwaitingDelay = true;
        // The callback captures this, so the connection is held in a member and must not outlive
        // the action.
        endListConnection_ = EventManager::OnEndActionList.Subscribe(
            [this](ActionList* ended, ActionListAsset* asset, bool skipping) {
                OnEndActionList(ended, asset, skipping);
            });
    }
    return defaultPauseTime;
}

float ActionRunActionList::Poll() {
    if (listSource == ActionListSource::InScene) {
        ActionList* list = actionList.get();
        if (!list) return Complete();
        // Has to precede the running check, which cannot tell a delayed list from one that has
        // ended.
        if (isAwaitingDelay) return defaultPauseTime;
        ActionListManager* lists = KickStarter::actionListManager();
        if (lists && lists->IsListRunning(list)) return defaultPauseTime;
        return Complete();
    }
    ActionListAsset* asset = invActionList.get();
    ActionListAssetManager* assets = KickStarter::actionListAssetManager();
    if (asset && assets) {
        // A copy among several is waited for by itself; a single copy by its asset.
        const bool running =
            asset->canRunMultipleInstances
                ? runtimeActionList && assets->IsListRunning(runtimeActionList.get())
                : assets->IsListRunning(asset);
        if (running) return defaultPauseTime;
    }
    return Complete();
}

void ActionRunActionList::OnEndActionList(ActionList* list, ActionListAsset*, bool) {
    // The event reports every list that ends, so others are ignored.
    if (list && list == actionList.get() && isAwaitingDelay) {
        isAwaitingDelay = false;
        StopListening();
    }
}

void ActionRunActionList::StopListening() {
    endListConnection_ = engine::ScopedConnection();
}

// ---- Skipping ----

void ActionRunActionList::Skip() {
    if (listSource == ActionListSource::InScene) {
        ActionList* list = actionList.get();
        // SendToSceneList returns false for SetParametersOnly: the values are set, but the list is
        // not skipped.
        if (!list || !SendToSceneList(*list)) return;
        list->Skip(runFromStart ? 0 : StartIndex(list->GetActions()));
        return;
    }
    ActionListAsset* asset = invActionList.get();
    if (!asset || !SendToAsset(*asset)) return;
    // A copy this action started earlier, if it cannot be skipped itself, is ended so that it does
    // not run on beside the skipped one.
    if (RuntimeActionList* started = runtimeActionList.get();
        started && !asset->IsSkippable() && asset->canRunMultipleInstances) {
        if (ActionListAssetManager* assets = KickStarter::actionListAssetManager()) {
            assets->EndAssetList(started);
        }
    }
    QuelGame::SkipActionListAsset(asset, runFromStart ? 0 : StartIndex(asset->actions), nullptr);
}

}  // namespace QV
