#pragma once
// A persistent component when the persistent engine already has one. Unlike the locator's
// accessors it never adds one: a component going away (at the end of a run, say) must not
// build parts of the persistent engine as a side effect.

#include "engine/core/GameObject.h"
#include "qv/core/KickStarter.h"

namespace QV {

template <class T>
T* ExistingPersistentComponent() {
    engine::GameObject* persistentEngine = KickStarter::persistentEngine();
    return persistentEngine ? persistentEngine->GetComponent<T>() : nullptr;
}

}  // namespace QV
