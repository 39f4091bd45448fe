/*
 * Asks the current host to destroy each listed object, skipping empty references and doing nothing
 * when there is no host.
 */
#include "game/ObjectDestroyer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"

namespace Game {

void ObjectDestroyer::DestroyObjects() {
    engine::Host* host = engine::Host::Current();
    if (!host) return;
    for (const engine::Ref<engine::GameObject>& object : objectsToDestroy) {
        if (object) host->Destroy(object.get());
    }
}

}  // namespace Game
