#pragma once
// The player's inventory and the selected item, kept on the persistent engine object.
// Crafting and the inventory menus come later: there are no crafting slots to empty, and the
// selected count is not drawn yet.

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "qv/inventory/InvInstance.h"
#include "qv/save/MainData.h"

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

    // Deselects, and gives the player the items marked to be carried at the start.
    void OnInitPersistentEngine();
    // Deselects the selected item (announcing it) and resets the inventory boxes.
    void SetNull();
    // Moves the items waiting in crafting slots back into the inventory.
    void RemoveRecipes();
    // Selects the player's stack of that item; nothing when the player carries none.
    void SelectItemByID(int itemID, SelectItemMode mode = SelectItemMode::Use,
                        bool ignoreInventory = false);
    // Selects again the item selected before the last deselection.
    void ReselectLastItem();
    InvItem* SelectedItem() const;
    bool IsCarryingItem(int itemID) const;
    // The player's first valid stack of that item, or none.
    std::shared_ptr<InvInstance> GetInstance(int itemID) const;
    // Makes the collection the player's inventory (none: an empty one).
    void AssignPlayerInventory(std::shared_ptr<InvCollection> collection);
    // The stacks of the player's collection.
    std::vector<std::shared_ptr<InvInstance>>& localItems();
    // Draws the selected stack's count beside a hardware cursor.
    virtual void DrawSelectedInventoryCount();

    // Called by the scene start process.
    void OnInitialiseScene() {}
    // The selection fields of the main save record.
    MainData SaveMainData(MainData mainData) { return mainData; }
    void LoadMainData(const MainData& mainData) { (void)mainData; }

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }

private:
    void Select(const std::shared_ptr<InvInstance>& instance, SelectItemMode mode);
    static void ResetInventoryBoxes();

    int lastSelectedItemID = -1;
    SelectItemMode lastSelectedMode = SelectItemMode::Use;
};

}  // namespace QV
