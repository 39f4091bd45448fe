#pragma once
// Opens a scene beside the active one, or closes one, and waits (at most 50 calls) for the
// engine's notice that it has loaded or unloaded.

#include <string>

#include "engine/core/EventConnection.h"
#include "engine/core/Reflect.h"
#include "qv/actionlists/Action.h"
#include "qv/core/SettingsTypes.h"

namespace engine {
class Scene;
}

namespace QV {

class SubScene;

enum class SceneAddRemove { Add = 0, Remove = 1 };
QV_ENUM_TABLE(SceneAddRemove, {SceneAddRemove::Add, "Add"}, {SceneAddRemove::Remove, "Remove"})

class ActionSceneAdd : public Action {
public:
    SceneAddRemove sceneAddRemove = SceneAddRemove::Add;
    bool runCutsceneOnStart = false;
    bool runCutsceneIfAlreadyOpen = false;
    ChooseSceneBy chooseSceneBy = ChooseSceneBy::Number;
    int sceneNumber = 0;
    int sceneNumberParameterID = -1;
    std::string sceneName;
    int sceneNameParameterID = -1;

    bool awaitingCallback = false;
    int numIterations = 0;

    ActionCategory Category() const override { return ActionCategory::Scene; }
    std::string Title() const override { return "Add or remove"; }
    std::string Description() const override {
        return "Adds or removes a scene without affecting any other open scenes.";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;

    // Plays a sub-scene's start cutscene (its asset or its scene list, as its settings say).
    static void PlayStartCutscene(SubScene* subScene);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(sceneAddRemove);
        QV_FIELD(runCutsceneOnStart);
        QV_FIELD(runCutsceneIfAlreadyOpen);
        QV_FIELD(chooseSceneBy);
        QV_FIELD(sceneNumber);
        QV_FIELD(sceneNumberParameterID);
        QV_FIELD(sceneName);
        QV_FIELD(sceneNameParameterID);
    }

private:
    float Begin();
    void OnSceneLoaded(engine::Scene* scene);
    void StopListening();

    std::string targetText_;
    engine::ScopedConnection loaded_;
    engine::ScopedConnection unloaded_;
};

}  // namespace QV
