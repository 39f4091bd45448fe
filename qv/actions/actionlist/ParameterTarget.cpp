/*
 * Picks the parameter list for a target by trying the choices in order: the running list, then the
 * asset, then the scene list, whose own source decides whether its asset's parameters stand in for
 * its own.
 */
#include "qv/actions/actionlist/ParameterTarget.h"

#include "qv/actionlists/Action.h"
#include "qv/actionlists/ActionList.h"
#include "qv/actionlists/ActionListAsset.h"

namespace QV {

std::vector<ActionParameter>* ParameterTarget::Find(bool own, std::vector<ActionParameter>* running,
                                                    ActionListSource source,
                                                    engine::Ref<ActionList>& actionList,
                                                    int actionListConstantID,
                                                    ActionListAsset* actionListAsset) {
    if (own) return running;
    if (source == ActionListSource::AssetFile) {
        return actionListAsset ? actionListAsset->GetParameters() : nullptr;
    }
    // Writes the resolved list back, so the caller's reference changes too.
    actionList = Action::AssignFile<ActionList>(actionListConstantID, actionList.get());
    ActionList* list = actionList.get();
    if (!list) return nullptr;
    if (list->source == ActionListSource::AssetFile) {
        ActionListAsset* asset = list->assetFile.get();
        // An asset that is missing, takes no parameters or is not synced leaves the list's own
        // values in use.
        if (asset && asset->useParameters && list->syncParamValues) return asset->GetParameters();
        return &list->parameters;
    }
    return list->useParameters ? &list->parameters : nullptr;
}

}  // namespace QV
