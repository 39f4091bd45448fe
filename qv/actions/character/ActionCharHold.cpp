/*
 * Attaches an object to a character's hand, steers the hand with inverse kinematics, or releases
 * what the hand holds. AssignValues resolves the object, the character and the output parameter,
 * and must come before Run. HeldObject then picks between the scene object and the copy made from
 * a template, so both holding methods act on the same one. Each method finishes within a single
 * Run call.
 */
#include "qv/actions/character/ActionCharHold.h"

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Transform.h"
#include "qv/actionlists/ActionParameter.h"
#include "qv/actions/character/CharacterTarget.h"
#include "qv/characters/Char.h"
#include "qv/characters/Player.h"
#include "qv/characters/animation/AnimEngine.h"

namespace QV {

void ActionCharHold::AssignValues(std::vector<ActionParameter>* parameters) {
    objectToHold =
        AssignFile(parameters, objectToHoldParameterID, objectToHoldID, objectToHold.get());
    loadedObject = nullptr;
    // A template is no scene object: the hand gets a copy of it, afresh each run.
    engine::GameObject* object = objectToHold.get();
    engine::Host* host = engine::Host::Current();
    // Having no scene is what marks an object as a template. Every call to AssignValues with one
    // makes another copy, so calling it twice gives two objects.
    if (object && !object->scene() && host) loadedObject = host->Instantiate(*object);

    // The -1 stands in the place of a character object parameter, which this action does not have.
    runtimeChar = CharacterTarget::Resolve(parameters, isPlayer, playerID, playerParameterID, -1,
                                           _charID, _char.get());
    localEulerAngles = AssignVector3(parameters, localEulerAnglesParameterID, localEulerAngles);
    ActionParameter* dropped = GetParameterWithID(parameters, droppedObjectParameterID);
    // A parameter of another type is ignored, so the dropped object is written only to a
    // GameObject parameter.
    droppedObjectParameter =
        dropped && dropped->parameterType == ParameterType::GameObject ? dropped : nullptr;
}

engine::GameObject* ActionCharHold::HeldObject() const {
    return loadedObject ? loadedObject.get() : objectToHold.get();
}

void ActionCharHold::MoveHand(Char& character) {
    AnimEngine* animEngine = character.GetAnimEngine();
    if (!animEngine || !animEngine->IKEnabled()) return;
    engine::GameObject* object = HeldObject();
    // Only SetTarget needs an object; both releases go ahead without one.
    if (ikHoldMethod == IKHoldMethod::SetTarget && !object) return;
    IKLimbController& limb =
        hand == Hand::Left ? character.LeftHandIKController() : character.RightHandIKController();
    switch (ikHoldMethod) {
        case IKHoldMethod::SetTarget:
            // The limb receives a pointer to this action's own curve, not a copy.
            limb.AddTarget(object->transform(), &ikTransitionCurve);
            break;
        case IKHoldMethod::Release:
            limb.Clear(false);
            break;
        case IKHoldMethod::ReleaseInstantly:
            limb.Clear(true);
            break;
    }
}

float ActionCharHold::Run() {
    Char* character = runtimeChar.get();
    if (!character) {
        LogWarning("No character assigned!");
        return 0.0f;
    }
    switch (charHoldMethod) {
        case CharHoldMethod::ParentObjectToHand: {
            engine::GameObject* object = HeldObject();
            if (character->HoldObject(object, hand)) {
                // The angles are local to the new parent, so they are applied only after the hand
                // has taken the object.
                object->transform()->localEulerAngles(localEulerAngles);
            }
            break;
        }
        case CharHoldMethod::MoveHandWithIK:
            MoveHand(*character);
            break;
        case CharHoldMethod::DropObject: {
            engine::GameObject* dropped = character->ReleaseHeldObject(hand, deleteDroppedObject);
            // The parameter is overwritten with whatever the release returned.
            if (droppedObjectParameter) droppedObjectParameter->SetValue(dropped);
            break;
        }
    }
    return 0.0f;
}

}  // namespace QV
