#pragma once
// The registry of running action-list assets, kept on the persistent engine object so that
// its records outlive scene changes.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "qv/actionlists/ActiveList.h"

namespace QV {

class Action;
class ActionList;
class ActionListAsset;
class RuntimeActionList;

class ActionListAssetManager : public engine::Behaviour {
public:
    std::vector<ActiveList> activeLists;

    std::vector<ActiveList>& ActiveLists() { return activeLists; }

    void AddToList(RuntimeActionList* list, ActionListAsset* asset, bool addToSkipQueue,
                   int startIndex, bool isSkipping);
    void AddToList(const ActiveList& record) { activeLists.push_back(record); }
    bool IsListRunning(const ActionListAsset* asset) const;
    bool IsListRunning(const ActionList* list) const;
    bool IsListRegistered(const ActionList* list) const;
    int GetNumInstances(const ActionListAsset* asset) const;
    void DestroyAssetList(const ActionListAsset* asset);
    void EndAssetList(RuntimeActionList* list);
    // Ends every record of the asset (but those whose list holds actionToIgnore) and removes
    // it; an asset of several instances stops after one unless forceEndAll. The true count of
    // ended records.
    int EndAssetList(ActionListAsset* asset, Action* actionToIgnore = nullptr,
                     bool forceEndAll = false);
    void AssignResumeIndices(const ActionListAsset* asset, const std::vector<int>& indices);
    std::vector<RuntimeActionList*> Pause(const ActionListAsset* asset);
    void Resume(ActionListAsset* asset, bool rerunPausedActions = false);
    void PurgeLists();
    std::string GetSaveData();
    void LoadData(const std::string& text);
    std::string DrawStatus() const;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }
};

}  // namespace QV
