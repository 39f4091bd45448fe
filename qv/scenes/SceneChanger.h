#pragma once
// Switches scenes, kept on the persistent engine object. Inert until scene switching lands:
// no switch is ever started, so no scene is ever loading.

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Scene;
}  // namespace engine

namespace QV {

class SceneChanger : public engine::Behaviour {
public:
    // A switch is under way.
    bool isLoading = false;
    bool IsLoading() const { return isLoading; }

    // The engine's active scene.
    static engine::Scene* CurrentScene();

    void OnInitPersistentEngine();

    // True when a switch was started.
    bool ChangeScene(int nextSceneIndex, bool saveRoomData, bool forceReload = false,
                     bool doOverlay = false);
    bool ChangeScene(const std::string& nextSceneName, bool saveRoomData, bool forceReload = false,
                     bool doOverlay = false);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(isLoading);
    }
};

}  // namespace QV
