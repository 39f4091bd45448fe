#include "qv/cameras/CamerasTypes.h"

#include "engine/core/TypeRegistry.h"
#include "qv/cameras/MainCamera.h"
#include "qv/cameras/_Camera.h"
#include "qv/cameras/BackgroundCamera.h"

namespace QV {

void RegisterCamerasTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::TypeRegistry::Register<BackgroundCamera>("BackgroundCamera");
    engine::TypeRegistry::Register<MainCamera>("MainCamera");
    engine::TypeRegistry::Register<_Camera>("_Camera");
}

}  // namespace QV
