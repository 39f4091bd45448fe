/*
 * Declares the selection action. selectType splits it in two: DeselectActive needs no other
 * setting, while SelectItem uses the rest. Reflect visits the saved fields, and AssignValues may
 * overwrite invID and amount before Run reads them.
 */
#pragma once
// Selects an item as if the player clicked it, optionally adding it (or an amount) first, or
// deselects the selected one.

#include <string>

#include "qv/actionlists/Action.h"
#include "qv/inventory/InvInstance.h"

namespace QV {

enum class InventorySelectType { SelectItem = 0, DeselectActive = 1 };
QV_ENUM_TABLE(InventorySelectType, {InventorySelectType::SelectItem, "SelectItem"},
              {InventorySelectType::DeselectActive, "DeselectActive"})

enum class CarryCondition { OnlyIfCarrying = 0, AddIfNotCarrying = 1, IgnoreCurrentInventory = 2 };
QV_ENUM_TABLE(CarryCondition, {CarryCondition::OnlyIfCarrying, "OnlyIfCarrying"},
              {CarryCondition::AddIfNotCarrying, "AddIfNotCarrying"},
              {CarryCondition::IgnoreCurrentInventory, "IgnoreCurrentInventory"})

class ActionInventorySelect : public Action {
public:
    InventorySelectType selectType = InventorySelectType::SelectItem;
    SelectItemMode selectItemMode = SelectItemMode::Use;
    CarryCondition carryCondition = CarryCondition::OnlyIfCarrying;
    int parameterID = -1;
    int invID = 0;
    int invNumber = 0;
    // Takes effect only for items that can be carried in multiples; others are selected singly.
    bool setAmount = false;
    int amountParameterID = -1;
    // Reset to 1 by AssignValues while setAmount is off, and capped at the item's maxCount in Run.
    int amount = 1;
    // Turned into CarryCondition::AddIfNotCarrying by Upgrade and then cleared.
    bool giveToPlayer = false;

    ActionCategory Category() const override { return ActionCategory::Inventory; }
    std::string Title() const override { return "Select"; }
    std::string Description() const override {
        return "Selects a chosen inventory item, as though the player clicked on it in the "
               "Inventory menu. Will optionally add the specified item to the inventory if it "
               "is not currently held.";
    }

    void Upgrade() override;
    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(selectType);
        QV_FIELD(selectItemMode);
        QV_FIELD(carryCondition);
        QV_FIELD(parameterID);
        QV_FIELD(invID);
        QV_FIELD(invNumber);
        QV_FIELD(setAmount);
        QV_FIELD(amountParameterID);
        QV_FIELD(amount);
        QV_FIELD(giveToPlayer);
    }

private:
    // Selects n from a single stack. Needs a runtime inventory, which Run has already checked.
    void SelectAmount(int n);
    // Selects the item by ID without choosing an amount, adding one first if the condition allows
    // it.
    void SelectOne();
};

}  // namespace QV
