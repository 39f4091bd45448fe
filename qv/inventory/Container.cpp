#include "qv/inventory/Container.h"

#include "qv/core/IDAllocation.h"
#include "qv/core/InventoryManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/StateHandler.h"
#include "qv/inventory/InvCollection.h"

namespace QV {

ContainerItem::ContainerItem(int _linkedID, int _count, std::span<const int> idArray)
    : linkedID(_linkedID), count(_count), id(IDAllocation::LowestFreeID(idArray, 0)) {}

InvItem* ContainerItem::GetItem() const {
    InventoryManager* manager = KickStarter::inventoryManager();
    return manager ? manager->GetItem(linkedID) : nullptr;
}

Container::Container() : invCollection(std::make_shared<InvCollection>()) {}
Container::~Container() = default;

void Container::CreateDefaultInstances() {
    invCollection = std::make_shared<InvCollection>(*this);
}

// The authored entries are in place once the object is built.
void Container::Awake() {
    CreateDefaultInstances();
}

void Container::OnEnable() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Register(this);
}

void Container::OnDisable() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Unregister(this);
}

}  // namespace QV
