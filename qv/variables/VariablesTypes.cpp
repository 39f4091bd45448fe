/*
 * Registers four variable-related types with the engine's type registry by name, on the first call
 * alone; later calls return at once.
 */
#include "qv/variables/VariablesTypes.h"

#include "engine/animation/Animator.h"
#include "engine/core/TypeRegistry.h"
#include "qv/variables/LinkVariableToAnimator.h"
#include "qv/variables/LocalVariables.h"
#include "qv/variables/RuntimeVariables.h"
#include "qv/variables/Variables.h"

namespace QV {

void RegisterVariablesTypes() {
    static bool registered = false;
    if (registered) return;
    // Raised before the registrations, so a call made in the middle of them would return too.
    registered = true;
    engine::TypeRegistry::Register<RuntimeVariables>("RuntimeVariables");
    engine::TypeRegistry::Register<LocalVariables>("LocalVariables");
    engine::TypeRegistry::Register<Variables>("Variables");
    engine::TypeRegistry::Register<LinkVariableToAnimator>("LinkVariableToAnimator");
}

}  // namespace QV
