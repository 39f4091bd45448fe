/*
 * Registers both navigation component types through a function-local static, whose initialiser the
 * language runs once even when several threads make the first call.
 */
#include "engine/navigation/NavigationTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"

namespace engine {

void RegisterNavigationTypes() {
    static const bool once = [] {
        TypeRegistry::Register<NavMeshSurface>("NavMeshSurface");
        TypeRegistry::Register<NavMeshAgent>("NavMeshAgent");
        return true;
    }();
    (void)once;
}

}  // namespace engine
