/*
 * Stateless helpers that hand results back through reference parameters, so the caller's own
 * fields change; a failed saves list lookup is told by false.
 */
#include "qv/actions/save/SaveActionTypes.h"

#include "qv/actions/MenuElementLookup.h"
#include "qv/menus/elements/MenuSavesList.h"
#include "qv/variables/GlobalVariables.h"

namespace QV::SaveActionTypes {

void UpgradeLabel(std::string& label, int& varID) {
    // An empty label with varID 5 becomes "[var:5]" and varID -1, so a second call changes
    // nothing. A label that has text is kept.
    if (!label.empty() || varID < 0) return;
    label = "[var:" + std::to_string(varID) + "]";
    varID = -1;
}

GVar* GlobalVariable(int id) {
    return GlobalVariables::GetVariable(id);
}

bool AddSavesListOffset(const std::string& menuName, const std::string& elementName, int& index) {
    // The cast gives null for an element of another type too.
    const auto* list =
        dynamic_cast<const MenuSavesList*>(MenuElementLookup::Find(menuName, elementName));
    if (!list) return false;
    index += list->offset;
    return true;
}

std::string SavesListMissing(const std::string& menuName, const std::string& elementName) {
    return "Cannot find SavesList element '" + elementName + "' in Menu '" + menuName + "'.";
}

}  // namespace QV::SaveActionTypes
