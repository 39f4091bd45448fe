#include "qv/inventory/RuntimeInventory.h"

#include "qv/core/EventManager.h"
#include "qv/core/InventoryEventType.h"
#include "qv/core/InventoryManager.h"
#include "qv/core/KickStarter.h"
#include "qv/inventory/InvCollection.h"
#include "qv/inventory/InvItem.h"
#include "qv/menus/PlayerMenus.h"

namespace QV {

RuntimeInventory::RuntimeInventory() : playerInvCollection(std::make_shared<InvCollection>()) {}

RuntimeInventory::~RuntimeInventory() = default;

void RuntimeInventory::OnInitPersistentEngine() {
    selectedInstance = nullptr;
    hoverInstance = nullptr;
    lastSelectedItemID = -1;
    RemoveRecipes();
    playerInvCollection = std::make_shared<InvCollection>();
    InventoryManager* manager = KickStarter::inventoryManager();
    if (!manager) return;
    for (InvItem& item : manager->items) {
        if (!item.carryOnStart) continue;
        auto stack = std::make_shared<InvInstance>();
        stack->itemID = item.id;
        stack->invItem = &item;
        stack->count = item.count < 1 ? 1 : item.count;
        playerInvCollection->invInstances.push_back(std::move(stack));
    }
}

void RuntimeInventory::SetNull() {
    std::shared_ptr<InvInstance> was = std::move(selectedInstance);
    selectedInstance = nullptr;
    if (InvInstance::IsValid(was)) {
        lastSelectedItemID = was->itemID;
        lastSelectedMode = was->selectItemMode;
        EventManager::Call_OnChangeInventory(was->GetSource(), was.get(),
                                             InventoryEventType::Deselect);
    }
    ResetInventoryBoxes();
}

// No crafting slots exist yet, so nothing waits in them.
void RuntimeInventory::RemoveRecipes() {}

void RuntimeInventory::SelectItemByID(int itemID, SelectItemMode mode, bool /*ignoreInventory*/) {
    if (std::shared_ptr<InvInstance> stack = GetInstance(itemID)) Select(stack, mode);
}

void RuntimeInventory::ReselectLastItem() {
    if (lastSelectedItemID >= 0) SelectItemByID(lastSelectedItemID, lastSelectedMode);
}

void RuntimeInventory::Select(const std::shared_ptr<InvInstance>& instance, SelectItemMode mode) {
    if (selectedInstance && selectedInstance != instance) SetNull();
    instance->selectItemMode = mode;
    selectedInstance = instance;
    EventManager::Call_OnChangeInventory(playerInvCollection.get(), instance.get(),
                                         InventoryEventType::Select);
    ResetInventoryBoxes();
}

InvItem* RuntimeInventory::SelectedItem() const {
    return InvInstance::IsValid(selectedInstance) ? selectedInstance->invItem : nullptr;
}

bool RuntimeInventory::IsCarryingItem(int itemID) const {
    return GetInstance(itemID) != nullptr;
}

std::shared_ptr<InvInstance> RuntimeInventory::GetInstance(int itemID) const {
    for (const auto& stack : playerInvCollection->invInstances) {
        if (InvInstance::IsValid(stack) && stack->itemID == itemID) return stack;
    }
    return nullptr;
}

void RuntimeInventory::AssignPlayerInventory(std::shared_ptr<InvCollection> collection) {
    playerInvCollection = collection ? std::move(collection) : std::make_shared<InvCollection>();
    ResetInventoryBoxes();
}

std::vector<std::shared_ptr<InvInstance>>& RuntimeInventory::localItems() {
    return playerInvCollection->invInstances;
}

// The count is drawn once the cursor's count style and the GUI text drawing are in place.
void RuntimeInventory::DrawSelectedInventoryCount() {}

void RuntimeInventory::ResetInventoryBoxes() {
    if (PlayerMenus* menus = KickStarter::playerMenus()) menus->ResetInventoryBoxes();
}

}  // namespace QV
