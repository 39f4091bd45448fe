/*
 * Describes a save to act on and what to do with it, as authored data plus one working label. The
 * selection type decides how the index, the variable and the menu names are read, so a field may
 * be ignored in one setup and essential in another.
 */
#pragma once
// Deletes or renames a save file.

#include <string>

#include "qv/actionlists/Action.h"
#include "qv/actions/save/SaveActionTypes.h"

namespace QV {

enum class ManageSaveType { DeleteSave = 0, RenameSave = 1 };
QV_ENUM_TABLE(ManageSaveType, {ManageSaveType::DeleteSave, "DeleteSave"},
              {ManageSaveType::RenameSave, "RenameSave"})

class ActionManageSaves : public Action {
public:
    ManageSaveType manageSaveType = ManageSaveType::DeleteSave;
    SelectSaveType selectSaveType = SelectSaveType::SetSlotIndex;
    // A save ID with SetSaveID, otherwise a slot. It has no effect for the autosave or when the
    // slot comes from a variable.
    int saveIndex = 0;
    int saveIndexParameterID = -1;
    int varID = -1;
    std::string customLabel;
    bool preProcessTokens = true;
    int slotVarID = 0;
    // Both names are needed to find the saves list whose offset is added to a slot.
    std::string menuName;
    std::string elementName;

    std::string newSaveLabel;

    ActionCategory Category() const override { return ActionCategory::Save; }
    std::string Title() const override { return "Manage saves"; }
    std::string Description() const override { return "Renames and deletes save game files."; }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;

    // newSaveLabel is left out because AssignValues rebuilds it from customLabel.
    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(manageSaveType);
        QV_FIELD(selectSaveType);
        QV_FIELD(saveIndex);
        QV_FIELD(saveIndexParameterID);
        QV_FIELD(varID);
        QV_FIELD(customLabel);
        QV_FIELD(preProcessTokens);
        QV_FIELD(slotVarID);
        QV_FIELD(menuName);
        QV_FIELD(elementName);
    }
};

}  // namespace QV
