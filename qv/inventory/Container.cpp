/*
 * Runs a container's life in play: it builds its collection from the authored entries on Awake,
 * registers with the frame driver while enabled, and forwards changes and counts to the
 * collection. Being open is not stored here; it means that player input's activeContainer points
 * to this object. The other methods use invCollection without a null test, so each place that
 * assigns it supplies a real collection.
 */
#include "qv/inventory/Container.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "qv/control/PlayerInput.h"
#include "qv/core/EventManager.h"
#include "qv/core/IDAllocation.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/StateHandler.h"
#include "qv/inventory/ExistingPersistentComponent.h"
#include "qv/inventory/InvCollection.h"
#include "qv/inventory/InvInstance.h"
#include "qv/inventory/InventoryManager.h"
#include "qv/inventory/TranslatedText.h"
#include "qv/speech/QV_TextType.h"

namespace QV {

// For existing IDs 0, 1 and 3, the new entry gets 2.
ContainerItem::ContainerItem(int _linkedID, int _count, std::span<const int> idArray)
    : linkedID(_linkedID), count(_count), id(IDAllocation::LowestFreeID(idArray, 0)) {}

InvItem* ContainerItem::GetItem() const {
    InventoryManager* manager = KickStarter::inventoryManager();
    return manager ? manager->GetItem(linkedID) : nullptr;
}

// Starts with an empty collection so that calls before Awake have something to work on. The QV::
// prefix is needed because the class has methods called InvCollection that hide the type's name.
Container::Container() : invCollection(std::make_shared<QV::InvCollection>()) {}
Container::~Container() = default;

void Container::CreateDefaultInstances() {
    // Replaces the whole collection, so anything added earlier is dropped from this container.
    invCollection = std::make_shared<QV::InvCollection>(*this);
}

// The authored entries are in place once the object is built.
void Container::Awake() {
    CreateDefaultInstances();
}

void Container::OnEnable() {
    RegisterWithStateHandler();
}

// The frame driver may come after the container on a scene's first frame.
void Container::Start() {
    // If OnEnable already found the driver, this registers the same container a second time, so
    // Register must tolerate repeats.
    RegisterWithStateHandler();
}

void Container::OnDisable() {
    if (StateHandler* handler = ExistingPersistentComponent<StateHandler>())
        handler->Unregister(this);
}

void Container::RegisterWithStateHandler() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Register(this);
}

// Opening and closing

void Container::Interact() {
    Open();
}

void Container::Open() {
    if (!gameObject()->activeInHierarchy()) {
        QVDebug::LogWarning(
            "Cannot open Container " + gameObject()->name + " because its GameObject is disabled.",
            this);
        return;
    }
    PlayerInput* input = KickStarter::playerInput();
    // Opening the container that is already open sends no second event.
    if (!input || input->activeContainer.get() == this) return;
    // Set before the event goes out, so listeners already find this container open.
    input->activeContainer = this;
    EventManager::Call_OnContainerOpenClose(this, true);
}

void Container::Close() {
    PlayerInput* input = KickStarter::playerInput();
    // Only the open container can close, so a stray call can't shut a different one.
    if (!input || input->activeContainer.get() != this) return;
    input->activeContainer = nullptr;
    EventManager::Call_OnContainerOpenClose(this, false);
}

// Contents

Container::Stack Container::Add(int _id, int amount) {
    return invCollection->Add(std::make_shared<InvInstance>(_id, amount), true);
}

Container::Stack Container::Add(const Stack& addInstance) {
    return invCollection->Add(addInstance, true);
}

Container::Stack Container::InsertAt(const Stack& itemInstance, int index, int amountOverride) {
    // Has to come first, since the next line dereferences the stack.
    if (!InvInstance::IsValid(itemInstance)) return nullptr;
    // A negative override is raised to 0, so -3 is treated like the default.
    itemInstance->TransferCount(std::max(amountOverride, 0));
    return invCollection->Insert(itemInstance, index, OccupiedSlotBehaviour::ShiftItems, true);
}

void Container::Remove(int itemID, int amount) {
    invCollection->Delete(itemID, amount);
}

void Container::Remove(const Stack& invInstance) {
    invCollection->Delete(invInstance);
}

void Container::Remove(int itemID) {
    invCollection->DeleteAllOfType(itemID);
}

void Container::RemoveAll() {
    invCollection->DeleteAll();
}

int Container::GetCount(int invID) const {
    return invCollection->GetCount(invID, true);
}

int Container::Count() const {
    return invCollection->GetCount(true);
}

int Container::FilledSlots() const {
    // Counts valid stacks rather than the list's length, because slots may be empty: a stack, a
    // gap and a stack give 2.
    return static_cast<int>(
        std::count_if(invCollection->invInstances.begin(), invCollection->invInstances.end(),
                      [](const Stack& slot) { return InvInstance::IsValid(slot); }));
}

bool Container::IsFull() const {
    // With maxSlots 4, four or more filled slots count as full; with 0 the first test fails and it
    // never is.
    return maxSlots > 0 && FilledSlots() >= maxSlots;
}

void Container::InvCollection(std::shared_ptr<QV::InvCollection> value) {
    // Null is swapped for an empty collection to keep the member usable.
    invCollection = value ? std::move(value) : std::make_shared<QV::InvCollection>();
}

// Texts

std::string Container::GetLabel(int languageNumber) const {
    return TranslatedText(label, labelLineID, languageNumber, QV_TextType::Container);
}

// There is just one text, so the index is ignored here and in GetTranslationID.
std::string Container::GetTranslatableString(int /*index*/) const {
    return label;
}

int Container::GetTranslationID(int /*index*/) const {
    return labelLineID;
}

engine::MessageTable Container::GetMessageTable() const {
    // Static, so the handlers still exist after the call returns.
    static const engine::MessageHandler kHandlers[] = {QV_MESSAGE(Container, Interact)};
    return kHandlers;
}

}  // namespace QV
