/*
 * Runs the eight group registrations in a fixed order on the first call.
 */
#include "qv/actions/ActionsTypes.h"

#include "qv/actions/ActionsTypesParts.h"

namespace QV {

// The initialiser of a function-local static runs once, even with concurrent callers, so later
// calls register nothing again.
void RegisterActionsTypes() {
    static const bool once = [] {
        RegisterListAndRecordActions();
        RegisterObjectActions();
        RegisterSaveAndSoundActions();
        RegisterDialogueAndVariableActions();
        RegisterInventoryAndHotspotActions();
        RegisterMenuAndCameraActions();
        RegisterCharacterActions();
        RegisterSceneAndEngineActions();
        return true;
    }();
    (void)once;
}

}  // namespace QV
