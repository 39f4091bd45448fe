/*
 * Follows an objective through play: it is set up from an ID or a save record, moved between
 * states, and written back to a record. Everything hangs on linkedObjective, which the inventory
 * manager supplies; while it is null there is no current state and state changes are ignored. The
 * state setter tests the lock, then that the target exists, then that it differs, before it stores
 * anything. The record's reader and writer must agree on the order of the fields.
 */
#include "qv/inventory/ObjectiveInstance.h"

#include <algorithm>
#include <cctype>

#include "engine/time/TickCount.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/inventory/InventoryManager.h"
#include "qv/inventory/InventorySaveText.h"
#include "qv/inventory/RuntimeObjectives.h"

namespace QV {

namespace {

bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
    // The sizes must be equal first, because std::equal reads as many characters from word as text
    // has. The casts are needed since std::tolower is undefined for negative char values.
    return text.size() == word.size() &&
           std::equal(text.begin(), text.end(), word.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

ObjectiveInstance::ObjectiveInstance(int objectiveID) : ObjectiveInstance(objectiveID, 0) {}

ObjectiveInstance::ObjectiveInstance(int objectiveID, int startingStateID) {
    InventoryManager* manager = KickStarter::inventoryManager();
    if (!manager) return;
    linkedObjective = manager->GetObjective(objectiveID);
    // Set directly, so the starting state's list does not run and no update is announced.
    currentStateID = startingStateID;
    updateTime = engine::TickCount::Now();
}

ObjectiveInstance::ObjectiveInstance(std::string_view saveData) {
    std::string_view fields[5];
    size_t found = 0;
    InventorySaveText::ForEachPiece(saveData, ':', [&](std::string_view field) {
        // Pieces beyond the fifth are counted but dropped, so a longer record loads from its first
        // five.
        if (found < 5) fields[found] = field;
        ++found;
    });
    // Only the objective and its state are required: "4:1" loads, leaving updateTime 0, the mark
    // unset and the previous state -1.
    if (found < 2) return;
    int id = -1;
    InventoryManager* manager = KickStarter::inventoryManager();
    if (!manager || !InventorySaveText::ParseInt(fields[0], id)) return;
    linkedObjective = manager->GetObjective(id);
    if (!linkedObjective) return;
    if (!InventorySaveText::ParseInt(fields[1], currentStateID)) currentStateID = 0;
    // A number that does not parse leaves the member's default in place, here and for the previous
    // state below.
    if (found > 2) InventorySaveText::ParseInt(fields[2], updateTime);
    if (found > 3) {
        if (EqualsIgnoringCase(fields[3], "True")) isMarked = true;
        if (EqualsIgnoringCase(fields[3], "False")) isMarked = false;
    }
    if (found > 4) InventorySaveText::ParseInt(fields[4], previousStateID);
}

void ObjectiveInstance::CurrentStateID(int value) {
    if (!linkedObjective) return;
    // When the current ID names no state, there is no lock to apply and the move may go on.
    if (const ObjectiveState* current = CurrentState()) {
        const bool lockedComplete = current->stateType == ObjectiveStateType::Complete &&
                                    linkedObjective->lockStateWhenComplete;
        const bool lockedFail =
            current->stateType == ObjectiveStateType::Fail && linkedObjective->lockStateWhenFail;
        if (lockedComplete || lockedFail) {
            // A locked objective refuses every value, but asking for the state it is already in
            // stays silent.
            if (value != currentStateID) {
                QVDebug::Log(std::string(lockedComplete
                                             ? "Cannot update the state of completed Objective "
                                             : "Cannot update the state of failed Objective ") +
                             linkedObjective->Title() + " as it is locked.");
            }
            return;
        }
    }
    const ObjectiveState* next = linkedObjective->GetState(value);
    if (!next) {
        LogMissingState(linkedObjective->ID, value);
        return;
    }
    // Setting the same state again keeps previousStateID and updateTime, and runs nothing.
    if (value == currentStateID) return;
    // The old ID must be saved before it is overwritten: going from 0 to 1 leaves previous 0,
    // current 1. All three members are stored before the list and the event, so code that these
    // run sees the new state.
    previousStateID = currentStateID;
    currentStateID = value;
    updateTime = engine::TickCount::Now();
    if (ActionListAsset* onEnter = next->actionListOnEnter.get()) onEnter->Interact();
    EventManager::Call_OnObjectiveUpdate(this);
}

ObjectiveState* ObjectiveInstance::CurrentState() const {
    return linkedObjective ? linkedObjective->GetState(currentStateID) : nullptr;
}

std::string ObjectiveInstance::SaveData() const {
    std::string out;
    AppendSaveData(out);
    return out;
}

// ID 4, state 1, tick count 250, marked, previous state 0 gives "4:1:250:True:0". Without a linked
// objective the first field is -1.
void ObjectiveInstance::AppendSaveData(std::string& out) const {
    InventorySaveText::AppendInt(out, ObjectiveID());
    out += ':';
    InventorySaveText::AppendInt(out, currentStateID);
    out += ':';
    InventorySaveText::AppendInt(out, updateTime);
    out += isMarked ? ":True:" : ":False:";
    InventorySaveText::AppendInt(out, previousStateID);
}

std::vector<ObjectiveInstance*> ObjectiveInstance::GetSubObjectives() const {
    const ObjectiveState* state = CurrentState();
    RuntimeObjectives* objectives = KickStarter::runtimeObjectives();
    // LinkedCategoryID() is -1 when the stored value is 0, so a negative result means there is no
    // category to search.
    if (!state || state->LinkedCategoryID() < 0 || !objectives) return {};
    const std::vector<int> category{state->LinkedCategoryID()};
    return objectives->GetObjectives(&category);
}

std::vector<ObjectiveInstance*> ObjectiveInstance::GetSubObjectives(
    ObjectiveStateType objectiveStateType) const {
    const ObjectiveState* state = CurrentState();
    RuntimeObjectives* objectives = KickStarter::runtimeObjectives();
    if (!state || state->LinkedCategoryID() < 0 || !objectives) return {};
    // The list is local and passed by address, so it lives only until this call returns.
    const std::vector<int> category{state->LinkedCategoryID()};
    return objectives->GetObjectives(objectiveStateType, &category);
}

void ObjectiveInstance::LogMissingState(int objectiveID, int stateID) {
    QVDebug::LogWarning("Cannot set the state of objective " + std::to_string(objectiveID) +
                        " to " + std::to_string(stateID) + " because it does not exist!");
}

}  // namespace QV
