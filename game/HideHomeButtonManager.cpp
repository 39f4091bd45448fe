/*
 * Keeps the whole hierarchy around this component across scene loads by marking its topmost
 * object; without a current host nothing is marked.
 */
#include "game/HideHomeButtonManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"

namespace Game {

void HideHomeButtonManager::Awake() {
    if (engine::Host* host = engine::Host::Current())
        host->scenes().DontDestroyOnLoad(transform()->root()->gameObject());
}

}  // namespace Game
