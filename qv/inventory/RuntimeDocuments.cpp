#include "qv/inventory/RuntimeDocuments.h"

#include "qv/core/KickStarter.h"
#include "qv/menus/PlayerMenus.h"

namespace QV {

// Documents are not collected yet, so there is nothing to carry at the start either.
void RuntimeDocuments::OnInitPersistentEngine() {
    ClearCollection();
}

void RuntimeDocuments::ClearCollection() {
    if (PlayerMenus* menus = KickStarter::playerMenus()) menus->ResetInventoryBoxes();
}

// Player records carry no documents yet: nothing to restore.
void RuntimeDocuments::AssignPlayerDocuments(const PlayerData& /*playerData*/) {}

}  // namespace QV
