/*
 * Pauses or resumes a scene list or an asset's running copies, and can hold the calling list until
 * a pause has taken hold. AssignValues settles the target, then the first Run goes to Start and
 * later ones only ask StillRunning. The isRunning flag, shared by all three steps, tells the first
 * call from the later ones. A return of 0 means finished, and defaultPauseTime means call again.
 */
#include "qv/actions/actionlist/ActionPauseActionList.h"

#include <algorithm>

#include "qv/actionlists/ActionList.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/ActionListAssetManager.h"
#include "qv/actionlists/ActionListManager.h"
#include "qv/actionlists/RuntimeActionList.h"
#include "qv/core/KickStarter.h"

namespace QV {

namespace {

// Compares addresses, so it finds this very action and not an equal one elsewhere.
bool Holds(const ActionListAsset* asset, const Action* action) {
    return std::any_of(asset->actions.begin(), asset->actions.end(),
                       [action](const std::unique_ptr<Action>& a) { return a.get() == action; });
}

}  // namespace

void ActionPauseActionList::AssignValues(std::vector<ActionParameter>* parameters) {
    // An asset given by a parameter replaces actionListAsset itself, while a scene list goes into
    // a separate run-time reference and leaves actionList as authored.
    if (listSource == ActionListSource::AssetFile) {
        actionListAsset =
            AssignObject<ActionListAsset>(parameters, parameterID, actionListAsset.get());
    } else {
        _runtimeActionList =
            AssignFile<ActionList>(parameters, parameterID, constantID, actionList.get());
    }
}

float ActionPauseActionList::Run() {
    if (!isRunning) return Start();
    if (StillRunning()) return defaultPauseTime;
    isRunning = false;
    return 0.0f;
}

float ActionPauseActionList::Start() {
    // Set before anything else; each path that does not wait must clear it again, or the next run
    // would poll instead of starting.
    isRunning = true;
    runtimeActionLists.clear();
    ActionListAsset* asset = actionListAsset.get();
    ActionList* list = _runtimeActionList.get();
    const bool fromAsset = listSource == ActionListSource::AssetFile;
    ActionListAssetManager* assets = KickStarter::actionListAssetManager();
    ActionListManager* lists = KickStarter::actionListManager();

    if (pauseResume == PauseResume::Resume) {
        // Resuming the own list does nothing: it runs already.
        if (fromAsset && asset && !Holds(asset, this) && assets) {
            assets->Resume(asset, rerunPausedActions);
        } else if (!fromAsset && list && list->IndexOf(this) < 0 && lists) {
            lists->Resume(list, rerunPausedActions);
        }
        isRunning = false;
        return 0.0f;
    }

    if (fromAsset) {
        if (asset && Holds(asset, this)) {
            LogWarning(
                "An ActionList Asset cannot Pause itself - it must be performed indirectly.");
        } else if (asset && assets) {
            // Keeps the copies this pause affected, so that the wait concerns them alone and not
            // copies started later.
            for (RuntimeActionList* paused : assets->Pause(asset))
                runtimeActionLists.emplace_back(paused);
            // If no copy was paused there is nothing to wait for, and the action ends at once.
            if (willWait && !runtimeActionLists.empty()) return defaultPauseTime;
        }
    } else if (list) {
        if (list->IndexOf(this) >= 0) {
            LogWarning("An ActionList cannot Pause itself - it must be performed indirectly.");
        } else {
            list->Pause();
            if (willWait) return defaultPauseTime;
        }
    }
    isRunning = false;
    return 0.0f;
}

bool ActionPauseActionList::StillRunning() const {
    if (listSource == ActionListSource::InScene) {
        ActionListManager* lists = KickStarter::actionListManager();
        return lists && lists->IsListRunning(_runtimeActionList.get());
    }
    ActionListAssetManager* assets = KickStarter::actionListAssetManager();
    if (!assets) return false;
    // With three copies paused and two ended, the third still holds the action. An emptied
    // reference counts as ended.
    return std::any_of(runtimeActionLists.begin(), runtimeActionLists.end(),
                       [assets](const engine::Ref<RuntimeActionList>& copy) {
                           return copy && assets->IsListRunning(copy.get());
                       });
}

}  // namespace QV
