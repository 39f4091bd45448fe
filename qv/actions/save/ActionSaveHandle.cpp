/*
 * Starts a save or a load and holds the action list until the outcome is known. Perform subscribes
 * to the events first and then makes the request through Load or Save. Finish and fail events lead
 * to OnOutcome, and requests that cannot go ahead reach it through Refuse, so each way out sets
 * the flag that Run polls. A separate flag records that a request was announced, which lets
 * Perform tell one still under way from one that was never taken up.
 */
#include "qv/actions/save/ActionSaveHandle.h"

#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QuelGame.h"
#include "qv/menus/PlayerMenus.h"
#include "qv/save/Options.h"
#include "qv/save/SaveSystem.h"
#include "qv/variables/GVar.h"

namespace QV {

// The listeners capture this, so they must be disconnected before the action's memory goes.
ActionSaveHandle::~ActionSaveHandle() {
    for (auto& listener : listeners_) listener.Disconnect();
}

// A load has no socket to continue from; a save has one.
int ActionSaveHandle::NumSockets() const {
    return IsLoad() ? 0 : 1;
}

bool ActionSaveHandle::IsLoad() const {
    return saveHandling == SaveHandling::LoadGame ||
           saveHandling == SaveHandling::ContinueFromLastSave;
}

void ActionSaveHandle::AssignValues(std::vector<ActionParameter>* parameters) {
    saveIndex = AssignInteger(parameters, saveIndexParameterID, saveIndex);
    SaveActionTypes::UpgradeLabel(customLabelText, varID);
    // Clearing first keeps a label from an earlier run out of a save that should have none.
    newSaveLabel.clear();
    // A label applies to a new save, or to an overwritten one when updateLabel is set and it is
    // not the autosave.
    const bool labels = saveHandling == SaveHandling::SaveNewGame ||
                        (saveHandling == SaveHandling::OverwriteExistingSave &&
                         selectSaveType != SelectSaveType::Autosave && updateLabel);
    if (customLabel && labels) {
        newSaveLabel =
            QuelGame::ConvertParameterTokens(customLabelText, parameters, Options::GetLanguage());
    }
}

// The first outcome ends the wait. Dropping all the listeners keeps later saves or loads from
// reaching this action.
void ActionSaveHandle::OnOutcome() {
    for (auto& listener : listeners_) listener.Disconnect();
    listeners_.clear();
    recievedCallback = true;
}

// Ends the wait just as a real outcome does, so the list moves on after a refused request.
void ActionSaveHandle::Refuse() {
    OnOutcome();
}

// Has to run before the request, because its events may fire during the call. Old listeners go
// first so that a repeated run does not subscribe twice.
void ActionSaveHandle::Listen() {
    for (auto& listener : listeners_) listener.Disconnect();
    listeners_.clear();
    accepted_ = false;
    auto outcome = [this](int) { OnOutcome(); };
    if (IsLoad()) {
        listeners_.push_back(EventManager::OnFinishLoading.Subscribe(outcome));
        listeners_.push_back(EventManager::OnFailLoading.Subscribe(outcome));
        // The event before loading does not end the wait; it only shows that the request was taken
        // up.
        listeners_.push_back(
            EventManager::OnBeforeLoading.Subscribe([this](SaveFile*) { accepted_ = true; }));
    } else {
        listeners_.push_back(
            EventManager::OnFinishSaving.Subscribe([this](SaveFile*) { OnOutcome(); }));
        listeners_.push_back(EventManager::OnFailSaving.Subscribe(outcome));
        listeners_.push_back(
            EventManager::OnBeforeSaving.Subscribe([this](int) { accepted_ = true; }));
    }
}

// Fails only when the slot variable is missing. A saves list that cannot be found brings a warning
// and the result is still true.
bool ActionSaveHandle::SlotIndex(int& index) {
    index = saveIndex;
    if (selectSaveType == SelectSaveType::SlotIndexFromVariable) {
        const GVar* variable = SaveActionTypes::GlobalVariable(slotVarID);
        if (!variable) {
            LogWarning("Could not get save slot index - no variable found.");
            return false;
        }
        index = variable->IntegerValue();
    }
    if (!menuName.empty() && !elementName.empty() &&
        !SaveActionTypes::AddSavesListOffset(menuName, elementName, index)) {
        LogWarning(SaveActionTypes::SavesListMissing(menuName, elementName));
    }
    return true;
}

void ActionSaveHandle::Load() {
    if (saveHandling == SaveHandling::ContinueFromLastSave) {
        if (!SaveSystem::ContinueGame()) Refuse();
        return;
    }
    if (selectSaveType == SelectSaveType::Autosave) {
        // No result is tested here; Perform notices if the request was not taken up.
        SaveSystem::LoadAutoSave();
        return;
    }
    if (selectSaveType == SelectSaveType::SetSaveID) {
        if (!SaveSystem::LoadGame(saveIndex)) Refuse();
        return;
    }
    int slot = 0;
    if (!SlotIndex(slot)) {
        Refuse();
        return;
    }
    if (!SaveSystem::LoadGame(slot, -1, false)) Refuse();
}

void ActionSaveHandle::Save() {
    PlayerMenus* menus = KickStarter::playerMenus();
    // The autosave needs no slot or label, so only the saving lock is checked.
    if (selectSaveType == SelectSaveType::Autosave &&
        saveHandling == SaveHandling::OverwriteExistingSave) {
        if (menus && menus->IsSavingLocked(this, true)) {
            Refuse();
        } else {
            SaveSystem::SaveAutoSave();
        }
        return;
    }
    // SlotIndex is skipped for a new save and for a save chosen by ID, as neither needs a slot.
    int slot = saveIndex;
    if (saveHandling == SaveHandling::OverwriteExistingSave &&
        selectSaveType != SelectSaveType::SetSaveID && !SlotIndex(slot)) {
        Refuse();
        return;
    }
    if (menus && menus->IsSavingLocked(this, true)) {
        Refuse();
        return;
    }
    if (saveHandling == SaveHandling::SaveNewGame) {
        SaveSystem::SaveNewGame(customLabel, newSaveLabel);
        return;
    }
    if (selectSaveType == SelectSaveType::SetSaveID) {
        SaveSystem::SaveGame(0, saveIndex, true, updateLabel, newSaveLabel);
        return;
    }
    const SaveSystem* saveSystem = KickStarter::saveSystem();
    // The slot is a position among the found files, not an ID. If the file at slot 2 has ID 5, the
    // call gets 2 and 5; with only two files found, slot 2 is out of range and also serves as the
    // ID.
    int saveID = slot;
    if (saveSystem && slot >= 0 && slot < static_cast<int>(saveSystem->foundSaveFiles.size())) {
        saveID = saveSystem->foundSaveFiles[slot].saveID;
    }
    SaveSystem::SaveGame(slot, saveID, true, updateLabel, newSaveLabel);
}

void ActionSaveHandle::Perform() {
    Listen();
    SaveSystem* saveSystem = KickStarter::saveSystem();
    if (!saveSystem) {
        Refuse();
        return;
    }
    if (IsLoad()) {
        // Must be set before Load, so that it is in place when the request is made.
        if (doSelectiveLoad) saveSystem->activeSelectiveLoad = selectiveLoad;
        Load();
    } else {
        if (preProcessTokens) newSaveLabel = QuelGame::ConvertTokens(newSaveLabel);
        Save();
    }
    // A request that neither finished, nor was announced, nor waits for its file was not
    // taken up (a missing autosave only warns): waiting for it would never end.
    const bool pending = accepted_ || (IsLoad() && saveSystem->requestedLoad.has_value());
    if (!recievedCallback && !pending) Refuse();
}

float ActionSaveHandle::Run() {
    if (!isRunning) {
        isRunning = true;
        // Reset before Perform, which may set it again at once if the request is refused or
        // finishes immediately. Even then this first call pauses, and the next one ends the
        // action.
        recievedCallback = false;
        Perform();
        return defaultPauseTime;
    }
    if (!recievedCallback) return defaultPauseTime;
    isRunning = false;
    return 0.0f;
}

}  // namespace QV
