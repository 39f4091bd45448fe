/*
 * Answers one yes-or-no question about saves or profiles for a branching action. CheckCondition
 * picks the test and asks the save system, the options or the menus; profile lookups by ID or slot
 * go through ProfileExists. A missing manager generally yields false, so a false result does not
 * prove that the count or profile was looked at.
 */
#include "qv/actions/save/ActionSaveCheck.h"

#include <algorithm>

#include "qv/actions/save/ActionManageProfiles.h"
#include "qv/actions/save/SaveActionTypes.h"
#include "qv/core/KickStarter.h"
#include "qv/menus/PlayerMenus.h"
#include "qv/save/Options.h"
#include "qv/save/SaveSystem.h"
#include "qv/variables/GVar.h"

namespace QV {

bool ActionSaveCheck::ProfileExists() const {
    const Options* options = KickStarter::options();
    if (!options) return false;
    if (!checkByElementIndex) return Options::DoesProfileIDExist(intValue);
    int slot = std::max(0, intValue);
    bool includeActive = true;
    // An unnamed list is allowed here and skips the lookup, avoiding its warning. The slot is then
    // tested as it stands, with the active profile included.
    if (!menuName.empty() && !elementName.empty() &&
        !ActionManageProfiles::ProfilesListSlot(menuName, elementName, slot, includeActive,
                                                 "ProfilesList")) {
        return false;
    }
    return options->DoesProfileExist(slot, includeActive);
}

bool ActionSaveCheck::CheckCondition() {
    const SaveSystem* saveSystem = KickStarter::saveSystem();
    const Options* options = KickStarter::options();
    switch (saveCheck) {
        case SaveCheck::NumberOfSaveGames:
            // Without a save system this is false whatever the condition, even for a count equal
            // to 0.
            return saveSystem && CompareIntegers(saveSystem->GetNumSaves(includeAutoSaves),
                                                 intCondition, intValue);
        case SaveCheck::NumberOfProfiles:
            return options && CompareIntegers(options->GetNumProfiles(), intCondition, intValue);
        case SaveCheck::IsSavingPossible: {
            const PlayerMenus* menus = KickStarter::playerMenus();
            // With no menus there is nothing to lock saving, so it counts as possible.
            return !menus || !menus->IsSavingLocked(this, true);
        }
        case SaveCheck::IsSlotEmpty:
            // The same number is given as slot and as ID; the last argument is true when it should
            // be taken as an ID.
            return !SaveSystem::DoesSaveExist(intValue, intValue, !checkByElementIndex);
        case SaveCheck::DoesProfileExist:
            return ProfileExists();
        case SaveCheck::DoesProfileNameExist: {
            const GVar* variable = SaveActionTypes::GlobalVariable(profileVarID);
            if (!variable) {
                LogWarning("Could not check for profile name - no variable found.");
                return false;
            }
            return options && options->DoesProfileExist(variable->TextValue());
        }
    }
    return false;
}

}  // namespace QV
