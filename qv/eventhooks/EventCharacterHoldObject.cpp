/*
 * Turns the hold and drop signals of EventManager into calls of Run. Register subscribes to both,
 * and both callbacks end in OnHoldDrop, which stops events of the wrong kind or the wrong
 * character and sends the others on with three values. The settings are read when a signal
 * arrives, not in Register, so a later change to them applies to the next event.
 */
#include "qv/eventhooks/EventCharacterHoldObject.h"

#include "qv/characters/Char.h"
#include "qv/core/EventManager.h"

namespace QV {

EventCharacterHoldObject::EventCharacterHoldObject() = default;

EventCharacterHoldObject::EventCharacterHoldObject(int _id, std::string _label,
                                                   ActionListAsset* _actionListAsset,
                                                   std::vector<int> _parameterIDs, bool _isPlayer,
                                                   Char* _character, HoldDrop _holdDrop)
    : EventBase(_id, std::move(_label), _actionListAsset, std::move(_parameterIDs)),
      isPlayer(_isPlayer),
      character(_character),
      holdDrop(_holdDrop) {}

void EventCharacterHoldObject::Register() {
    // The callbacks capture this as a plain pointer, so the subscriptions handed to Keep must end
    // before the object does.
    Keep(EventManager::OnCharacterHoldObject.Subscribe(
             [this](Char* _character, engine::GameObject* heldObject, Hand hand) {
                 OnHoldDrop(_character, heldObject, hand, HoldDrop::Hold);
             }),
         EventManager::OnCharacterDropObject.Subscribe(
             [this](Char* _character, engine::GameObject* heldObject, Hand hand) {
                 OnHoldDrop(_character, heldObject, hand, HoldDrop::Drop);
             }));
}

void EventCharacterHoldObject::OnHoldDrop(Char* _character, engine::GameObject* heldObject,
                                          Hand hand, HoldDrop mode) {
    if (holdDrop != mode) return;
    // isPlayer wins over character: when it is set, a character chosen as well is ignored.
    // IsActivePlayer is asked anew for each event. A null character fails here, but passes when
    // neither filter is set.
    if (isPlayer) {
        if (!_character || !_character->IsActivePlayer()) return;
    } else if (character && character.get() != _character) {
        return;
    }
    // The order must match GetParameterReferences. The last value is true for Hand::Right and
    // false for any other hand.
    Run({EventValue::FromObject(ObjectOf(_character)), EventValue::FromObject(heldObject),
         EventValue::FromBoolean(hand == Hand::Right)});
}

std::vector<EventBase::ParameterReference> EventCharacterHoldObject::GetParameterReferences()
    const {
    return {{ParameterType::GameObject, "Character"},
            {ParameterType::GameObject, "Held object"},
            {ParameterType::Boolean, "In right hand?"}};
}

std::vector<std::string> EventCharacterHoldObject::EditorNames() const {
    return {"Character/Hold object", "Character/Drop object"};
}

std::string EventCharacterHoldObject::EventName() const {
    return holdDrop == HoldDrop::Hold ? "OnCharacterHoldObject" : "OnCharacterDropObject";
}

std::string EventCharacterHoldObject::ConditionHelp() const {
    std::string who = "a character";
    if (isPlayer) {
        who = "the Player";
    } else if (character) {
        who = "character '" + NameOf(character.get()) + "'";
    }
    return std::string("Whenever an object is ") +
           (holdDrop == HoldDrop::Hold ? "held" : "dropped") + " by " + who + ".";
}

}  // namespace QV
