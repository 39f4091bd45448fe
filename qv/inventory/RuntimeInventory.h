#pragma once
// The player's inventory and the selected item, kept on the persistent engine object.
// Inert until inventory lands: the player carries nothing and nothing is selected.

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "qv/inventory/InvInstance.h"

namespace QV {

class InvCollection;
class InvItem;

class RuntimeInventory : public engine::Behaviour {
public:
    RuntimeInventory();
    ~RuntimeInventory() override;

    // The selected stack and the one under the pointer; either may be empty or invalid.
    std::shared_ptr<InvInstance> selectedInstance;
    std::shared_ptr<InvInstance> hoverInstance;
    // The active player's inventory; never null.
    std::shared_ptr<InvCollection> playerInvCollection;

    void OnInitPersistentEngine();
    // Deselects the selected item.
    void SetNull();
    // Moves the items waiting in crafting slots back into the inventory.
    void RemoveRecipes();
    void SelectItemByID(int itemID, SelectItemMode mode = SelectItemMode::Use,
                        bool ignoreInventory = false);
    void ReselectLastItem();
    InvItem* SelectedItem() const;
    bool IsCarryingItem(int itemID) const;
    std::shared_ptr<InvInstance> GetInstance(int itemID) const;
    // Makes the collection the player's inventory.
    void AssignPlayerInventory(std::shared_ptr<InvCollection> collection);
    // The stacks of the player's collection.
    std::vector<std::shared_ptr<InvInstance>>& localItems();
    // Draws the selected stack's count beside a hardware cursor.
    virtual void DrawSelectedInventoryCount();

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }
};

}  // namespace QV
