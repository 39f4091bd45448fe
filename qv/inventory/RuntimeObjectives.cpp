/*
 * Keeps the objectives the game holds in two lists of shared instances, one for the active player
 * and one for everyone, and moves them between states. A change to an objective of an inactive
 * player is made in that player's save record instead, by reading its text into instances and
 * writing it back. A newly started objective joins its list before its update event goes out, and
 * OnObjectiveUpdate answers such events by starting linked sub-objectives or moving parents, so
 * one change can cascade through further SetObjectiveState calls. The save texts join instance
 * records with '|', and loading replaces a list and drops the selection.
 */
#include "qv/inventory/RuntimeObjectives.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "qv/characters/Player.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/inventory/InventoryManager.h"
#include "qv/inventory/InventorySaveText.h"
#include "qv/save/PlayerData.h"
#include "qv/save/SaveSystem.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

namespace {

// A record's text field, whether the record keeps it as a text or as a text that may be none.
template <class Text>
std::string_view SavedText(const Text& text) {
    // The branch is chosen at compile time, so the optional access is never compiled for a plain
    // string. The view points into the record's own field and is valid only while that record
    // lives and is unchanged.
    if constexpr (requires { text.has_value(); }) {
        return text ? std::string_view(*text) : std::string_view();
    } else {
        return text;
    }
}

// A null list means no filter, while an empty list matches nothing. An instance without a
// definition counts as category -1.
bool InCategories(const ObjectiveInstance& instance, const std::vector<int>* categoryIDs) {
    if (!categoryIDs) return true;
    const int category = instance.linkedObjective ? instance.linkedObjective->binID : -1;
    return std::find(categoryIDs->begin(), categoryIDs->end(), category) != categoryIDs->end();
}

// Gathers the player's instances before the global ones, each in the order it was added. The raw
// pointers own nothing, so they last only as long as something still holds the instance.
template <class Test>
std::vector<ObjectiveInstance*> Collect(const std::vector<RuntimeObjectives::Instance>& player,
                                        const std::vector<RuntimeObjectives::Instance>& global,
                                        const std::vector<int>* categoryIDs, Test test) {
    std::vector<ObjectiveInstance*> found;
    for (const auto* list : {&player, &global}) {
        for (const RuntimeObjectives::Instance& instance : *list) {
            if (InCategories(*instance, categoryIDs) && test(*instance))
                found.push_back(instance.get());
        }
    }
    return found;
}

}  // namespace

// Lifecycle

void RuntimeObjectives::OnInitPersistentEngine() {
    ClearAll();
}

void RuntimeObjectives::ClearAll() {
    playerObjectiveInstances.clear();
    globalObjectiveInstances.clear();
}

void RuntimeObjectives::ClearUniqueToPlayer() {
    // Global objectives stay as they are, since they don't depend on who is being played.
    playerObjectiveInstances.clear();
}

void RuntimeObjectives::OnEnable() {
    // The handler captures this object, so the connection has to end before the object does;
    // OnDisable drops it.
    updateConnection_ = EventManager::OnObjectiveUpdate.Subscribe(
        [this](Objective* objective, ObjectiveState* state) {
            OnObjectiveUpdate(objective, state);
        });
}

void RuntimeObjectives::OnDisable() {
    updateConnection_.Disconnect();
}

// States

void RuntimeObjectives::SetObjectiveState(int objectiveID, int newStateID, bool selectAfter) {
    // An objective already held is moved in place, so an ID is not added twice. The local shared
    // pointer keeps the instance alive even if the state change leads to its removal from the
    // list.
    if (Instance existing = FindInstance(objectiveID)) {
        existing->CurrentStateID(newStateID);
        if (selectAfter) SelectedObjective(existing);
        return;
    }
    auto instance = std::make_shared<ObjectiveInstance>(objectiveID, newStateID);
    if (!instance->linkedObjective) {
        QVDebug::LogWarning("Cannot set the state of objective " + std::to_string(objectiveID) +
                            " because that ID does not exist!");
        return;
    }
    // An instance in a state its objective lacks would show and save a state that is not there.
    const ObjectiveState* start = instance->CurrentState();
    if (!start) {
        ObjectiveInstance::LogMissingState(objectiveID, newStateID);
        return;
    }
    const SettingsManager* settings = KickStarter::settingsManager();
    // An objective marked per player goes to the player's list only when the settings allow player
    // switching; with switching off, or without settings, it is kept with the global ones.
    const bool perPlayer = instance->linkedObjective->perPlayer && settings &&
                           settings->playerSwitching == PlayerSwitching::Allow;
    (perPlayer ? playerObjectiveInstances : globalObjectiveInstances).push_back(instance);
    // By now the instance is in its list, so the action list and the event's listeners can find it
    // by ID. Announcing it earlier would let a listener such as StartObjective see it as missing
    // and start it again.
    if (selectAfter) SelectedObjective(instance);
    if (ActionListAsset* onEnter = start->actionListOnEnter.get()) onEnter->Interact();
    EventManager::Call_OnObjectiveUpdate(instance.get());
}

