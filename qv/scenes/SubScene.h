#pragma once
// A scene open beside the main one. Its own game-engine object, main camera and player are
// switched off; its local variables and scene settings stay reachable through this component,
// which registers with the scene changer. When the engine makes its scene the active one, it
// hands the scene back its locator and camera and goes.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace QV {

class KickStarter;
class LocalVariables;
class MainCamera;
class MultiSceneChecker;
class SceneSettings;

class SubScene : public engine::Behaviour {
public:
    int sceneIndex = -1;
    std::string sceneName;
    engine::Ref<QV::LocalVariables> localVariables;
    engine::Ref<QV::SceneSettings> sceneSettings;
    engine::Ref<QV::KickStarter> kickStarter;
    engine::Ref<QV::MainCamera> mainCamera;
    // Placed by a designer: registers itself when created.
    bool selfInitialise = false;

    int SceneIndex() const { return sceneIndex; }
    const std::string& SceneName() const { return sceneName; }
    QV::LocalVariables* LocalVariables() const;
    QV::SceneSettings* SceneSettings() const;

    void Awake() override;
    void OnDestroy() override;

    // Turns the checker's scene into a sub-scene.
    void Initialise(MultiSceneChecker* multiSceneChecker);
    // The engine made this scene the active one.
    void MakeMain();

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(selfInitialise);
    }
};

}  // namespace QV
