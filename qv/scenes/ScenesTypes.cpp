/*
 * Registers the scene component types with the engine's type registry under fixed text names. A
 * static flag, set before the first registration, makes every later call return at once, so this
 * function registers each name one time only.
 */
#include "qv/scenes/ScenesTypes.h"

#include "engine/core/TypeRegistry.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/Cutscene.h"
#include "qv/characters/NavigationMesh.h"
#include "qv/characters/PlayerStart.h"
#include "qv/characters/SortingMap.h"
#include "qv/characters/TintMap.h"
#include "qv/core/ManagerPackage.h"
#include "qv/scenes/MultiSceneChecker.h"
#include "qv/scenes/SceneChanger.h"
#include "qv/scenes/SceneSettings.h"
#include "qv/scenes/SubScene.h"
#include "qv/speech/Sound.h"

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
