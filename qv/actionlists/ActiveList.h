#pragma once
// One record of a running-list registry: which list runs (or is paused with resume points,
// or waits in the skip queue), and its save text.

#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace QV {

class ActionList;
class ActionListAsset;
class Conversation;
class SubScene;

class ActiveList {
public:
    engine::Ref<ActionList> actionList;
    engine::Ref<ActionListAsset> actionListAsset;
    int startIndex = 0;
    bool inSkipQueue = false;
    bool isRunning = false;
    std::vector<int> resumeIndices;
    engine::Ref<Conversation> conversationOnEnd;
    std::string parameterData;
    bool gamePausedWhenStarted = false;

    ActiveList();
    ActiveList(ActionList* list, bool inSkipQueue, int startIndex);

    bool IsRunning() const { return actionList && isRunning; }
    bool IsNecessary() const { return IsRunning() || inSkipQueue || !resumeIndices.empty(); }
    void ClearNecessity() { resumeIndices.clear(); }
    bool CanResetSkipVars() const { return !IsRunning() && !inSkipQueue; }
    bool IsFor(const ActionList* list) const { return list && actionList.get() == list; }
    bool IsFor(const ActionListAsset* asset) const {
        return asset && actionListAsset.get() == asset;
    }

    // Ends the record: the list is reset and a run-time copy's object destroyed.
    void Reset(bool removeFromSkipQueue);
    void Skip();
    bool CanUnfreezePauseMenus() const;
    // Opens the conversation on end, and forgets it.
    void RunConversation();
    Conversation* GetConversationOnEnd() const { return conversationOnEnd.get(); }
    void Resume(ActionList* list, bool rerunPausedActions);
    void SetResumeIndices(const std::vector<int>& indices) { resumeIndices = indices; }
    void UpdateParameterData();
    // The debug status line, or empty when the record is not running.
    std::string ShowGUI() const;

    // Seven fields joined by ":"; empty for a running record (running lists are not saved).
    std::string GetSaveData(SubScene* subScene = nullptr) const;
    // Reads a record and adds it to the registry its key names.
    void LoadData(const std::string& text, SubScene* subScene = nullptr);
};

// Whether records hold a running record of list. The index where the list's record was last
// found is tried first (a list asks after every action it ends, and registries can be long);
// the scan stays the answer whenever that guess misses.
bool HasRunningRecord(const std::vector<ActiveList>& records, const ActionList* list, int& hint);

}  // namespace QV
