/*
 * Declares the settings for an inventory change and the helpers that split it up. TargetPlayer
 * settles whose inventory is meant, and its result has the same form as the otherPlayer argument
 * taken by RunAdd, RunRemove and AddStack. Reflect passes the authored settings to a visitor, base
 * class first.
 */
#pragma once
// Adds, removes or replaces items in the player's inventory, or in another player's.

#include <string>

#include "qv/actionlists/Action.h"

namespace QV {

// The values are spelled out, and the table below pairs each one with its name, so a new
// enumerator needs an entry there too.
enum class InvAction { Add = 0, Remove = 1, Replace = 2 };
QV_ENUM_TABLE(InvAction, {InvAction::Add, "Add"}, {InvAction::Remove, "Remove"},
              {InvAction::Replace, "Replace"})

enum class ItemRemoveMethod { SpecificItem = 0, LastSelectedItem = 1, AllItems = 2 };
QV_ENUM_TABLE(ItemRemoveMethod, {ItemRemoveMethod::SpecificItem, "SpecificItem"},
              {ItemRemoveMethod::LastSelectedItem, "LastSelectedItem"},
              {ItemRemoveMethod::AllItems, "AllItems"})

class InvCollection;
class InvInstance;

class ActionInventorySet : public Action {
public:
    InvAction invAction = InvAction::Add;
    int parameterID = -1;
    int invID = 0;
    int invNumber = 0;
    int replaceParameterID = -1;
    // Kept apart from invID because a replacement involves two items, each with its own parameter
    // ID.
    int invIDReplace = 0;
    int invNumberReplace = 0;
    bool setAmount = false;
    int amountParameterID = -1;
    int amount = 1;
    bool setPlayer = false;
    int playerID = 0;
    bool addToFront = false;
    ItemRemoveMethod itemRemoveMethod = ItemRemoveMethod::SpecificItem;
    bool removeLast = false;

    ActionCategory Category() const override { return ActionCategory::Inventory; }
    std::string Title() const override { return "Add or remove"; }
    std::string Description() const override {
        return "Adds or removes an item from the Player's inventory. Items are defined in the "
               "Inventory Manager. If the player can carry multiple amounts of the item, more "
               "options will show.";
    }

    void Upgrade() override;
    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;

    // A setting added to the class has to be listed here as well, or no visitor given to this
    // method will see it.
    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(invAction);
        QV_FIELD(parameterID);
        QV_FIELD(invID);
        QV_FIELD(invNumber);
        QV_FIELD(replaceParameterID);
        QV_FIELD(invIDReplace);
        QV_FIELD(invNumberReplace);
        QV_FIELD(setAmount);
        QV_FIELD(amountParameterID);
        QV_FIELD(amount);
        QV_FIELD(setPlayer);
        QV_FIELD(playerID);
        QV_FIELD(addToFront);
        QV_FIELD(itemRemoveMethod);
        QV_FIELD(removeLast);
    }

private:
    // The other player whose stored inventory changes, or -1 for the active inventory.
    int TargetPlayer() const;
    // Here too an otherPlayer of -1 stands for the active inventory.
    void AddStack(int count, int otherPlayer);
    void RunAdd(int otherPlayer);
    void RunRemove(int otherPlayer);
    void RemoveLastSelected();
};

}  // namespace QV
