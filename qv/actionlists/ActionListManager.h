#pragma once
// The scene's registry of running action lists: which run, which are paused with resume
// points, which wait in the skip queue of the current cutscene. It decides whether gameplay
// is blocked, runs the cutscene skip, and writes and reads its records in saves.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/EventConnection.h"
#include "engine/core/Ref.h"
#include "qv/actionlists/ActiveList.h"
#include "qv/core/GameState.h"

namespace engine {
class GameObject;
}

namespace QV {

class Action;
class ActionList;
class SubScene;

class ActionListManager : public engine::Behaviour {
public:
    bool ignoreNextConversationSkip = false;
    std::vector<engine::Ref<engine::GameObject>> skippableCutsceneSpawnedObjects;
    bool playCutsceneOnVarChange = false;
    bool saveAfterCutscene = false;
    int playerIDOnStartQueue = -1;
    bool noPlayerOnStartQueue = false;
    std::vector<ActiveList> activeLists;

    ActionListManager();
    ~ActionListManager() override;

    void OnEnable() override;
    void OnDisable() override;

    std::vector<ActiveList>& ActiveLists() { return activeLists; }

    void AddToList(ActionList* list, bool addToSkipQueue, int startIndex);
    void AddToList(const ActiveList& record) { activeLists.push_back(record); }
    bool CanAddToSkipQueue(ActionList* list, bool wanted);
    bool HasSkipQueue() const;
    bool IsListRunning(const ActionList* list) const;
    bool IsListRegistered(const ActionList* list) const;
    void EndList(ActionList* list);

    // Whether a running list blocks gameplay; a list holding actionToIgnore does not count.
    bool IsGameplayBlocked(Action* actionToIgnore = nullptr, bool showSaveDebug = false) const;
    // Whether a blocking list runs on while pause menus are on.
    bool IsGameplayBlockedAndUnfrozen() const;
    bool IsInSkippableCutscene() const;
    bool AreAnyListsSkipping() const;
    bool CanResetSkipVars(const ActionList* list) const;
    void ResetSkipVars(bool ignoreBlockCheck = false);
    void ResetSkippableData() { ResetSkipVars(true); }
    void AssignResumeIndices(const ActionList* list, const std::vector<int>& indices);
    void Resume(ActionList* list, bool rerunPausedActions = false);

    // Stops every running list.
    void KillAllLists();
    static void KillAll();
    void KillAllFromScene(int sceneIndex);
    void KillAllFromScene(const std::string& sceneName);
    void RegisterCutsceneSpawnedObject(engine::GameObject* object);
    void VariableChanged() { playCutsceneOnVarChange = true; }
    // Skips the skippable cutscene that runs, if any.
    void EndCutscene();
    void PurgeLists();

    std::string GetSaveData(SubScene* subScene = nullptr);
    void LoadData(const std::string& text, SubScene* subScene = nullptr);
    std::string DrawStatus() const;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }

private:
    engine::Routine EndCutsceneCo();
    void OnEndActionList();
    void OnEnterGameState(GameState state);
    void RunVarChange(GameState state);
    template <class Pred>
    void KillScene(Pred inScene);

    int endCutsceneCo = 0;
    engine::ScopedConnection endListConnection_;
    engine::ScopedConnection enterStateConnection_;
    engine::ScopedConnection turnOffConnection_;
};

}  // namespace QV
