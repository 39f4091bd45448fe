/*
 * Deletes or renames one save, finishing within a single call to Run. AssignValues settles the
 * index and takes a working copy of the label, which Run expands before a rename. The autosave and
 * saves chosen by ID are dealt with first and return early. What remains is a slot, which may come
 * from a variable and is adjusted by the offset of a saves list before use.
 */
#include "qv/actions/save/ActionManageSaves.h"

#include <algorithm>

#include "qv/core/KickStarter.h"
#include "qv/core/QuelGame.h"
#include "qv/save/SaveSystem.h"
#include "qv/variables/GVar.h"

namespace QV {

void ActionManageSaves::AssignValues(std::vector<ActionParameter>* parameters) {
    saveIndex = AssignInteger(parameters, saveIndexParameterID, saveIndex);
    SaveActionTypes::UpgradeLabel(customLabel, varID);
    newSaveLabel = customLabel;
}

float ActionManageSaves::Run() {
    SaveSystem* saveSystem = KickStarter::saveSystem();
    if (!saveSystem) return 0.0f;
    const bool rename = manageSaveType == ManageSaveType::RenameSave;
    if (rename && preProcessTokens) newSaveLabel = QuelGame::ConvertTokens(newSaveLabel);
    int index = std::max(0, saveIndex);

    if (selectSaveType == SelectSaveType::Autosave) {
        if (rename) {
            LogWarning("The Autosave file cannot be renamed.");
        } else {
            // The ID branch below makes the same call, so save ID 0 is the autosave there too.
            SaveSystem::DeleteSave(0);
        }
        return 0.0f;
    }
    if (selectSaveType == SelectSaveType::SetSaveID) {
        if (rename) {
            saveSystem->RenameSaveByID(newSaveLabel, index);
        } else {
            SaveSystem::DeleteSave(index);
        }
        return 0.0f;
    }
    if (selectSaveType == SelectSaveType::SlotIndexFromVariable) {
        const GVar* variable = SaveActionTypes::GlobalVariable(slotVarID);
        if (!variable) {
            LogWarning("Could not rename save - no variable found.");
            return 0.0f;
        }
        index = variable->IntegerValue();
    }
    if (menuName.empty() || elementName.empty()) {
        // A list that is unnamed or not found only causes a warning; the operation still goes
        // ahead with the index.
        LogWarning("No SavesList element referenced when trying to find save slot " +
                   std::to_string(index));
    } else if (!SaveActionTypes::AddSavesListOffset(menuName, elementName, index)) {
        LogWarning(SaveActionTypes::SavesListMissing(menuName, elementName));
    }
    if (rename) {
        saveSystem->RenameSave(newSaveLabel, index);
    } else {
        saveSystem->DeleteSave(index, -1, false);
    }
    return 0.0f;
}

}  // namespace QV
