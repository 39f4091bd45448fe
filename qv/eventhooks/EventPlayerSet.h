/*
 * Needs only a forward declaration of Player, because the header merely passes a pointer to the
 * private handler. No field is added to EventBase, so the hook cannot be limited to one particular
 * player.
 */
#pragma once
// Runs when the active player is set (the player spawns).

#include <string>
#include <vector>

#include "qv/eventhooks/EventBase.h"

namespace QV {

class Player;

class EventPlayerSet : public EventBase {
public:
    EventPlayerSet();
    EventPlayerSet(int _id, std::string _label, ActionListAsset* _actionListAsset,
                   std::vector<int> _parameterIDs);

    void Register() override;
    std::vector<ParameterReference> GetParameterReferences() const override;
    std::vector<std::string> EditorNames() const override;
    std::string EventName() const override;
    std::string ConditionHelp() const override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(EventBase);
    }

private:
    void OnPlayerSpawn(Player* player);
};

}  // namespace QV
