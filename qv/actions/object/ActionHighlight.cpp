/*
 * Resolves the highlight target in AssignValues, then has Run send one request for it, either to
 * the scene object's Highlight or to the runtime inventory. AssignValues must come first, because
 * Run reads only what it stored: runtimeHighlightObject or invID. Run returns zero whichever
 * effect is asked for, so it asks for no wait.
 */
#include "qv/actions/object/ActionHighlight.h"

#include "qv/core/KickStarter.h"
#include "qv/inventory/RuntimeInventory.h"
#include "qv/sceneobjects/Highlight.h"

namespace QV {

void ActionHighlight::AssignValues(std::vector<ActionParameter>* parameters) {
    if (whatToHighlight == WhatToHighlight::SceneObject) {
        runtimeHighlightObject =
            AssignFile<Highlight>(parameters, parameterID, constantID, highlightObject.get());
    } else {
        invID = AssignInvItemID(parameters, parameterID, invID);
    }
}

void ActionHighlight::HighlightItem() const {
    RuntimeInventory* inventory = KickStarter::runtimeInventory();
    if (!inventory) return;
    // The instant calls cover on and off only. Either pulse type goes to the last branch even with
    // isInstant set.
    if (isInstant && highlightType == HighlightType::Enable) {
        inventory->HighlightItemOnInstant(invID);
    } else if (isInstant && highlightType == HighlightType::Disable) {
        inventory->HighlightItemOffInstant();
    } else {
        inventory->HighlightItem(invID, highlightType);
    }
}

void ActionHighlight::HighlightObject() const {
    // A target that was not resolved, or no longer exists, ends the action quietly.
    Highlight* highlight = runtimeHighlightObject.get();
    if (!highlight) return;
    switch (highlightType) {
        case HighlightType::Enable:
            isInstant ? highlight->HighlightOnInstant() : highlight->HighlightOn();
            break;
        case HighlightType::Disable:
            isInstant ? highlight->HighlightOffInstant() : highlight->HighlightOff();
            break;
        case HighlightType::PulseOnce:
            highlight->Flash();
            break;
        case HighlightType::PulseContinually:
            highlight->Pulse();
            break;
    }
}

float ActionHighlight::Run() {
    if (whatToHighlight == WhatToHighlight::InventoryItem) {
        HighlightItem();
    } else {
        HighlightObject();
    }
    return 0.0f;
}

}  // namespace QV
