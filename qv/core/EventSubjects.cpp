// Placeholders until the inventory, menu and speech subsystems answer these: weak, so that a
// real definition elsewhere takes their place. Until then no stack is valid and nothing is
// visible or spoken, so the hub raises only what does not depend on them.

#include "qv/core/EventSubjects.h"

#define QV_PLACEHOLDER __attribute__((weak))

namespace QV {

QV_PLACEHOLDER bool InvInstanceIsValid(InvInstance*) { return false; }
QV_PLACEHOLDER InvItem* InvInstanceItem(InvInstance*) { return nullptr; }
QV_PLACEHOLDER int InvInstanceCount(InvInstance*) { return 0; }
QV_PLACEHOLDER InvCollection* InvInstanceSource(InvInstance*) { return nullptr; }
QV_PLACEHOLDER bool InvCollectionIsPlayerInventory(InvCollection*) { return false; }
QV_PLACEHOLDER Container* InvCollectionSourceContainer(InvCollection*) { return nullptr; }
QV_PLACEHOLDER bool MenuElementIsVisible(MenuElement*) { return false; }
QV_PLACEHOLDER Char* SpeechSpeaker(Speech*) { return nullptr; }
QV_PLACEHOLDER int SpeechLineID(Speech*) { return -1; }
QV_PLACEHOLDER Objective* ObjectiveInstanceObjective(ObjectiveInstance*) { return nullptr; }
QV_PLACEHOLDER ObjectiveState* ObjectiveInstanceState(ObjectiveInstance*) { return nullptr; }

}  // namespace QV
