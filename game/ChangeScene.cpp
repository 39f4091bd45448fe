/*
 * Loads the scene named in levelname through the current host's scene manager; with no host the
 * call does nothing.
 */
#include "game/ChangeScene.h"

#include "engine/core/Host.h"
#include "engine/scene/SceneManager.h"

namespace Game {

void ChangeScene::loadlevel() {
    if (engine::Host* host = engine::Host::Current()) host->scenes().LoadScene(levelname);
}

}  // namespace Game
