// The inventory, objective, speech and menu answers come from their classes.

#include "qv/core/EventSubjects.h"

#include "qv/inventory/InvCollection.h"
#include "qv/inventory/InvInstance.h"
#include "qv/inventory/ObjectiveInstance.h"
#include "qv/menus/elements/MenuElement.h"
#include "qv/speech/Speech.h"

namespace QV {

// The pointer goes on unchecked because the static IsValid takes the null case itself; the other
// functions here test it before they touch the object.
bool InvInstanceIsValid(InvInstance* invInstance) {
    return InvInstance::IsValid(invInstance);
}
InvItem* InvInstanceItem(InvInstance* invInstance) {
    return invInstance ? invInstance->invItem : nullptr;
}
// A null stack counts as 0, so a caller can add or compare counts without a test of its own.
int InvInstanceCount(InvInstance* invInstance) {
    return invInstance ? invInstance->count : 0;
}
InvCollection* InvInstanceSource(InvInstance* invInstance) {
    return invInstance ? invInstance->GetSource() : nullptr;
}
bool InvCollectionIsPlayerInventory(InvCollection* invCollection) {
    return invCollection && invCollection->IsPlayerInventory();
}
Container* InvCollectionSourceContainer(InvCollection* invCollection) {
    return invCollection ? invCollection->GetSourceContainer() : nullptr;
}

// The && stops before the call when there is no element, so a missing element reads as not
// visible.
bool MenuElementIsVisible(MenuElement* element) {
    return element && element->IsVisible();
}
Char* SpeechSpeaker(Speech* speech) {
    return speech ? speech->GetSpeakingCharacter() : nullptr;
}
// No speech gives -1 rather than 0, which keeps it apart from a speech whose LineID is 0.
int SpeechLineID(Speech* speech) {
    return speech ? speech->LineID() : -1;
}
Objective* ObjectiveInstanceObjective(ObjectiveInstance* objectiveInstance) {
    return objectiveInstance ? objectiveInstance->linkedObjective : nullptr;
}
ObjectiveState* ObjectiveInstanceState(ObjectiveInstance* objectiveInstance) {
    return objectiveInstance ? objectiveInstance->CurrentState() : nullptr;
}

}  // namespace QV
