/*
 * Declares a hook whose settings choose which hold or drop events count, and which offers them to
 * a visitor through Reflect. It reacts to nothing until Register has run.
 */
#pragma once
// Runs when a character holds or drops an object: the active player, one character or any.

#include <string>
#include <vector>

#include "qv/characters/Hand.h"
#include "qv/eventhooks/EventBase.h"

namespace QV {

class Char;

class EventCharacterHoldObject : public EventBase {
public:
    enum class HoldDrop { Hold = 0, Drop = 1 };

    // Takes precedence over character, which is then not looked at.
    bool isPlayer = false;
    // Unset means any character, as long as isPlayer is false.
    engine::Ref<Char> character;
    HoldDrop holdDrop = HoldDrop::Hold;

    EventCharacterHoldObject();
    EventCharacterHoldObject(int _id, std::string _label, ActionListAsset* _actionListAsset,
                             std::vector<int> _parameterIDs, bool _isPlayer, Char* _character,
                             HoldDrop _holdDrop);

    void Register() override;
    std::vector<ParameterReference> GetParameterReferences() const override;
    std::vector<std::string> EditorNames() const override;
    std::string EventName() const override;
    std::string ConditionHelp() const override;

    // A setting added to the class needs its own line here, or the visitor does not get it.
    template <class V>
    void Reflect(V& v) {
        QV_BASE(EventBase);
        QV_FIELD(isPlayer);
        QV_FIELD(character);
        QV_FIELD(holdDrop);
    }

private:
    void OnHoldDrop(Char* _character, engine::GameObject* heldObject, Hand hand, HoldDrop mode);
};
QV_ENUM_TABLE(EventCharacterHoldObject::HoldDrop,
              {EventCharacterHoldObject::HoldDrop::Hold, "Hold"},
              {EventCharacterHoldObject::HoldDrop::Drop, "Drop"})

}  // namespace QV
