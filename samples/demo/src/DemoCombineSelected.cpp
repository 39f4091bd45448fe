/*
 * Uses the selected inventory item on the first stack of itemID that the player carries. It is
 * done within one call to Run: both stacks are looked up, both are checked, and only then are they
 * combined. If either is not valid, a warning is logged and the inventory is left as it was.
 */
#include "samples/demo/src/DemoCombineSelected.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/RegisterType.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/Cutscene.h"
#include "qv/core/KickStarter.h"
#include "qv/inventory/InvCollection.h"
#include "qv/inventory/InvInstance.h"
#include "qv/inventory/InvItem.h"
#include "qv/inventory/RuntimeInventory.h"

namespace qvplay {

float DemoCombineSelected::Run() {
    QV::RuntimeInventory* inventory = QV::KickStarter::runtimeInventory();
    if (!inventory) return 0.0f;
    const QV::RuntimeInventory::Stack selected = inventory->SelectedInstance();
    const QV::RuntimeInventory::Stack other =
        inventory->PlayerInvCollection()->GetFirstInstance(itemID);
    // Covers both nothing being selected and the item not being carried, so the labels below can
    // be read.
    if (!QV::InvInstance::IsValid(selected) || !QV::InvInstance::IsValid(other)) {
        engine::Log::Warning(
            fmt::format("[Inventory] nothing selected, or item {} not carried", itemID));
        return 0.0f;
    }
    // Logged before the call, so this line comes ahead of whatever combining sets off.
    engine::Log::Info(fmt::format("[Inventory] the {} is used on the {}", selected->invItem->label,
                                  other->invItem->label));
    selected->Combine(other);
    return 0.0f;
}

QV_REGISTER_TYPE(DemoCombineSelected);

}  // namespace qvplay
