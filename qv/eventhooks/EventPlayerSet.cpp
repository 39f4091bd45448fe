/*
 * Runs the action list each time the player-spawn event fires, handing it the player's object.
 * Register subscribes to the event and the handler converts the player into a game-object value
 * for Run, with no filter on which player it is.
 */
#include "qv/eventhooks/EventPlayerSet.h"

#include "qv/characters/Player.h"
#include "qv/core/EventManager.h"

namespace QV {

EventPlayerSet::EventPlayerSet() = default;

EventPlayerSet::EventPlayerSet(int _id, std::string _label, ActionListAsset* _actionListAsset,
                               std::vector<int> _parameterIDs)
    : EventBase(_id, std::move(_label), _actionListAsset, std::move(_parameterIDs)) {}

void EventPlayerSet::Register() {
    Keep(EventManager::OnPlayerSpawn.Subscribe([this](Player* player) { OnPlayerSpawn(player); }));
}

void EventPlayerSet::OnPlayerSpawn(Player* player) {
    // The list receives the object that ObjectOf yields for the player, in keeping with the
    // GameObject type declared in GetParameterReferences.
    Run({EventValue::FromObject(ObjectOf(player))});
}

std::vector<EventBase::ParameterReference> EventPlayerSet::GetParameterReferences() const {
    return {{ParameterType::GameObject, "Player"}};
}

std::vector<std::string> EventPlayerSet::EditorNames() const {
    return {"Character/Set Player"};
}

// Named for what designers see, though it listens to the spawn event.
std::string EventPlayerSet::EventName() const {
    return "OnSetPlayer";
}

std::string EventPlayerSet::ConditionHelp() const {
    return "Whenever the active Player is set.";
}

}  // namespace QV
