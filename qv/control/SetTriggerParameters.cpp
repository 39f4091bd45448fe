/*
 * Writes the stored values into a trigger when it is announced as running, provided it sits on
 * this object and takes its actions from an asset file with parameters. The trigger found on
 * enabling is served directly, while others on the object must first pass a comparison of
 * parameter counts.
 */
#include "qv/control/SetTriggerParameters.h"

#include "qv/actionlists/ActionListAsset.h"
#include "qv/control/QV_Trigger.h"
#include "qv/core/EventManager.h"

namespace QV {

void SetTriggerParameters::OnEnable() {
    ownTrigger = GetComponent<QV_Trigger>();
    runTrigger_ = EventManager::OnRunTrigger.Subscribe(
        [this](QV_Trigger* trigger, engine::GameObject* object) { OnRunTrigger(trigger, object); });
}

void SetTriggerParameters::OnDisable() {
    runTrigger_.Disconnect();
}

void SetTriggerParameters::OnRunTrigger(QV_Trigger* trigger, engine::GameObject*) {
    if (!trigger || trigger->source != ActionListSource::AssetFile) return;
    const ActionListAsset* asset = trigger->assetFile.get();
    if (!asset || asset->NumParameters() == 0) return;
    if (trigger->gameObject() != gameObject()) return;
    if (trigger == ownTrigger.get()) {
        AssignParameterValues(trigger, 0);
        return;
    }
    // Another trigger on this object shares the values when its list takes as many.
    const QV_Trigger* own = ownTrigger.get();
    const ActionListAsset* ownAsset = own ? own->assetFile.get() : nullptr;
    // Only the counts are compared, not the kinds: two parameters here match two there, but not
    // three. Without an asset on the own trigger there is no count to hold against the other, so
    // it is served.
    if (!ownAsset || ownAsset->NumParameters() == asset->NumParameters()) {
        AssignParameterValues(trigger, 0);
    }
}

}  // namespace QV
