#pragma once
// Decides, when a scene's objects are created, whether the scene is the main one or an extra
// scene opened beside it; for the main scene it checks the manager assets, starts the locator
// and later runs the scene start process exactly once.

#include "engine/core/Behaviour.h"

namespace engine {
class Scene;
}

namespace QV {

enum class CallStartupProcess { Start = 0, FirstFrameUpdate = 1 };
QV_ENUM_TABLE(CallStartupProcess, {CallStartupProcess::Start, "Start"},
              {CallStartupProcess::FirstFrameUpdate, "FirstFrameUpdate"})

class MultiSceneChecker : public engine::Behaviour {
public:
    CallStartupProcess callStartupProcess = CallStartupProcess::Start;
    bool runStart = false;

    static MultiSceneChecker* GetSceneInstance(const engine::Scene* scene);
    bool TestManagerPresence();
    void RunStartProcess();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(callStartupProcess);
        QV_FIELD(runStart);
    }

private:
    bool InActiveScene() const;
};

}  // namespace QV
