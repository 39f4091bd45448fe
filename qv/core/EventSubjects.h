#pragma once
// The few questions the event hub asks of the objects it passes on: is an inventory stack
// valid, which item and collection is it of, is a menu element visible, who speaks a line.
// Their own classes answer them; the hub includes only this header, so that it stays free of
// those subsystems' headers. Every answer is safe for a missing object.

namespace QV {

class Char;
class Container;
class InvCollection;
class InvInstance;
class InvItem;
class MenuElement;
class Objective;
class ObjectiveInstance;
class ObjectiveState;
class Speech;

// A stack counts as valid when it exists and holds an item (InvInstance::IsValid).
bool InvInstanceIsValid(InvInstance* invInstance);
InvItem* InvInstanceItem(InvInstance* invInstance);
int InvInstanceCount(InvInstance* invInstance);
// The collection the stack belongs to (InvInstance::GetSource), or none.
InvCollection* InvInstanceSource(InvInstance* invInstance);
bool InvCollectionIsPlayerInventory(InvCollection* invCollection);
// The container whose collection it is (InvCollection::GetSourceContainer), or none.
Container* InvCollectionSourceContainer(InvCollection* invCollection);

bool MenuElementIsVisible(MenuElement* element);

Char* SpeechSpeaker(Speech* speech);
// The line ID of the speech's log entry.
int SpeechLineID(Speech* speech);

Objective* ObjectiveInstanceObjective(ObjectiveInstance* objectiveInstance);
ObjectiveState* ObjectiveInstanceState(ObjectiveInstance* objectiveInstance);

}  // namespace QV
