#include "qv/variables/VariablesTypes.h"

#include "engine/core/TypeRegistry.h"
#include "qv/variables/LocalVariables.h"
#include "qv/variables/RuntimeVariables.h"

namespace QV {

void RegisterVariablesTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::TypeRegistry::Register<RuntimeVariables>("RuntimeVariables");
    engine::TypeRegistry::Register<LocalVariables>("LocalVariables");
}

}  // namespace QV
