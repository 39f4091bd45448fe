/*
 * Enters the action list classes, their managers, the list asset and the template actions into the
 * engine's type registry. Each goes in under its class name without the namespace, which is the
 * form JsonAction looks up after it strips "QV." from a name. A lookup by name can succeed only
 * once the type is entered, so this has to run before such lookups.
 */
#include "qv/actionlists/ActionlistsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/ActionListAssetManager.h"
#include "qv/actionlists/ActionListManager.h"
#include "qv/actionlists/ActionListStarter.h"
#include "qv/actionlists/ActionCheckMultipleTemplate.h"
#include "qv/actionlists/ActionCheckTemplate.h"
#include "qv/actionlists/ActionTemplate.h"
#include "qv/actionlists/Cutscene.h"
#include "qv/actionlists/DialogueOption.h"
#include "qv/actionlists/Interaction.h"
#include "qv/actionlists/RuntimeActionList.h"
#include "qv/speech/Conversation.h"

namespace QV {

void RegisterActionlistsTypes() {
    // Set before the first Register, so a repeated call returns at once and enters no type twice.
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::TypeRegistry::Register<ActionListAssetManager>("ActionListAssetManager");
    engine::TypeRegistry::Register<ActionListManager>("ActionListManager");
    engine::TypeRegistry::Register<ActionListAsset>("ActionListAsset");
    engine::TypeRegistry::Register<ActionList>("ActionList");
    engine::TypeRegistry::Register<Cutscene>("Cutscene");
    engine::TypeRegistry::Register<Interaction>("Interaction");
    engine::TypeRegistry::Register<DialogueOption>("DialogueOption");
    engine::TypeRegistry::Register<RuntimeActionList>("RuntimeActionList");
    engine::TypeRegistry::Register<ActionListStarter>("ActionListStarter");
    engine::TypeRegistry::Register<ActionTemplate>("ActionTemplate");
    engine::TypeRegistry::Register<ActionCheckTemplate>("ActionCheckTemplate");
    engine::TypeRegistry::Register<ActionCheckMultipleTemplate>("ActionCheckMultipleTemplate");
}

}  // namespace QV
