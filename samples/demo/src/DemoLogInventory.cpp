/*
 * Writes the player's inventory to the log as one line of its save text, and does nothing when
 * there is no runtime inventory.
 */
#include "samples/demo/src/DemoLogInventory.h"

#include "engine/core/Log.h"
#include "engine/core/RegisterType.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/Cutscene.h"
#include "qv/core/KickStarter.h"
#include "qv/inventory/InvCollection.h"
#include "qv/inventory/RuntimeInventory.h"

namespace qvplay {

float DemoLogInventory::Run() {
    if (const QV::RuntimeInventory* inventory = QV::KickStarter::runtimeInventory()) {
        // Uses the save text itself, so the log shows what GetSaveData would give at this moment.
        engine::Log::Info("[Inventory] carried: " +
                          inventory->PlayerInvCollection()->GetSaveData());
    }
    return 0.0f;
}

QV_REGISTER_TYPE(DemoLogInventory);

}  // namespace qvplay
