#pragma once
// Puts an object in a character's hand, reaches the hand toward it by inverse kinematics, or
// drops what the hand holds. An object that is only a stored template is held as a fresh copy.

#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/math/MathTypes.h"
#include "qv/actionlists/Action.h"
#include "qv/characters/Hand.h"

namespace engine {
class GameObject;
}

namespace QV {

class Char;

enum class CharHoldMethod { ParentObjectToHand = 0, MoveHandWithIK = 1, DropObject = 2 };
QV_ENUM_TABLE(CharHoldMethod, {CharHoldMethod::ParentObjectToHand, "ParentObjectToHand"},
              {CharHoldMethod::MoveHandWithIK, "MoveHandWithIK"},
              {CharHoldMethod::DropObject, "DropObject"})

enum class IKHoldMethod { SetTarget = 0, Release = 1, ReleaseInstantly = 2 };
QV_ENUM_TABLE(IKHoldMethod, {IKHoldMethod::SetTarget, "SetTarget"},
              {IKHoldMethod::Release, "Release"},
              {IKHoldMethod::ReleaseInstantly, "ReleaseInstantly"})

class ActionCharHold : public Action {
public:
    engine::Ref<engine::GameObject> objectToHold;
    int objectToHoldID = 0;
    int objectToHoldParameterID = -1;
    // The copy made this run of a template object.
    engine::Ref<engine::GameObject> loadedObject;

    // The character: the player by playerID (or an Integer parameter), else the object with
    // the Constant ID, or _char.
    engine::Ref<Char> _char;
    int _charID = 0;
    bool isPlayer = false;
    int playerID = -1;
    int playerParameterID = -1;
    engine::Ref<Char> runtimeChar;

    CharHoldMethod charHoldMethod = CharHoldMethod::ParentObjectToHand;
    Hand hand = Hand::Left;
    // Degrees, the held object's local rotation.
    engine::Vector3 localEulerAngles{0.0f};
    int localEulerAnglesParameterID = -1;
    IKHoldMethod ikHoldMethod = IKHoldMethod::SetTarget;
    engine::AnimationCurve ikTransitionCurve =
        engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    bool deleteDroppedObject = false;
    // A GameObject parameter that receives the dropped object.
    int droppedObjectParameterID = -1;
    ActionParameter* droppedObjectParameter = nullptr;

    ActionCategory Category() const override { return ActionCategory::Character; }
    std::string Title() const override { return "Hold object"; }
    std::string Description() const override {
        return "Parents a GameObject to a Character's hand Transform, as chosen in the "
               "Character's inspector. The local transforms of the GameObject will be cleared. "
               "Note that this action only works with 3D characters.";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;
    void Skip() override { Run(); }

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(objectToHold);
        QV_FIELD(objectToHoldID);
        QV_FIELD(objectToHoldParameterID);
        QV_FIELD(_char);
        QV_FIELD(_charID);
        QV_FIELD(isPlayer);
        QV_FIELD(playerID);
        QV_FIELD(playerParameterID);
        QV_FIELD(charHoldMethod);
        QV_FIELD(hand);
        QV_FIELD(localEulerAngles);
        QV_FIELD(localEulerAnglesParameterID);
        QV_FIELD(ikHoldMethod);
        QV_FIELD(ikTransitionCurve);
        QV_FIELD(deleteDroppedObject);
        QV_FIELD(droppedObjectParameterID);
    }

private:
    engine::GameObject* HeldObject() const;
    void MoveHand(Char& character);
};

}  // namespace QV
