/*
 * Keeps the settings for one change to a container: which operation, which item or index, how
 * many, and where removed items go. AssignValues turns them into the two runtime references, and
 * Run works from those. Which settings matter depends on containerAction; Add, for one, uses none
 * of the transfer fields.
 */
#pragma once
// Adds items to a container, or removes them, optionally moving them to the player or into
// another container.

#include <string>

#include "engine/core/Ref.h"
#include "qv/actionlists/Action.h"

namespace QV {

class Container;
class InvCollection;

// Remove goes by invID and RemoveAtIndex by indexToRemove, while RemoveAll uses neither.
enum class ContainerAction { Add = 0, Remove = 1, RemoveAll = 2, RemoveAtIndex = 3 };
QV_ENUM_TABLE(ContainerAction, {ContainerAction::Add, "Add"}, {ContainerAction::Remove, "Remove"},
              {ContainerAction::RemoveAll, "RemoveAll"},
              {ContainerAction::RemoveAtIndex, "RemoveAtIndex"})

enum class ContainerTransfer {
    DoNotTransfer = 0,
    TransferToPlayer = 1,
    TransferToOtherContainer = 2
};
QV_ENUM_TABLE(ContainerTransfer, {ContainerTransfer::DoNotTransfer, "DoNotTransfer"},
              {ContainerTransfer::TransferToPlayer, "TransferToPlayer"},
              {ContainerTransfer::TransferToOtherContainer, "TransferToOtherContainer"})

class ActionContainerSet : public Action {
public:
    ContainerAction containerAction = ContainerAction::Add;
    int invParameterID = -1;
    int invID = 0;
    int invNumber = 0;
    bool useActive = false;
    int parameterID = -1;
    int constantID = 0;
    engine::Ref<Container> container;
    // When false, Run sets amount to 1, and a plain RemoveAtIndex passes -1 in place of a count.
    bool setAmount = false;
    int amountParameterID = -1;
    int amount = 1;
    // Read by Remove only, where it makes Run call the overloads that take no amount.
    bool removeAllInstances = false;
    int indexToRemoveParameterID = -1;
    // Read by RemoveAtIndex only; its parameter is not even looked up for the other operations.
    int indexToRemove = 0;
    ContainerTransfer containerTransfer = ContainerTransfer::DoNotTransfer;
    engine::Ref<Container> transferContainer;
    int transferContainerParameterID = -1;
    int transferContainerConstantID = 0;
    // A second way to ask for TransferToPlayer. Except for Add, AssignValues moves a true value
    // into containerTransfer, replacing what was there, and sets this back to false.
    bool transferToPlayer = false;

    engine::Ref<Container> runtimeContainer;
    // Stays null unless containerTransfer is TransferToOtherContainer.
    engine::Ref<Container> runtimeTransferContainer;

    ActionCategory Category() const override { return ActionCategory::Container; }
    std::string Title() const override { return "Add or remove"; }
    std::string Description() const override {
        return "Adds or removes Inventory items from a Container.";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;

    // The two runtime references are left out, as AssignValues sets them again.
    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(containerAction);
        QV_FIELD(invParameterID);
        QV_FIELD(invID);
        QV_FIELD(invNumber);
        QV_FIELD(useActive);
        QV_FIELD(parameterID);
        QV_FIELD(constantID);
        QV_FIELD(container);
        QV_FIELD(setAmount);
        QV_FIELD(amountParameterID);
        QV_FIELD(amount);
        QV_FIELD(removeAllInstances);
        QV_FIELD(indexToRemoveParameterID);
        QV_FIELD(indexToRemove);
        QV_FIELD(containerTransfer);
        QV_FIELD(transferContainer);
        QV_FIELD(transferContainerParameterID);
        QV_FIELD(transferContainerConstantID);
        QV_FIELD(transferToPlayer);
    }

    // The open container with useActive, else the bound one.
    static Container* ResolveContainer(std::vector<ActionParameter>* parameters, bool useActive,
                                       int parameterID, int constantID, Container* field);

private:
    // Where removed items go: the player's inventory, the other container's, or none.
    InvCollection* Destination() const;
};

}  // namespace QV
