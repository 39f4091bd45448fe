#pragma once
// Saves or loads the game, then waits for the save system's outcome. Any request the save
// system does not take up ends the action on its next call.

#include <string>
#include <vector>

#include "engine/core/EventConnection.h"
#include "qv/actionlists/Action.h"
#include "qv/actions/save/SaveActionTypes.h"
#include "qv/save/records/SelectiveLoad.h"

namespace QV {

enum class SaveHandling {
    LoadGame = 0,
    ContinueFromLastSave = 1,
    OverwriteExistingSave = 2,
    SaveNewGame = 3
};
QV_ENUM_TABLE(SaveHandling, {SaveHandling::LoadGame, "LoadGame"},
              {SaveHandling::ContinueFromLastSave, "ContinueFromLastSave"},
              {SaveHandling::OverwriteExistingSave, "OverwriteExistingSave"},
              {SaveHandling::SaveNewGame, "SaveNewGame"})

class ActionSaveHandle : public Action {
public:
    SaveHandling saveHandling = SaveHandling::LoadGame;
    SelectSaveType selectSaveType = SelectSaveType::SetSlotIndex;
    int saveIndex = 0;
    int saveIndexParameterID = -1;
    int varID = -1;
    int slotVarID = 0;
    std::string menuName;
    std::string elementName;
    bool updateLabel = false;
    bool customLabel = false;
    std::string customLabelText;
    bool preProcessTokens = true;
    bool doSelectiveLoad = false;
    SelectiveLoad selectiveLoad;

    std::string newSaveLabel;
    bool recievedCallback = false;

    ActionSaveHandle() = default;
    // Listeners of a run still waiting go with the action.
    ~ActionSaveHandle() override;

    ActionCategory Category() const override { return ActionCategory::Save; }
    std::string Title() const override { return "Save or load"; }
    std::string Description() const override { return "Saves and loads save-game files"; }

    int NumSockets() const override;
    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(saveHandling);
        QV_FIELD(selectSaveType);
        QV_FIELD(saveIndex);
        QV_FIELD(saveIndexParameterID);
        QV_FIELD(varID);
        QV_FIELD(slotVarID);
        QV_FIELD(menuName);
        QV_FIELD(elementName);
        QV_FIELD(updateLabel);
        QV_FIELD(customLabel);
        QV_FIELD(customLabelText);
        QV_FIELD(preProcessTokens);
        QV_FIELD(doSelectiveLoad);
        QV_FIELD(selectiveLoad);
    }

private:
    bool IsLoad() const;
    void Listen();
    void OnOutcome();
    // A request the save system did not take up.
    void Refuse();
    void Perform();
    // False (refused) when no slot can be read.
    bool SlotIndex(int& index);
    void Load();
    void Save();

    std::vector<engine::EventConnection> listeners_;
    // The save system announced that it took the request up.
    bool accepted_ = false;
};

}  // namespace QV
