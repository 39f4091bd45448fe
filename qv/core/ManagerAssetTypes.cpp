/*
 * Ties type names to C++ classes in the engine's registry, behind a static flag that makes repeat
 * calls do nothing. It has to run before asset files that name these types are loaded.
 */
#include "qv/core/ManagerAssetTypes.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actions/ActionsManager.h"
#include "qv/cameras/MainCamera.h"
#include "qv/cameras/_Camera.h"
#include "qv/characters/Player.h"
#include "qv/core/ManagerPackage.h"
#include "qv/core/References.h"
#include "qv/cursors/CursorManager.h"
#include "qv/eventhooks/EventBase.h"
#include "qv/inventory/InventoryManager.h"
#include "qv/menus/Menu.h"
#include "qv/menus/MenuManager.h"
#include "qv/scenes/SceneManager.h"
#include "qv/settings/SettingsManager.h"
#include "qv/speech/Ambience.h"
#include "qv/speech/Music.h"
#include "qv/speech/SpeechManager.h"
#include "qv/variables/VariablesManager.h"

namespace QV {

void RegisterManagerAssetTypes() {
    // The registry rejects a second registration with an error, so only the first call counts.
    static bool registered = false;
    if (registered) return;
    // Set before the registrations, so a later call does not retry them even if one of them
    // failed.
    registered = true;

    // The string is the name an asset file gives as its type, so renaming one here stops existing
    // files with the old name from loading.
    engine::TypeRegistry::Register<References>("References");
    engine::TypeRegistry::Register<SceneManager>("SceneManager");
    engine::TypeRegistry::Register<SettingsManager>("SettingsManager");
    engine::TypeRegistry::Register<ActionsManager>("ActionsManager");
    engine::TypeRegistry::Register<VariablesManager>("VariablesManager");
    engine::TypeRegistry::Register<InventoryManager>("InventoryManager");
    engine::TypeRegistry::Register<SpeechManager>("SpeechManager");
    engine::TypeRegistry::Register<CursorManager>("CursorManager");
    engine::TypeRegistry::Register<MenuManager>("MenuManager");
    // Menu and ManagerPackage are not managers, but they are authored as assets too and need their
    // own entries.
    engine::TypeRegistry::Register<Menu>("Menu");
    engine::TypeRegistry::Register<ManagerPackage>("ManagerPackage");
}

}  // namespace QV
