/*
 * Registers the concrete camera types with the engine's type registry, each under a string equal
 * to its class name. A new camera type needs its include and its own line here.
 */
#include "qv/cameras/CamerasTypes.h"

#include "engine/core/TypeRegistry.h"
#include "qv/cameras/BackgroundCamera.h"
#include "qv/cameras/FirstPersonCamera.h"
#include "qv/cameras/GameCamera.h"
#include "qv/cameras/GameCamera25D.h"
#include "qv/cameras/GameCamera2D.h"
#include "qv/cameras/GameCamera2DDrag.h"
#include "qv/cameras/GameCameraAnimated.h"
#include "qv/cameras/GameCameraThirdPerson.h"
#include "qv/cameras/MainCamera.h"
#include "qv/cameras/_Camera.h"

namespace QV {

void RegisterCamerasTypes() {
    static bool registered = false;
    if (registered) return;
    // Set before the registrations begin, so a repeated call, even one made while they are
    // running, returns at once and no type is registered twice by this function.
    registered = true;
    engine::TypeRegistry::Register<BackgroundCamera>("BackgroundCamera");
    engine::TypeRegistry::Register<MainCamera>("MainCamera");
    engine::TypeRegistry::Register<_Camera>("_Camera");
    engine::TypeRegistry::Register<GameCamera2D>("GameCamera2D");
    engine::TypeRegistry::Register<GameCamera2DDrag>("GameCamera2DDrag");
    engine::TypeRegistry::Register<GameCameraThirdPerson>("GameCameraThirdPerson");
    engine::TypeRegistry::Register<FirstPersonCamera>("FirstPersonCamera");
    engine::TypeRegistry::Register<GameCamera>("GameCamera");
    engine::TypeRegistry::Register<GameCameraAnimated>("GameCameraAnimated");
    engine::TypeRegistry::Register<GameCamera25D>("GameCamera25D");
}

}  // namespace QV
