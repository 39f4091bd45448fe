#include "qv/cameras/CamerasTypes.h"

#include "engine/core/TypeRegistry.h"
#include "qv/cameras/BackgroundCamera.h"
#include "qv/cameras/GameCamera2D.h"
#include "qv/cameras/MainCamera.h"
#include "qv/cameras/_Camera.h"

namespace QV {

void RegisterCamerasTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::TypeRegistry::Register<BackgroundCamera>("BackgroundCamera");
    engine::TypeRegistry::Register<MainCamera>("MainCamera");
    engine::TypeRegistry::Register<_Camera>("_Camera");
    engine::TypeRegistry::Register<GameCamera2D>("GameCamera2D");
}

}  // namespace QV
