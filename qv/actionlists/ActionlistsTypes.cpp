#include "qv/actionlists/ActionlistsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/ActionListAssetManager.h"
#include "qv/actionlists/ActionListManager.h"

namespace QV {

void RegisterActionlistsTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::TypeRegistry::Register<ActionListAssetManager>("ActionListAssetManager");
    engine::TypeRegistry::Register<ActionListManager>("ActionListManager");
    engine::TypeRegistry::Register<ActionListAsset>("ActionListAsset");
}

}  // namespace QV
