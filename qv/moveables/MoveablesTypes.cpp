/*
 * Registers Moveable through a function-local static, whose initialiser runs on the first call
 * only.
 */
#include "qv/moveables/MoveablesTypes.h"

#include "engine/core/TypeRegistry.h"
#include "qv/moveables/Moveable.h"

namespace QV {

void RegisterMoveablesTypes() {
    static const bool once = [] {
        engine::TypeRegistry::Register<Moveable>("Moveable");
        return true;
    }();
    (void)once;
}

}  // namespace QV
