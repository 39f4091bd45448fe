/*
 * Declares a list condition whose public fields are its settings. Reflect hands those fields to a
 * visitor, Upgrade and AssignValues may rewrite some of them, and CheckCondition reads the result.
 * invCheckType decides which of the other settings matter, so several are ignored in a given
 * setup.
 */
#pragma once
// Tests whether an item is carried, or how many items are, by the active, a given or any
// player.

#include <string>

#include "qv/actionlists/ActionCheck.h"
#include "qv/actions/ActionConditions.h"

namespace QV {

enum class InvCheckType { CarryingSpecificItem = 0, NumberOfItemsCarrying = 1 };
QV_ENUM_TABLE(InvCheckType, {InvCheckType::CarryingSpecificItem, "CarryingSpecificItem"},
              {InvCheckType::NumberOfItemsCarrying, "NumberOfItemsCarrying"})

enum class PlayerToCheck { Active = 0, Specific = 1, Any = 2 };
QV_ENUM_TABLE(PlayerToCheck, {PlayerToCheck::Active, "Active"},
              {PlayerToCheck::Specific, "Specific"}, {PlayerToCheck::Any, "Any"})

class ActionInventoryCheck : public ActionCheck {
public:
    // CarryingSpecificItem counts invID; NumberOfItemsCarrying counts all items, or those of one
    // category.
    InvCheckType invCheckType = InvCheckType::CarryingSpecificItem;
    int parameterID = -1;
    int invID = 0;
    int invNumber = 0;
    // Read only for NumberOfItemsCarrying, where it narrows the count to categoryIDToCheck.
    bool checkNumberInCategory = false;
    int categoryIDToCheck = 0;
    // Read only for CarryingSpecificItem. When off, one or more of the item is enough and the
    // integer comparison is skipped.
    bool doCount = false;
    int intValueParameterID = -1;
    int intValue = 1;
    IntCondition intCondition = IntCondition::EqualTo;
    // Specific and Any take effect only while players have separate inventories.
    PlayerToCheck playerToCheck = PlayerToCheck::Active;
    // Read only when playerToCheck is Specific.
    int playerID = 0;
    // Input to Upgrade, which turns it into PlayerToCheck::Specific and clears it; CheckCondition
    // does not look at it.
    bool setPlayer = false;

    ActionCategory Category() const override { return ActionCategory::Inventory; }
    std::string Title() const override { return "Check"; }
    std::string Description() const override {
        return "Queries whether or not the player is carrying an item. If the player can carry "
               "multiple amounts of the item, more options will show.";
    }

    void Upgrade() override;
    void AssignValues(std::vector<ActionParameter>* parameters) override;
    bool CheckCondition() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(ActionCheck);
        QV_FIELD(invCheckType);
        QV_FIELD(parameterID);
        QV_FIELD(invID);
        QV_FIELD(invNumber);
        QV_FIELD(checkNumberInCategory);
        QV_FIELD(categoryIDToCheck);
        QV_FIELD(doCount);
        QV_FIELD(intValueParameterID);
        QV_FIELD(intValue);
        QV_FIELD(intCondition);
        QV_FIELD(playerToCheck);
        QV_FIELD(playerID);
        QV_FIELD(setPlayer);
    }

private:
    // Number of items that match the settings, 0 when there is no runtime inventory.
    int Count() const;
};

}  // namespace QV