void RuntimeObjectives::SetObjectiveState(int objectiveID, ObjectiveStateType newStateType,
                                          bool selectAfter) {
    InventoryManager* manager = KickStarter::inventoryManager();
    const Objective* objective = manager ? manager->GetObjective(objectiveID) : nullptr;
    if (!objective) return;
    std::optional<int> stateID;
    for (const ObjectiveState& state : objective->states) {
        // The loop runs on after a match, so the last state of the type wins: if states 3 and 5
        // both have the wanted type, 5 is used. With no match nothing changes.
        if (state.stateType == newStateType) stateID = state.ID;
    }
    if (stateID) SetObjectiveState(objectiveID, *stateID, selectAfter);
}

void RuntimeObjectives::SetObjectiveState(int objectiveID, int newStateID, int playerID) {
    if (!IsForAnotherPlayer(objectiveID, playerID)) {
        // The literal false selects the overload that takes a bool; an integer here would call
        // this same function again without end.
        SetObjectiveState(objectiveID, newStateID, false);
        return;
    }
    SaveSystem* save = KickStarter::saveSystem();
    const PlayerData* record = save ? save->GetPlayerData(playerID) : nullptr;
    if (!record) return;
    // These instances are temporary copies built from the save text, so nothing done to them lasts
    // until the text is written back below.
    std::vector<Instance> instances = ReadInstances(record->playerObjectivesData);
    auto held = std::find_if(instances.begin(), instances.end(), [objectiveID](const Instance& i) {
        return i->ObjectiveID() == objectiveID;
    });
    if (held != instances.end()) {
        (*held)->CurrentStateID(newStateID);
    } else {
        // A new entry must have a known objective and an existing state, as in the live case, but
        // here no action list is run and no update event is called.
        auto instance = std::make_shared<ObjectiveInstance>(objectiveID, newStateID);
        if (!instance->linkedObjective) return;
        if (!instance->CurrentState()) {
            ObjectiveInstance::LogMissingState(objectiveID, newStateID);
            return;
        }
        instances.push_back(std::move(instance));
    }
    save->AssignObjectivesToPlayer(WriteInstances(instances), playerID);
}

ObjectiveState* RuntimeObjectives::GetObjectiveState(int objectiveID) const {
    const Instance instance = FindInstance(objectiveID);
    return instance ? instance->CurrentState() : nullptr;
}

// Asks the live lists unless the objective belongs to a player who isn't active; only then is the
// stored record read. A missing record or an objective not in it gives null.
ObjectiveState* RuntimeObjectives::GetObjectiveState(int objectiveID, int playerID) {
    if (!IsForAnotherPlayer(objectiveID, playerID)) return GetObjectiveState(objectiveID);
    SaveSystem* save = KickStarter::saveSystem();
    const PlayerData* record = save ? save->GetPlayerData(playerID) : nullptr;
    if (!record) return nullptr;
    for (const ObjectiveInstance& instance :
         Stored(playerID, record->playerObjectivesData).instances) {
        if (instance.ObjectiveID() == objectiveID) return instance.CurrentState();
    }
    return nullptr;
}

// True only for a per-player objective and a real player ID that isn't the active one. With player
// 1 active, ID 0 gives true, while 1 and -1 give false and lead to the live lists. With no active
// player, any ID from 0 up counts as another player.
bool RuntimeObjectives::IsForAnotherPlayer(int objectiveID, int playerID) const {
    InventoryManager* manager = KickStarter::inventoryManager();
    if (!manager || playerID < 0 || !manager->ObjectiveIsPerPlayer(objectiveID)) return false;
    const Player* active = KickStarter::player();
    return !active || active->ID() != playerID;
}

// Reading the record's text again only when it changed keeps repeated questions (a menu asking
// every frame) from parsing it each time.
const RuntimeObjectives::StoredObjectives& RuntimeObjectives::Stored(int playerID,
                                                                     const std::string& text) {
    auto cached =
        std::find_if(stored_.begin(), stored_.end(),
                     [playerID](const StoredObjectives& s) { return s.playerID == playerID; });
    if (cached == stored_.end()) {
        stored_.push_back({playerID, {}, {}});
        cached = std::prev(stored_.end());
    } else if (cached->text == text) {
        return *cached;
    }
    // The text is kept as the key for the next comparison. Refilling the entry discards its old
    // instances, so a caller should not hold on to the returned reference past a later call.
    cached->text = text;
    cached->instances.clear();
    InventorySaveText::ForEachPiece(text, '|', [&cached](std::string_view record) {
        ObjectiveInstance instance(record);
        if (instance.linkedObjective) cached->instances.push_back(instance);
    });
    return *cached;
}

