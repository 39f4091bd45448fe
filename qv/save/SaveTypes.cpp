#include "qv/save/SaveTypes.h"

#include "engine/core/TypeRegistry.h"
#include "qv/save/LevelStorage.h"
#include "qv/save/Options.h"
#include "qv/save/SaveOperation.h"
#include "qv/save/SaveSystem.h"
#include "qv/save/remember/RememberSceneItem.h"
#include "qv/save/remember/RememberTransform.h"

namespace QV {

void RegisterSaveTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::TypeRegistry::Register<Options>("Options");
    engine::TypeRegistry::Register<SaveSystem>("SaveSystem");
    engine::TypeRegistry::Register<LevelStorage>("LevelStorage");
    engine::TypeRegistry::Register<SaveOperation>("SaveOperation");
    engine::TypeRegistry::Register<RememberTransform>("RememberTransform");
    engine::TypeRegistry::Register<RememberSceneItem>("RememberSceneItem");
}

}  // namespace QV
