#pragma once
// The objectives in play and their states, kept on the persistent engine object: those of the
// active player (saved in the player's record) and those every player shares (saved in the
// main record). State changes start sub-objectives and move parent objectives along.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/EventConnection.h"
#include "qv/inventory/ObjectiveInstance.h"
#include "qv/save/records/MainData.h"
#include "qv/save/records/PlayerData.h"

namespace QV {

class RuntimeObjectives : public engine::Behaviour {
public:
    using Instance = std::shared_ptr<ObjectiveInstance>;

    std::vector<Instance> playerObjectiveInstances;
    std::vector<Instance> globalObjectiveInstances;
    Instance selectedObjectiveInstance;

    void OnInitPersistentEngine();
    // Neither clears the selection.
    void ClearAll();
    // Forgets the objective states that belong to the current player.
    void ClearUniqueToPlayer();
    void OnEnable() override;
    void OnDisable() override;

    // Sets the state of the objective's instance, making one (in the player's list for a
    // per-player objective with player switching, else the shared list) when it is not in
    // play yet. A state the objective does not have changes nothing.
    void SetObjectiveState(int objectiveID, int newStateID, bool selectAfter = false);
    // The last state of that type, when the objective has one.
    void SetObjectiveState(int objectiveID, ObjectiveStateType newStateType,
                           bool selectAfter = false);
    // For another player than the active one, that player's stored objectives change.
    void SetObjectiveState(int objectiveID, int newStateID, int playerID);
    // The current state, or none when the objective is not in play.
    ObjectiveState* GetObjectiveState(int objectiveID) const;
    // For another player than the active one, read from that player's stored objectives.
    ObjectiveState* GetObjectiveState(int objectiveID, int playerID);
    // Takes the objective out of play, quietly.
    void CancelObjective(int objectiveID);
    ObjectiveInstance* GetObjective(int objectiveID) const;

    void SelectObjective(int objectiveID);
    void DeselectObjective();
    ObjectiveInstance* SelectedObjective() const { return selectedObjectiveInstance.get(); }
    // Selecting an instance is announced; selecting none is not.
    void SelectedObjective(const Instance& value);

    // The player's instances, then the shared ones; with a category list (null: no limit)
    // only those in its categories.
    std::vector<ObjectiveInstance*> GetObjectives(
        const std::vector<int>* categoryIDs = nullptr) const;
    std::vector<ObjectiveInstance*> GetObjectives(
        ObjectiveStateType objectiveStateType, const std::vector<int>* categoryIDs = nullptr) const;
    std::vector<ObjectiveInstance*> GetObjectives(
        ObjectiveDisplayType objectiveDisplayType,
        const std::vector<int>* categoryIDs = nullptr) const;
    std::vector<ObjectiveInstance*> GetSubObjectives(int objectiveID) const;
    std::vector<ObjectiveInstance*> GetSubObjectives(int objectiveID,
                                                     ObjectiveStateType objectiveStateType) const;

    // Records joined by "|"; records that do not read or name no objective are skipped.
    void SavePlayerObjectives(PlayerData& playerData) const;
    void AssignPlayerObjectives(const PlayerData& playerData);
    void SaveGlobalObjectives(MainData& mainData) const;
    void AssignGlobalObjectives(const MainData& mainData);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }

private:
    // Another player's stored objectives as last read, kept until the record's text changes.
    struct StoredObjectives {
        int playerID = 0;
        std::string text;
        std::vector<ObjectiveInstance> instances;
    };

    void OnObjectiveUpdate(Objective* objective, ObjectiveState* state);
    void StartObjective(int objectiveID);
    // Moves the instances whose state links the objective's category, now that it completed
    // or failed.
    void UpdateParents(const Objective& objective, ObjectiveStateType stateType);
    Instance FindInstance(int objectiveID) const;
    bool IsForAnotherPlayer(int objectiveID, int playerID) const;
    const StoredObjectives& Stored(int playerID, const std::string& text);

    static std::vector<Instance> ReadInstances(std::string_view text);
    static std::string WriteInstances(const std::vector<Instance>& instances);

    std::vector<StoredObjectives> stored_;
    engine::ScopedConnection updateConnection_;
};

}  // namespace QV