void RuntimeObjectives::CancelObjective(int objectiveID) {
    auto remove = [objectiveID](std::vector<Instance>& list) {
        auto found = std::find_if(list.begin(), list.end(), [objectiveID](const Instance& i) {
            return i->ObjectiveID() == objectiveID;
        });
        if (found == list.end()) return false;
        list.erase(found);
        return true;
    };
    // The global list is searched only when the player's list had no match, so at most one
    // instance is removed.
    if (!remove(playerObjectiveInstances)) remove(globalObjectiveInstances);
}

ObjectiveInstance* RuntimeObjectives::GetObjective(int objectiveID) const {
    // The shared pointer returned by FindInstance ends here, so the caller's pointer relies on the
    // list still holding the instance.
    return FindInstance(objectiveID).get();
}

RuntimeObjectives::Instance RuntimeObjectives::FindInstance(int objectiveID) const {
    for (const auto* list : {&playerObjectiveInstances, &globalObjectiveInstances}) {
        for (const Instance& instance : *list) {
            if (instance->ObjectiveID() == objectiveID) return instance;
        }
    }
    return nullptr;
}

// Selection

void RuntimeObjectives::SelectObjective(int objectiveID) {
    // An ID that isn't held finds nothing, which clears the current selection.
    SelectedObjective(FindInstance(objectiveID));
}

void RuntimeObjectives::DeselectObjective() {
    SelectedObjective(nullptr);
}

void RuntimeObjectives::SelectedObjective(const Instance& value) {
    selectedObjectiveInstance = value;
    // Only a real selection is announced; deselecting passes silently.
    if (value) EventManager::Call_OnObjectiveSelect(value.get());
}

// Lists

std::vector<ObjectiveInstance*> RuntimeObjectives::GetObjectives(
    const std::vector<int>* categoryIDs) const {
    return Collect(playerObjectiveInstances, globalObjectiveInstances, categoryIDs,
                   [](const ObjectiveInstance&) { return true; });
}

std::vector<ObjectiveInstance*> RuntimeObjectives::GetObjectives(
    ObjectiveStateType objectiveStateType, const std::vector<int>* categoryIDs) const {
    return Collect(playerObjectiveInstances, globalObjectiveInstances, categoryIDs,
                   [objectiveStateType](const ObjectiveInstance& instance) {
                       const ObjectiveState* state = instance.CurrentState();
                       // An instance whose current state can't be found matches no state type.
                       return state && state->stateType == objectiveStateType;
                   });
}

std::vector<ObjectiveInstance*> RuntimeObjectives::GetObjectives(
    ObjectiveDisplayType objectiveDisplayType, const std::vector<int>* categoryIDs) const {
    return Collect(playerObjectiveInstances, globalObjectiveInstances, categoryIDs,
                   [objectiveDisplayType](const ObjectiveInstance& instance) {
                       const ObjectiveState* state = instance.CurrentState();
                       return state && state->DisplayTypeMatches(objectiveDisplayType);
                   });
}

std::vector<ObjectiveInstance*> RuntimeObjectives::GetSubObjectives(int objectiveID) const {
    const Instance instance = FindInstance(objectiveID);
    return instance ? instance->GetSubObjectives() : std::vector<ObjectiveInstance*>{};
}

std::vector<ObjectiveInstance*> RuntimeObjectives::GetSubObjectives(
    int objectiveID, ObjectiveStateType objectiveStateType) const {
    const Instance instance = FindInstance(objectiveID);
    return instance ? instance->GetSubObjectives(objectiveStateType)
                    : std::vector<ObjectiveInstance*>{};
}

// Reacting to state changes

void RuntimeObjectives::OnObjectiveUpdate(Objective* objective, ObjectiveState* state) {
    InventoryManager* manager = KickStarter::inventoryManager();
    if (!objective || !state || !manager) return;
    // A negative category means the state has no sub-objectives linked to it. The objective itself
    // may sit in the linked category, so it is skipped below.
    if (state->LinkedCategoryID() >= 0 && state->autoStartSubObjectives) {
        for (const Objective* sub : manager->GetObjectivesInCategory(state->LinkedCategoryID())) {
            if (sub != objective) StartObjective(sub->ID);
        }
    }
    // Only completing or failing is passed upwards, and only from an objective that has a
    // category, because parents are found through it.
    if (objective->binID >= 0 && (state->stateType == ObjectiveStateType::Complete ||
                                  state->stateType == ObjectiveStateType::Fail)) {
        UpdateParents(*objective, state->stateType);
    }
}

