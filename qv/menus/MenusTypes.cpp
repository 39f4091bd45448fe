#include "qv/menus/MenusTypes.h"

#include "engine/core/TypeRegistry.h"
#include "qv/menus/MenuPreview.h"
#include "qv/menus/MenuSystem.h"
#include "qv/menus/PlayerMenus.h"

namespace QV {

void RegisterMenusTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::TypeRegistry::Register<PlayerMenus>("PlayerMenus");
    engine::TypeRegistry::Register<MenuSystem>("MenuSystem");
    engine::TypeRegistry::Register<MenuPreview>("MenuPreview");
}

}  // namespace QV
