#pragma once
// Runs a scene list or an asset when its scene starts, or when it is loaded.

#include "engine/core/Behaviour.h"
#include "engine/core/EventConnection.h"
#include "engine/core/Ref.h"
#include "qv/actionlists/ActionListType.h"
#include "qv/save/LoadingGame.h"

namespace QV {

class ActionList;
class ActionListAsset;
class SubScene;

enum class SceneLoadCondition { All = 0, DueToLoadingSave = 1, DueToSwitchingPlayer = 2 };
QV_ENUM_TABLE(SceneLoadCondition, {SceneLoadCondition::All, "All"},
              {SceneLoadCondition::DueToLoadingSave, "DueToLoadingSave"},
              {SceneLoadCondition::DueToSwitchingPlayer, "DueToSwitchingPlayer"})

class ActionListStarter : public engine::Behaviour {
public:
    ActionListSource actionListSource = ActionListSource::InScene;
    engine::Ref<ActionList> actionList;
    engine::Ref<ActionListAsset> actionListAsset;
    bool runOnStart = false;
    bool runOnLoad = false;
    SceneLoadCondition sceneLoadCondition = SceneLoadCondition::All;
    bool setParameters = false;
    bool runMultipleTimes = false;
    bool runInstantly = false;

    void OnEnable() override;
    void OnDisable() override;

    void RunActionList();

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(actionListSource);
        QV_FIELD(actionList);
        QV_FIELD(actionListAsset);
        QV_FIELD(runOnStart);
        QV_FIELD(runOnLoad);
        QV_FIELD(sceneLoadCondition);
        QV_FIELD(setParameters);
        QV_FIELD(runMultipleTimes);
        QV_FIELD(runInstantly);
    }

private:
    void RunActionLists();
    void OnStartScene();
    void OnAfterChangeScene(LoadingGame loadingGame);
    void OnAddSubScene(SubScene* subScene);

    engine::ScopedConnection startScene_;
    engine::ScopedConnection afterChange_;
    engine::ScopedConnection addSubScene_;
};

}  // namespace QV
