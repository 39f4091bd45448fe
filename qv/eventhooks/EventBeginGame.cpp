/*
 * Runs the hook's asset each time OnBeginGame is raised, with no filter and no values to pass; the
 * base class keeps the subscription and starts the asset.
 */
#include "qv/eventhooks/EventBeginGame.h"

#include "qv/core/EventManager.h"

namespace QV {

EventBeginGame::EventBeginGame() = default;

EventBeginGame::EventBeginGame(int _id, std::string _label, ActionListAsset* _actionListAsset,
                               std::vector<int> _parameterIDs)
    : EventBase(_id, std::move(_label), _actionListAsset, std::move(_parameterIDs)) {}

void EventBeginGame::Register() {
    Keep(EventManager::OnBeginGame.Subscribe([this] { OnBeginGame(); }));
}

void EventBeginGame::OnBeginGame() {
    // The kind offers no references, so no parameter is written before the asset runs.
    Run();
}

std::vector<std::string> EventBeginGame::EditorNames() const {
    return {"Scene/Begin game"};
}

std::string EventBeginGame::EventName() const {
    return "OnBeginGame";
}

std::string EventBeginGame::ConditionHelp() const {
    return "Whenever the first scene runs for the first time.";
}

}  // namespace QV
