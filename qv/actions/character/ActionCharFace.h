#pragma once
// Turns a character's body toward an object (or to copy its facing), or turns or releases its
// head.

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/math/MathTypes.h"
#include "qv/actionlists/Action.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace QV {

class Char;

enum class CharFaceType { Body = 0, Head = 1 };
QV_ENUM_TABLE(CharFaceType, {CharFaceType::Body, "Body"}, {CharFaceType::Head, "Head"})

class ActionCharFace : public Action {
public:
    CharFaceType faceType = CharFaceType::Body;
    engine::Ref<engine::GameObject> faceObject;
    int faceObjectID = 0;
    int faceObjectParameterID = -1;
    bool facePlayer = false;
    int facePlayerID = -1;
    bool copyRotation = false;
    bool isInstant = false;
    bool lookUpDown = false;
    bool stopLooking = false;
    bool lookAtHead = false;
    engine::Ref<Char> charToMove;
    int charToMoveID = 0;
    int charToMoveParameterID = -1;
    bool isPlayer = false;
    int playerID = -1;
    int playerParameterID = -1;

    engine::Ref<engine::GameObject> runtimeFaceObject;
    engine::Ref<Char> runtimeCharToMove;

    ActionCategory Category() const override { return ActionCategory::Character; }
    std::string Title() const override { return "Face object"; }
    std::string Description() const override {
        return "Makes a Character turn, either instantly or over time. Can turn to face another "
               "object, or copy that object's facing direction.";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;
    void Skip() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(faceType);
        QV_FIELD(faceObject);
        QV_FIELD(faceObjectID);
        QV_FIELD(faceObjectParameterID);
        QV_FIELD(facePlayer);
        QV_FIELD(facePlayerID);
        QV_FIELD(copyRotation);
        QV_FIELD(isInstant);
        QV_FIELD(lookUpDown);
        QV_FIELD(stopLooking);
        QV_FIELD(lookAtHead);
        QV_FIELD(charToMove);
        QV_FIELD(charToMoveID);
        QV_FIELD(charToMoveParameterID);
        QV_FIELD(isPlayer);
        QV_FIELD(playerID);
        QV_FIELD(playerParameterID);
    }

private:
    // Releasing the head is the one turn that needs no object to face.
    bool ReleasesHead() const;
    bool CanTurn(const Char* character) const;
    engine::Vector3 LookVector(const Char& character) const;
    // Starts the turn; instant for a skip.
    void Turn(Char& character, bool instant);
    void TurnHead(Char& character, bool instant);
    // The centre point that stands for a hotspot on the object, or none.
    static engine::Transform* HotspotCentre(engine::GameObject* object);
    bool TiltsPlayer(const Char& character) const;
};

}  // namespace QV
