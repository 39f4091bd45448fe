#include "apps/qvplay/DemoTypes.h"

#include "apps/qvplay/DemoLifecycleLogger.h"
#include "apps/qvplay/DemoStateWatcher.h"
#include "apps/qvplay/DemoTicker.h"
#include "engine/core/TypeRegistry.h"

namespace qvplay {

void RegisterDemoTypes() {
    static const bool once = [] {
        engine::TypeRegistry::Register<DemoLifecycleLogger>("DemoLifecycleLogger");
        engine::TypeRegistry::Register<DemoTicker>("DemoTicker");
        engine::TypeRegistry::Register<DemoStateWatcher>("DemoStateWatcher");
        return true;
    }();
    (void)once;
}

}  // namespace qvplay
