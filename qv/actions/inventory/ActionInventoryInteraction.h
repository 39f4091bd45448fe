/*
 * Declares an action that targets an item by invID and one of its interactions by interactionID.
 * Three enums decide how the pair is applied: which kind of interaction, which new state, and how
 * the interaction ID is matched. AssignValues can replace the item, but the interaction and the
 * enums stay as configured.
 */
#pragma once
// Switches a use or combine interaction on or off for every carried stack of an item.

#include <string>

#include "qv/actionlists/Action.h"

namespace QV {

// Selects the setter that Run calls on each stack: SetInteractionState for Standard,
// SetCombineInteractionState for Combine.
enum class InvInteractionType { Standard = 0, Combine = 1 };
QV_ENUM_TABLE(InvInteractionType, {InvInteractionType::Standard, "Standard"},
              {InvInteractionType::Combine, "Combine"})

enum class ChangeType { Enable = 0, Disable = 1 };
QV_ENUM_TABLE(ChangeType, {ChangeType::Enable, "Enable"}, {ChangeType::Disable, "Disable"})

// Whether an interaction is named by its own ID or by its icon's.
enum class InteractionReferences { ID = 0, Icon = 1 };
QV_ENUM_TABLE(InteractionReferences, {InteractionReferences::ID, "ID"},
              {InteractionReferences::Icon, "Icon"})

class ActionInventoryInteraction : public Action {
public:
    // Parameter that may supply invID in AssignValues.
    int parameterID = -1;
    int invID = 0;
    InvInteractionType invInteractionType = InvInteractionType::Standard;
    // Its meaning follows interactionReferences, so the same number can point at a different
    // interaction when that field changes.
    int interactionID = 0;
    ChangeType changeType = ChangeType::Enable;
    InteractionReferences interactionReferences = InteractionReferences::ID;

    ActionCategory Category() const override { return ActionCategory::Inventory; }
    std::string Title() const override { return "Change interaction"; }
    std::string Description() const override {
        return "Enables or disables an Inventory interaction.  This will only affect items that "
               "are already present in the Player's inventory";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    // Gives up with a warning if the item is not held, or if a Standard change is asked for while
    // interactions are in Single mode.
    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(parameterID);
        QV_FIELD(invID);
        QV_FIELD(invInteractionType);
        QV_FIELD(interactionID);
        QV_FIELD(changeType);
        QV_FIELD(interactionReferences);
    }
};

}  // namespace QV
