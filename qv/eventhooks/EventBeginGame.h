#pragma once
// Runs when the game begins: the first scene runs for the first time.

#include <string>
#include <vector>

#include "qv/eventhooks/EventBase.h"

namespace QV {

class EventBeginGame : public EventBase {
public:
    EventBeginGame();
    EventBeginGame(int _id, std::string _label, ActionListAsset* _actionListAsset,
                   std::vector<int> _parameterIDs);

    void Register() override;
    std::vector<std::string> EditorNames() const override;
    std::string EventName() const override;
    std::string ConditionHelp() const override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(EventBase);
    }

private:
    void OnBeginGame();
};

}  // namespace QV