void RuntimeObjectives::StartObjective(int objectiveID) {
    // An objective already held keeps its progress, which also stops categories that link to each
    // other from starting one another forever. A new one begins in the state with ID 0, so it
    // isn't added if it lacks that state.
    if (!FindInstance(objectiveID)) SetObjectiveState(objectiveID, 0, false);
}

// Finds the held objectives whose current state links to this objective's category and moves each
// to the state it names for this outcome.
void RuntimeObjectives::UpdateParents(const Objective& objective, ObjectiveStateType stateType) {
    InventoryManager* manager = KickStarter::inventoryManager();
    bool all = true;
    for (const Objective* sibling : manager->GetObjectivesInCategory(objective.binID)) {
        // The objective that just changed is known to have reached this state type, so only its
        // siblings are checked. A sibling not yet started has no state and makes the answer false;
        // an objective alone in its category leaves it true.
        if (sibling == &objective) continue;
        const ObjectiveState* state = GetObjectiveState(sibling->ID);
        if (!state || state->stateType != stateType) {
            all = false;
            break;
        }
    }
    const bool complete = stateType == ObjectiveStateType::Complete;
    // Gathered first: moving a parent can start or change other objectives.
    std::vector<std::pair<int, int>> moves;
    for (const auto* list : {&playerObjectiveInstances, &globalObjectiveInstances}) {
        for (const Instance& instance : *list) {
            const ObjectiveState* state = instance->CurrentState();
            if (instance->linkedObjective == &objective || !state ||
                state->LinkedCategoryID() != objective.binID) {
                continue;
            }
            const int onAll = complete ? state->AutoStateIDOnAllSubObsComplete()
                                       : state->AutoStateIDOnAllSubObsFail();
            const int onAny = complete ? state->AutoStateIDOnAnySubObsComplete()
                                       : state->AutoStateIDOnAnySubObsFail();
            // With onAll 4 and onAny 2, the first of two siblings to complete moves the parent to
            // 2 and the second moves it to 4. If onAll is -1, the second also gives 2, and if both
            // are negative the parent stays put.
            const int target = all && onAll >= 0 ? onAll : onAny;
            if (target >= 0) moves.emplace_back(instance->ObjectiveID(), target);
        }
    }
    // Each move looks its objective up again by ID, since starting one adds to the lists and would
    // invalidate the loops above.
    for (const auto& [id, stateID] : moves) SetObjectiveState(id, stateID, false);
}

// Save texts

std::vector<RuntimeObjectives::Instance> RuntimeObjectives::ReadInstances(std::string_view text) {
    std::vector<Instance> instances;
    if (text.empty()) return instances;
    InventorySaveText::ForEachPiece(text, '|', [&instances](std::string_view record) {
        auto instance = std::make_shared<ObjectiveInstance>(record);
        // A record whose objective no longer exists is dropped, so it is also gone from the next
        // text written.
        if (instance->linkedObjective) instances.push_back(std::move(instance));
    });
    return instances;
}

std::string RuntimeObjectives::WriteInstances(const std::vector<Instance>& instances) {
    std::string out;
    for (const Instance& instance : instances) {
        // The separator goes before every record but the first, so two records give "A|B" and an
        // empty list gives an empty text.
        if (!out.empty()) out += '|';
        instance->AppendSaveData(out);
    }
    return out;
}

void RuntimeObjectives::SavePlayerObjectives(PlayerData& playerData) const {
    playerData.playerObjectivesData = WriteInstances(playerObjectiveInstances);
}

void RuntimeObjectives::AssignPlayerObjectives(const PlayerData& playerData) {
    playerObjectiveInstances = ReadInstances(playerData.playerObjectivesData);
    // The selection may point to an instance from the replaced list, which would otherwise live on
    // outside both lists.
    selectedObjectiveInstance = nullptr;
}

void RuntimeObjectives::SaveGlobalObjectives(MainData& mainData) const {
    mainData.globalObjectivesData = WriteInstances(globalObjectiveInstances);
}

void RuntimeObjectives::AssignGlobalObjectives(const MainData& mainData) {
    globalObjectiveInstances.clear();
    selectedObjectiveInstance = nullptr;
    // A field holding no text reads as empty and leaves the list empty.
    globalObjectiveInstances = ReadInstances(SavedText(mainData.globalObjectivesData));
}

}  // namespace QV
