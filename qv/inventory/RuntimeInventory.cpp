#include "qv/inventory/RuntimeInventory.h"

#include "qv/inventory/InvCollection.h"

namespace QV {

RuntimeInventory::RuntimeInventory() : playerInvCollection(std::make_shared<InvCollection>()) {}

RuntimeInventory::~RuntimeInventory() = default;

void RuntimeInventory::OnInitPersistentEngine() {}

void RuntimeInventory::SetNull() {}

void RuntimeInventory::RemoveRecipes() {}

void RuntimeInventory::SelectItemByID(int /*itemID*/, SelectItemMode /*mode*/,
                                      bool /*ignoreInventory*/) {}

void RuntimeInventory::ReselectLastItem() {}

InvItem* RuntimeInventory::SelectedItem() const { return nullptr; }

bool RuntimeInventory::IsCarryingItem(int /*itemID*/) const { return false; }

std::shared_ptr<InvInstance> RuntimeInventory::GetInstance(int /*itemID*/) const { return nullptr; }

void RuntimeInventory::AssignPlayerInventory(std::shared_ptr<InvCollection> /*collection*/) {}

std::vector<std::shared_ptr<InvInstance>>& RuntimeInventory::localItems() {
    return playerInvCollection->invInstances;
}

void RuntimeInventory::DrawSelectedInventoryCount() {}

}  // namespace QV
