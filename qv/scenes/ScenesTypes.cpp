#include "qv/scenes/ScenesTypes.h"

#include "engine/core/TypeRegistry.h"
#include "qv/scenes/MultiSceneChecker.h"
#include "qv/scenes/SceneChanger.h"
#include "qv/scenes/SceneSettings.h"
#include "qv/scenes/SubScene.h"

namespace QV {

void RegisterScenesTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::TypeRegistry::Register<SceneChanger>("SceneChanger");
    engine::TypeRegistry::Register<SceneSettings>("SceneSettings");
    engine::TypeRegistry::Register<MultiSceneChecker>("MultiSceneChecker");
    engine::TypeRegistry::Register<SubScene>("SubScene");
}

}  // namespace QV
