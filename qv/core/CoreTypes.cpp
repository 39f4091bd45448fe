/*
 * Fills the engine's type registry with the framework's types, each core one under a string name.
 * The core's own types are registered here directly, while the other modules bring their own
 * functions, which RegisterAllTypes calls in a fixed sequence after the core.
 */
#include "qv/core/CoreTypes.h"

#include "engine/core/TypeRegistry.h"
#include "qv/actions/ActionsTypes.h"
#include "qv/actionlists/ActionlistsTypes.h"
#include "qv/cameras/CamerasTypes.h"
#include "qv/timeline/TimelineTypes.h"
#include "qv/characters/CharactersTypes.h"
#include "qv/control/ControlTypes.h"
#include "qv/core/ConstantID.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/ManagerAssetTypes.h"
#include "qv/core/StateHandler.h"
#include "qv/eventhooks/EventhooksTypes.h"
#include "qv/inventory/InventoryTypes.h"
#include "qv/menus/MenusTypes.h"
#include "qv/moveables/MoveablesTypes.h"
#include "qv/save/SaveTypes.h"
#include "qv/sceneobjects/SceneobjectsTypes.h"
#include "qv/scenes/ScenesTypes.h"
#include "qv/speech/Ambience.h"
#include "qv/speech/Music.h"
#include "qv/speech/SpeechTypes.h"
#include "qv/variables/VariablesTypes.h"

namespace QV {

void RegisterCoreTypes() {
    // The initialiser of a function-local static runs on the first call only, and concurrent first
    // callers wait for it. Later calls skip the whole block, manager asset types included.
    static const bool once = [] {
        engine::TypeRegistry::Register<KickStarter>("KickStarter");
        engine::TypeRegistry::Register<StateHandler>("StateHandler");
        engine::TypeRegistry::Register<EventManager>("EventManager");
        engine::TypeRegistry::Register<ConstantID>("ConstantID");
        RegisterManagerAssetTypes();
        return true;
    }();
    (void)once;
}

// Has no guard of its own: a second call walks the list again, and the core step then does
// nothing.
void RegisterAllTypes() {
    RegisterCoreTypes();
    RegisterActionlistsTypes();
    RegisterVariablesTypes();
    RegisterScenesTypes();
    RegisterCharactersTypes();
    RegisterControlTypes();
    RegisterCamerasTypes();
    RegisterTimelineTypes();
    RegisterSpeechTypes();
    RegisterMenusTypes();
    RegisterInventoryTypes();
    RegisterSceneobjectsTypes();
    RegisterMoveablesTypes();
    RegisterSaveTypes();
    RegisterActionsTypes();
    RegisterEventhooksTypes();
}

}  // namespace QV
