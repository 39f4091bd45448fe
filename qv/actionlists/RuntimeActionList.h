#pragma once
// One run of an action-list asset, on a temporary scene object of its own, recorded in the
// asset registry rather than the scene's.

#include "engine/core/EventConnection.h"
#include "qv/actionlists/ActionList.h"

namespace QV {

class RuntimeActionList : public ActionList {
public:
    engine::Ref<ActionListAsset> assetSource;

    void OnEnable() override;
    void OnDisable() override;

    // Takes the asset's actions (copies when it runs several instances) and parameters, then
    // runs or skips from index unless dontRun.
    void DownloadActions(ActionListAsset* asset, Conversation* endConversation, int index,
                         bool doSkip, bool addToSkipQueue, bool dontRun = false);
    void Kill() override;
    void DestroySelf();

    template <class V>
    void Reflect(V& v) {
        QV_BASE(ActionList);
        QV_FIELD(assetSource);
    }

protected:
    void BeginActionList(int index, bool addToSkipQueue) override;
    void ReturnLastResultToSource(int lastResult, int index) override;
    void FinishPause() override;
    void PrintActionComment(Action* action) override;
    void AddResumeToManager(int startIndex) override;
    bool IsRegisteredRunning() const override;
    bool IsRegistered() const override;
    bool WaitsInRealTime() const override;
    // Every run of an asset shares the asset's guard: a loop of runs is one loop.
    ListRunGuard& RunGuard() override;
    std::string GuardName() const override;
    engine::Object* GuardContext() override;
    // A run the guard refused never began: its object goes.
    void OnStartRefused() override;

private:
    void OnBeforeChangeScene(const std::string& nextSceneName);
    void OnAfterChangeScene();

    engine::ScopedConnection beforeSceneChange_;
    engine::ScopedConnection afterSceneChange_;
};

}  // namespace QV
