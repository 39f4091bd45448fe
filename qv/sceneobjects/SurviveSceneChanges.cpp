/*
 * Hands its object to the host's scene manager when it starts, and does nothing without a host.
 */
#include "qv/sceneobjects/SurviveSceneChanges.h"

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/scene/SceneManager.h"

namespace QV {

void SurviveSceneChanges::Start() {
    if (engine::Host* host = engine::Host::Current())
        host->scenes().DontDestroyOnLoad(gameObject());
}

}  // namespace QV
