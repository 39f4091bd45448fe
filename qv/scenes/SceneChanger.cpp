#include "qv/scenes/SceneChanger.h"

#include "engine/core/Host.h"
#include "engine/scene/SceneManager.h"

namespace QV {

engine::Scene* SceneChanger::CurrentScene() {
    engine::Host* host = engine::Host::Current();
    return host ? host->scenes().GetActiveScene() : nullptr;
}

void SceneChanger::OnInitPersistentEngine() {}

bool SceneChanger::ChangeScene(int /*nextSceneIndex*/, bool /*saveRoomData*/, bool /*forceReload*/,
                               bool /*doOverlay*/) {
    return false;
}

bool SceneChanger::ChangeScene(const std::string& /*nextSceneName*/, bool /*saveRoomData*/,
                               bool /*forceReload*/, bool /*doOverlay*/) {
    return false;
}

}  // namespace QV
