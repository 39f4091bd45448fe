/*
 * Answers event queries by forwarding them to the event system or to the raycaster behind a hit,
 * with null when there is none.
 */
#include "engine/ui/PointerEventData.h"

#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/EventSystem.h"

namespace engine {

BaseInputModule* BaseEventData::currentInputModule() const {
    return eventSystem_ ? eventSystem_->currentInputModule() : nullptr;
}

GameObject* BaseEventData::selectedObject() const {
    return eventSystem_ ? eventSystem_->currentSelectedGameObject() : nullptr;
}

// Hands this event along with the selection change; without an event system the call does nothing.
void BaseEventData::selectedObject(GameObject* value) {
    if (eventSystem_) eventSystem_->SetSelectedGameObject(value, this);
}

const Camera* PointerEventData::enterEventCamera() const {
    return pointerCurrentRaycast.module ? pointerCurrentRaycast.module.get()->eventCamera()
                                        : nullptr;
}

const Camera* PointerEventData::pressEventCamera() const {
    return pointerPressRaycast.module ? pointerPressRaycast.module.get()->eventCamera() : nullptr;
}

}  // namespace engine
