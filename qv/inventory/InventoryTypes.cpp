/*
 * Enters the inventory classes in the engine's type registry, each under a string equal to its
 * class name, and does so once per run however often the function is called.
 */
#include "qv/inventory/InventoryTypes.h"

#include "engine/core/TypeRegistry.h"
#include "qv/inventory/Container.h"
#include "qv/inventory/InvActionList.h"
#include "qv/inventory/RuntimeDocuments.h"
#include "qv/inventory/RuntimeInventory.h"
#include "qv/inventory/RuntimeObjectives.h"
#include "qv/inventory/SceneItem.h"

namespace QV {

void RegisterInventoryTypes() {
    static bool registered = false;
    if (registered) return;
    // Set before the first registration, so a call made while the registrations are under way
    // returns at once.
    registered = true;
    engine::TypeRegistry::Register<RuntimeInventory>("RuntimeInventory");
    engine::TypeRegistry::Register<RuntimeDocuments>("RuntimeDocuments");
    engine::TypeRegistry::Register<RuntimeObjectives>("RuntimeObjectives");
    engine::TypeRegistry::Register<Container>("Container");
    engine::TypeRegistry::Register<SceneItem>("SceneItem");
    engine::TypeRegistry::Register<InvActionList>("InvActionList");
}

}  // namespace QV
