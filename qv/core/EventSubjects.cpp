// The inventory and objective answers come from their classes. The menu and speech answers are
// placeholders until those subsystems exist (replace them here): nothing is visible or spoken.

#include "qv/core/EventSubjects.h"

#include "qv/inventory/InvCollection.h"
#include "qv/inventory/InvInstance.h"
#include "qv/inventory/ObjectiveInstance.h"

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

bool MenuElementIsVisible(MenuElement*) {
    return false;
}
Char* SpeechSpeaker(Speech*) {
    return nullptr;
}
int SpeechLineID(Speech*) {
    return -1;
}
Objective* ObjectiveInstanceObjective(ObjectiveInstance* objectiveInstance) {
    return objectiveInstance ? objectiveInstance->linkedObjective : nullptr;
}
ObjectiveState* ObjectiveInstanceState(ObjectiveInstance* objectiveInstance) {
    return objectiveInstance ? objectiveInstance->CurrentState() : nullptr;
}

}  // namespace QV
