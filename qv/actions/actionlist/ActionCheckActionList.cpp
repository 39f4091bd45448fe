/*
 * Answers whether another list is running, or whether this action is being skipped. AssignValues
 * resolves the target for the chosen source, Run or Skip records which way the action was entered,
 * and CheckCondition reads both, so it must come after them.
 */
#include "qv/actions/actionlist/ActionCheckActionList.h"

#include "qv/actionlists/ActionList.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/ActionListAssetManager.h"
#include "qv/actionlists/ActionListManager.h"
#include "qv/core/KickStarter.h"

namespace QV {

void ActionCheckActionList::AssignValues(std::vector<ActionParameter>* parameters) {
    if (listSource == ActionListSource::AssetFile) {
        runtimeActionListAsset =
            AssignObject<ActionListAsset>(parameters, parameterID, actionListAsset.get());
    } else {
        runtimeActionList =
            AssignFile<ActionList>(parameters, parameterID, constantID, actionList.get());
    }
}

float ActionCheckActionList::Run() {
    // Clears what an earlier Skip left behind, so a list that was skipped once is checked normally
    // on its next run.
    isSkipping = false;
    return 0.0f;
}

bool ActionCheckActionList::IsTargetSkippable() const {
    if (listSource == ActionListSource::InScene) return actionList && actionList->IsSkippable();
    return actionListAsset && actionListAsset->IsSkippable();
}

bool ActionCheckActionList::CheckCondition() {
    if (checkSelfSkipping) return isSkipping;
    // A skippable target is skipped along with this list: it counts as ended.
    if (isSkipping && IsTargetSkippable()) return false;
    if (listSource == ActionListSource::InScene) {
        ActionListManager* lists = KickStarter::actionListManager();
        // A missing list or manager counts as not running, so the check is false.
        return runtimeActionList && lists && lists->IsListRunning(runtimeActionList.get());
    }
    ActionListAssetManager* assets = KickStarter::actionListAssetManager();
    return runtimeActionListAsset && assets && assets->IsListRunning(runtimeActionListAsset.get());
}

void ActionCheckActionList::SetLastResult(int index) {
    if (IsTargetSkippable() || checkSelfSkipping) {
        // Drops any stored result instead of recording this one.
        ResetLastResult();
        return;
    }
    ActionCheck::SetLastResult(index);
}

}  // namespace QV
