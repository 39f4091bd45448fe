/*
 * Makes the control components known to the engine's type registry, each under a string equal to
 * its class name. One call to RegisterControlTypes adds them all, and later calls return at once.
 */
#include "qv/control/ControlTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Texture2D.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/Cutscene.h"
#include "qv/control/ArrowPrompt.h"
#include "qv/control/Hotspot.h"
#include "qv/control/PlayerCursor.h"
#include "qv/control/PlayerInput.h"
#include "qv/control/PlayerInteraction.h"
#include "qv/control/PlayerMovement.h"
#include "qv/control/PlayerQTE.h"
#include "qv/control/QV_Trigger.h"
#include "qv/control/SetInteractionParameters.h"
#include "qv/control/SetInventoryInteractionParameters.h"
#include "qv/control/SetTriggerParameters.h"
#include "qv/control/UICursor.h"
#include "qv/speech/Conversation.h"

namespace QV {

// The function-local flag lasts for the whole run, so several start-up paths may call this without
// registering a type twice. It is set before the first registration, so a nested call would also
// return early.
void RegisterControlTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    // The string is separate from the template argument: renaming a class leaves its registered
    // name as it was unless the string is edited too.
    engine::TypeRegistry::Register<PlayerInput>("PlayerInput");
    engine::TypeRegistry::Register<PlayerInteraction>("PlayerInteraction");
    engine::TypeRegistry::Register<PlayerMovement>("PlayerMovement");
    engine::TypeRegistry::Register<PlayerCursor>("PlayerCursor");
    engine::TypeRegistry::Register<PlayerQTE>("PlayerQTE");
    engine::TypeRegistry::Register<ArrowPrompt>("ArrowPrompt");
    engine::TypeRegistry::Register<Hotspot>("Hotspot");
    engine::TypeRegistry::Register<QV_Trigger>("QV_Trigger");
    engine::TypeRegistry::Register<UICursor>("UICursor");
    engine::TypeRegistry::Register<SetTriggerParameters>("SetTriggerParameters");
    engine::TypeRegistry::Register<SetInteractionParameters>("SetInteractionParameters");
    engine::TypeRegistry::Register<SetInventoryInteractionParameters>(
        "SetInventoryInteractionParameters");
}

}  // namespace QV
