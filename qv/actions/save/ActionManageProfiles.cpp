/*
 * Carries out one operation on an options profile in a single call to Run, without waiting.
 * AssignValues first prepares the profile number and the label text. Run then expands tokens in
 * the label, handles creation, and picks the target profile for the other operations. Targets
 * given by ID or as the active profile go straight to the options or save system. Slot targets
 * first pass through ProfilesListSlot, which turns a slot in a menu list into a slot in the whole
 * set of profiles.
 */
#include "qv/actions/save/ActionManageProfiles.h"

#include <algorithm>

#include "qv/actions/MenuElementLookup.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QuelGame.h"
#include "qv/menus/elements/MenuProfilesList.h"
#include "qv/save/Options.h"
#include "qv/save/SaveSystem.h"
#include "qv/settings/SettingsManager.h"
#include "qv/variables/GVar.h"

namespace QV {

void ActionManageProfiles::AssignValues(std::vector<ActionParameter>* parameters) {
    profileIndex = AssignInteger(parameters, profileIndexParameterID, profileIndex);
    SaveActionTypes::UpgradeLabel(customLabel, varID);
    // Run expands tokens in this copy, so customLabel keeps its authored text and the next
    // assignment starts from it again.
    newProfileLabel = customLabel;
}

std::string ActionManageProfiles::OperationName() const {
    return std::string(engine::EnumName(manageProfileType));
}

// Works on the caller's slot in place. A list that is unnamed or cannot be found only brings a
// warning: the slot stays as given, the active profile counts, and the result is still true. Only
// a list with a fixed profile makes it fail.
bool ActionManageProfiles::ProfilesListSlot(const std::string& menuName,
                                            const std::string& elementName, int& slot,
                                            bool& includeActive, const char* listWord) {
    includeActive = true;
    if (menuName.empty() || elementName.empty()) {
        LogWarning("No ProfilesList element referenced when trying to delete profile slot " +
                   std::to_string(slot));
        return true;
    }
    auto* list =
        dynamic_cast<MenuProfilesList*>(MenuElementLookup::Find(menuName, elementName));
    if (!list) {
        LogWarning("Cannot find ProfilesList element '" + elementName + "' in Menu '" + menuName +
                   "'.");
        return true;
    }
    if (list->fixedOption) {
        LogWarning(std::string("Cannot refer to ") + listWord + " " + elementName + " in Menu " +
                   menuName +
                   ", as it lists a fixed profile ID only!");
        return false;
    }
    // A scrolled list shows its entries from an offset: slot 2 with an offset of 5 becomes slot 7.
    // The list's showActive must go along with it, because leaving out the active profile shifts
    // the numbering.
    slot += list->GetOffset();
    includeActive = list->showActive;
    return true;
}

float ActionManageProfiles::Run() {
    const SettingsManager* settings = KickStarter::settingsManager();
    Options* options = KickStarter::options();
    SaveSystem* saveSystem = KickStarter::saveSystem();
    if (!settings || !settings->useProfiles) {
        LogWarning(
            "Save game profiles are not enabled - please set in Settings Manager to use this "
            "Action.");
        return 0.0f;
    }
    if (!options || !saveSystem) return 0.0f;
    const bool labels = (manageProfileType == ManageProfileType::CreateProfile && useCustomLabel) ||
                        manageProfileType == ManageProfileType::RenameProfile;
    // Tokens are expanded only where the label is a custom one for a new profile or the new name
    // in a rename.
    if (labels && preProcessTokens) newProfileLabel = QuelGame::ConvertTokens(newProfileLabel);

    // Creation needs no target, so it returns before deleteProfileType is looked at.
    if (manageProfileType == ManageProfileType::CreateProfile) {
        options->CreateProfile(newProfileLabel);
        return 0.0f;
    }
    switch (deleteProfileType) {
        // Switching to the profile that is already active has no branch here and does nothing.
        case DeleteProfileType::ActiveProfile:
            if (manageProfileType == ManageProfileType::DeleteProfile) {
                saveSystem->DeleteProfile(-2, true);
            } else if (manageProfileType == ManageProfileType::RenameProfile) {
                options->RenameProfile(newProfileLabel, -2, true);
            }
            return 0.0f;
        case DeleteProfileType::SetProfileID: {
            // Negative IDs are raised to 0, so -3 addresses profile 0.
            const int id = std::max(0, profileIndex);
            if (manageProfileType == ManageProfileType::DeleteProfile) {
                saveSystem->DeleteProfileID(id);
            } else if (manageProfileType == ManageProfileType::RenameProfile) {
                options->RenameProfileID(newProfileLabel, id);
            } else {
                options->SwitchProfileID(id);
            }
            return 0.0f;
        }
        // Both slot kinds leave the switch and share the list lookup below.
        case DeleteProfileType::SetSlotIndex:
        case DeleteProfileType::SlotIndexFromVariable:
            break;
    }
    int slot = std::max(0, profileIndex);
    if (deleteProfileType == DeleteProfileType::SlotIndexFromVariable) {
        const GVar* variable = SaveActionTypes::GlobalVariable(slotVarID);
        if (!variable) {
            LogWarning("Could not " + OperationName() + " - no variable found.");
            return 0.0f;
        }
        // The variable's value replaces profileIndex entirely.
        slot = variable->IntegerValue();
    }
    bool includeActive = true;
    if (!ProfilesListSlot(menuName, elementName, slot, includeActive)) return 0.0f;
    switch (manageProfileType) {
        case ManageProfileType::DeleteProfile:
            saveSystem->DeleteProfile(slot, includeActive);
            break;
        case ManageProfileType::RenameProfile:
            options->RenameProfile(newProfileLabel, slot, includeActive);
            break;
        case ManageProfileType::SwitchActiveProfile:
            options->SwitchProfile(slot, includeActive);
            break;
        // Not reached, as creation has already returned; the case keeps the switch complete over
        // the enum.
        case ManageProfileType::CreateProfile:
            break;
    }
    return 0.0f;
}

}  // namespace QV
