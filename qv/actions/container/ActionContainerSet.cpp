/*
 * Changes the contents of a container by item ID, by index or as a whole. AssignValues resolves
 * the parameters and both containers; Run then picks the operation, and Destination tells it
 * whether removed items are deleted or moved. Both steps write to the action's own fields, so a
 * bound amount or ID stays in the object after the run.
 */
#include "qv/actions/container/ActionContainerSet.h"

#include "qv/control/PlayerInput.h"
#include "qv/core/KickStarter.h"
#include "qv/inventory/Container.h"
#include "qv/inventory/InvCollection.h"
#include "qv/inventory/InvInstance.h"
#include "qv/inventory/RuntimeInventory.h"

namespace QV {

// Shared with ActionContainerOpen. With useActive the parameter and the field are ignored, and the
// result is null when there is no PlayerInput or no active container.
Container* ActionContainerSet::ResolveContainer(std::vector<ActionParameter>* parameters,
                                                bool useActive, int parameterID, int constantID,
                                                Container* field) {
    if (useActive) {
        PlayerInput* input = KickStarter::playerInput();
        return input ? input->activeContainer.get() : nullptr;
    }
    return AssignFile<Container>(parameters, parameterID, constantID, field);
}

void ActionContainerSet::AssignValues(std::vector<ActionParameter>* parameters) {
    invID = AssignInvItemID(parameters, invParameterID, invID);
    amount = AssignInteger(parameters, amountParameterID, amount);
    runtimeContainer =
        ResolveContainer(parameters, useActive, parameterID, constantID, container.get());
    // Cleared first, so that Add, or a transfer to the player, leaves no target from an earlier
    // run.
    runtimeTransferContainer = nullptr;
    if (containerAction == ContainerAction::Add) return;
    // The flag is folded into containerTransfer and then cleared, so Destination and Run need to
    // look at the enum only.
    if (transferToPlayer) {
        containerTransfer = ContainerTransfer::TransferToPlayer;
        transferToPlayer = false;
    } else if (containerTransfer == ContainerTransfer::TransferToOtherContainer) {
        runtimeTransferContainer =
            AssignFile<Container>(parameters, transferContainerParameterID,
                                  transferContainerConstantID, transferContainer.get());
    }
    if (containerAction == ContainerAction::RemoveAtIndex) {
        indexToRemove = AssignInteger(parameters, indexToRemoveParameterID, indexToRemove);
    }
}

// Null has two meanings: no transfer was asked for, or its target is missing. Run tells them apart
// with its transfer flag.
InvCollection* ActionContainerSet::Destination() const {
    switch (containerTransfer) {
        case ContainerTransfer::DoNotTransfer:
            return nullptr;
        case ContainerTransfer::TransferToPlayer: {
            RuntimeInventory* inventory = KickStarter::runtimeInventory();
            return inventory ? inventory->playerInvCollection.get() : nullptr;
        }
        case ContainerTransfer::TransferToOtherContainer: {
            Container* other = runtimeTransferContainer.get();
            return other ? other->invCollection.get() : nullptr;
        }
    }
    // Reached only by a value outside the enum's three cases.
    return nullptr;
}

float ActionContainerSet::Run() {
    Container* box = runtimeContainer.get();
    if (!box) return 0.0f;
    // This overwrites the field, so a bound amount counts only with setAmount.
    if (!setAmount) amount = 1;
    InvCollection& from = *box->invCollection;
    const bool transfer = containerTransfer != ContainerTransfer::DoNotTransfer;
    // When a transfer is asked for but this is null, the removing cases do nothing: the items stay
    // in the container and are not deleted.
    InvCollection* to = Destination();
    switch (containerAction) {
        case ContainerAction::Add:
            box->Add(invID, amount);
            break;
        case ContainerAction::Remove:
            if (!transfer) {
                if (removeAllInstances) {
                    from.DeleteAllOfType(invID);
                } else {
                    from.Delete(invID, amount);
                }
            } else if (to) {
                if (removeAllInstances) {
                    to->Transfer(invID, &from);
                } else {
                    to->Transfer(invID, &from, amount, true);
                }
            }
            break;
        case ContainerAction::RemoveAll:
            if (!transfer) {
                from.DeleteAll();
            } else if (to) {
                to->TransferAll(&from);
            }
            break;
        case ContainerAction::RemoveAtIndex:
            if (!transfer) {
                // amount was set to 1 above when setAmount is off, so -1 is passed to keep "no
                // count given" apart from a count of 1.
                from.DeleteAtIndex(indexToRemove, setAmount ? amount : -1);
            } else if (auto stack = from.GetInstanceAtIndex(indexToRemove);
                       to && InvInstance::IsValid(stack)) {
                // The count has to go onto the stack before the move, because this Transfer
                // overload takes no amount.
                if (setAmount) stack->TransferCount(amount);
                to->Transfer(stack, &from);
            }
            break;
    }
    return 0.0f;
}

}  // namespace QV
