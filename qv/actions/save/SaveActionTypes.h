#pragma once
// How the save kinds name a save or a profile, and the helpers they share: the old label
// variable, the slot variable, and the slot as a saves list element shows it.

#include <string>

#include "engine/core/Reflect.h"

namespace QV {

class GVar;

enum class SelectSaveType {
    Autosave = 0,
    SetSlotIndex = 1,
    SlotIndexFromVariable = 2,
    SetSaveID = 3
};
QV_ENUM_TABLE(SelectSaveType, {SelectSaveType::Autosave, "Autosave"},
              {SelectSaveType::SetSlotIndex, "SetSlotIndex"},
              {SelectSaveType::SlotIndexFromVariable, "SlotIndexFromVariable"},
              {SelectSaveType::SetSaveID, "SetSaveID"})

enum class DeleteProfileType {
    ActiveProfile = 0,
    SetSlotIndex = 1,
    SlotIndexFromVariable = 2,
    SetProfileID = 3
};
QV_ENUM_TABLE(DeleteProfileType, {DeleteProfileType::ActiveProfile, "ActiveProfile"},
              {DeleteProfileType::SetSlotIndex, "SetSlotIndex"},
              {DeleteProfileType::SlotIndexFromVariable, "SlotIndexFromVariable"},
              {DeleteProfileType::SetProfileID, "SetProfileID"})

namespace SaveActionTypes {

// Old data named the label's variable apart: it becomes a variable token in the label.
void UpgradeLabel(std::string& label, int& varID);
// The global variable, or none.
GVar* GlobalVariable(int id);
// The index shifted by the named saves list's offset. False when the element is not a saves
// list (the index stays as it was).
bool AddSavesListOffset(const std::string& menuName, const std::string& elementName, int& index);
std::string SavesListMissing(const std::string& menuName, const std::string& elementName);

}  // namespace SaveActionTypes
}  // namespace QV
