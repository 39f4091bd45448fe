// The inventory answers come from the inventory classes. The rest are placeholders until the
// menu, speech and objective subsystems answer them: weak, so that a real definition elsewhere
// takes their place. Until then nothing is visible or spoken.

#include "qv/core/EventSubjects.h"

#include "qv/inventory/InvCollection.h"
#include "qv/inventory/InvInstance.h"

#define QV_PLACEHOLDER __attribute__((weak))

namespace QV {

bool InvInstanceIsValid(InvInstance* invInstance) {
    return InvInstance::IsValid(invInstance);
}
InvItem* InvInstanceItem(InvInstance* invInstance) {
    return invInstance ? invInstance->invItem : nullptr;
}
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

QV_PLACEHOLDER bool MenuElementIsVisible(MenuElement*) {
    return false;
}
QV_PLACEHOLDER Char* SpeechSpeaker(Speech*) {
    return nullptr;
}
QV_PLACEHOLDER int SpeechLineID(Speech*) {
    return -1;
}
QV_PLACEHOLDER Objective* ObjectiveInstanceObjective(ObjectiveInstance*) {
    return nullptr;
}
QV_PLACEHOLDER ObjectiveState* ObjectiveInstanceState(ObjectiveInstance*) {
    return nullptr;
}

}  // namespace QV
