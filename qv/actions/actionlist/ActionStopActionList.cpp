/*
 * Ends a scene list or an asset's copies within a single Run and never waits. AssignValues must
 * come first for a scene list, because Run reads only the reference resolved there.
 */
#include "qv/actions/actionlist/ActionStopActionList.h"

#include "qv/actionlists/ActionList.h"
#include "qv/actionlists/ActionListAssetManager.h"
#include "qv/core/KickStarter.h"

namespace QV {

void ActionStopActionList::AssignValues(std::vector<ActionParameter>* parameters) {
    // The asset is never taken from a parameter.
    if (listSource == ActionListSource::InScene) {
        runtimeActionList =
            AssignFile<ActionList>(parameters, parameterID, constantID, actionList.get());
    }
}

float ActionStopActionList::Run() {
    if (listSource == ActionListSource::InScene) {
        if (ActionList* list = runtimeActionList.get()) list->Kill();
        return 0.0f;
    }
    ActionListAsset* asset = invActionList.get();
    ActionListAssetManager* assets = KickStarter::actionListAssetManager();
    // Without an asset or a manager nothing is ended, and the action still finishes normally.
    if (asset && assets) assets->EndAssetList(asset, this, killAllInstances);
    return 0.0f;
}

}  // namespace QV
