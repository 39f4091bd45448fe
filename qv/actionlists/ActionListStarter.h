#pragma once
// Runs a scene list or an asset when its scene starts, or when it is loaded, optionally with
// stored parameter values (one run per stored value set when asked to run several times).

#include <vector>

#include "engine/core/EventConnection.h"
#include "engine/core/Ref.h"
#include "qv/actionlists/ActionListType.h"
#include "qv/actionlists/SetParametersBase.h"
#include "qv/save/records/LoadingGame.h"

namespace QV {

class ActionList;
class ActionListAsset;
class SubScene;

enum class SceneLoadCondition { All = 0, DueToLoadingSave = 1, DueToSwitchingPlayer = 2 };
QV_ENUM_TABLE(SceneLoadCondition, {SceneLoadCondition::All, "All"},
              {SceneLoadCondition::DueToLoadingSave, "DueToLoadingSave"},
              {SceneLoadCondition::DueToSwitchingPlayer, "DueToSwitchingPlayer"})

class ActionListStarter : public SetParametersBase {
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
    // The assets among the stored values, and the asset this starter runs.
    std::vector<ActionListAsset*> GetReferencedActionListAssets() const override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(SetParametersBase);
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
    void RunAssetOnce(ActionListAsset* asset);
    void OnStartScene();
    void OnAfterChangeScene(LoadingGame loadingGame);
    void OnAddSubScene(SubScene* subScene);

    engine::ScopedConnection startScene_;
    engine::ScopedConnection afterChange_;
    engine::ScopedConnection addSubScene_;
};

}  // namespace QV
