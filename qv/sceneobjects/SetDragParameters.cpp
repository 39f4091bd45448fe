/*
 * Listens for action lists that begin and, when one belongs to the draggable or pick-up on the
 * same object, fills in its parameters. The listener lives from OnEnable to OnDisable. A starting
 * list passes through OwnParameterID, which picks the parameter that should hold this object, and
 * the values are assigned only if it does.
 */
#include "qv/sceneobjects/SetDragParameters.h"

#include "engine/core/GameObject.h"
#include "qv/actionlists/ActionList.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/core/EventManager.h"
#include "qv/core/QVDebug.h"
#include "qv/sceneobjects/Moveable_Drag.h"
#include "qv/sceneobjects/Moveable_PickUp.h"

namespace QV {

void SetDragParameters::OnEnable() {
    drag = GetComponent<Moveable_Drag>();
    pickUp = GetComponent<Moveable_PickUp>();
    if (!drag && !pickUp) {
        QVDebug::LogWarning(
            "The 'Set Drag parameters' component must be attached to either a Draggable or "
            "PickUp object to work.",
            this);
        // With neither component present there is no subscription, so the object stays idle until
        // it is enabled again.
        return;
    }
    // The handler captures this, so the connection has to be dropped in OnDisable.
    beginConnection_ = EventManager::OnBeginActionList.Subscribe(
        [this](ActionList* list, ActionListAsset* asset, int, bool) {
            OnBeginActionList(list, asset);
        });
}

void SetDragParameters::OnDisable() {
    beginConnection_.Disconnect();
}

int SetDragParameters::OwnParameterID(const ActionListAsset* asset) const {
    if (const Moveable_Drag* d = drag.get()) {
        const ActionListAsset* onMove = d->actionListAssetOnMove.get();
        const ActionListAsset* onDrop = d->actionListAssetOnDrop.get();
        // The setting counts only when both lists are present. With dragAsset at OnDrop, the move
        // list gives -1 if a drop list exists, but moveParameterID if it is the only one. The
        // caller has already rejected a null asset, which would otherwise match an empty slot.
        if (asset == onMove)
            return onDrop && dragAsset == DragAsset::OnDrop ? -1 : d->moveParameterID;
        if (asset == onDrop)
            return onMove && dragAsset == DragAsset::OnMove ? -1 : d->dropParameterID;
    }
    if (const Moveable_PickUp* p = pickUp.get()) {
        const ActionListAsset* onGrab = p->actionListAssetOnGrab.get();
        const ActionListAsset* onDrop = p->actionListAssetOnDrop.get();
        if (asset == onGrab)
            return onDrop && pickUpAsset == PickUpAsset::OnDrop ? -1 : p->moveParameterID;
        if (asset == onDrop)
            return onGrab && pickUpAsset == PickUpAsset::OnGrab ? -1 : p->dropParameterID;
    }
    return -1;
}

// Only the object's own lists are served, and only a run that names this object: any other
// asset that happens to begin keeps its own values.
void SetDragParameters::OnBeginActionList(ActionList* list, ActionListAsset* asset) {
    if (!list || !asset || asset->NumParameters() == 0) return;
    const int id = OwnParameterID(asset);
    if (id < 0) return;
    const ActionParameter* parameter = list->GetParameter(id);
    // A shared asset can be run by several objects; this comparison keeps the others' runs from
    // receiving this object's values.
    if (!parameter || parameter->gameObject.get() != gameObject()) return;
    AssignParameterValues(list, 0);
}

}  // namespace QV
