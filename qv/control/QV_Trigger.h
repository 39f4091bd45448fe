#pragma once
// A scene action list on an object with a 3D or 2D collider, run when chosen objects enter
// it, stay in it or leave it. It hears of objects through the physics engine's trigger
// notices, or tests each frame whether listed objects' positions lie inside its collider.

#include <string>
#include <vector>

#include "engine/core/EventConnection.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/math/MathTypes.h"
#include "qv/actionlists/ActionList.h"

namespace engine {
class Collider;
class Collider2D;
class GameObject;
}  // namespace engine

namespace QV {

class Player;

enum class TriggerDetects {
    Player = 0,
    AnyObjectWithComponent = 1,
    AnyObject = 2,
    SetObject = 3,
    AnyObjectWithTag = 4
};
QV_ENUM_TABLE(TriggerDetects, {TriggerDetects::Player, "Player"},
              {TriggerDetects::AnyObjectWithComponent, "AnyObjectWithComponent"},
              {TriggerDetects::AnyObject, "AnyObject"}, {TriggerDetects::SetObject, "SetObject"},
              {TriggerDetects::AnyObjectWithTag, "AnyObjectWithTag"})

enum class TriggerReacts {
    OnlyDuringGameplay = 0,
    OnlyDuringCutscenes = 1,
    DuringCutscenesAndGameplay = 2
};
QV_ENUM_TABLE(TriggerReacts, {TriggerReacts::OnlyDuringGameplay, "OnlyDuringGameplay"},
              {TriggerReacts::OnlyDuringCutscenes, "OnlyDuringCutscenes"},
              {TriggerReacts::DuringCutscenesAndGameplay, "DuringCutscenesAndGameplay"})

enum class TriggerDetectionMethod { RigidbodyCollision = 0, TransformPosition = 1 };
QV_ENUM_TABLE(TriggerDetectionMethod,
              {TriggerDetectionMethod::RigidbodyCollision, "RigidbodyCollision"},
              {TriggerDetectionMethod::TransformPosition, "TransformPosition"})

// One object a position trigger tests, and whether it was inside at the last test.
class PositionDetectObject {
public:
    engine::Ref<engine::GameObject> obToDetect;
    bool lastFrameWithin = false;
    // -2: a fixed object; -1: the active player, refreshed each test; else that player's ID.
    int playerID = -2;

    explicit PositionDetectObject(engine::GameObject* object);
    explicit PositionDetectObject(Player* player);
    explicit PositionDetectObject(int id) : playerID(id) {}

    bool IsForObject(const engine::GameObject* object) const { return obToDetect.get() == object; }
    void OnTurnOff() { lastFrameWithin = false; }
};

class QV_Trigger : public ActionList {
public:
    TriggerDetects detects = TriggerDetects::Player;
    engine::Ref<engine::GameObject> obToDetect;
    // Component or tag names, separated by ";".
    std::string detectComponent;
    // 0: on enter, 1: continuously while inside, 2: on exit.
    int triggerType = 0;
    bool cancelInteractions = false;
    TriggerReacts triggerReacts = TriggerReacts::OnlyDuringGameplay;
    TriggerDetectionMethod detectionMethod = TriggerDetectionMethod::RigidbodyCollision;
    bool detectsPlayer = true;
    bool detectsAllPlayers = false;
    std::vector<engine::Ref<engine::GameObject>> obsToDetect;
    bool canInterruptSelf = true;
    // The asset parameter that receives the detected object.
    int gameObjectParameterID = -1;

    engine::Ref<engine::Collider2D> _collider2D;
    engine::Ref<engine::Collider> _collider;
    std::vector<PositionDetectObject> positionDetectObjects;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void TurnOn();
    void TurnOff();
    bool IsOn() const;

    using ActionList::Interact;
    void Interact() override;
    // Runs the list for a detected object, which goes into the chosen parameter.
    void Interact(engine::GameObject* collisionOb);

    void AddObjectToDetect(engine::GameObject* object);
    void RemoveObjectToDetect(engine::GameObject* object);

    // The per-frame position test.
    void _Update();
    bool CheckForPoint(const engine::Vector3& position) const;
    bool IsObjectCorrect(engine::GameObject* object) const;

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerStay(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    // The built-in messages that actions and designers' events reach it by.
    engine::MessageTable GetMessageTable() const override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(ActionList);
        QV_FIELD(detects);
        QV_FIELD(obToDetect);
        QV_FIELD(detectComponent);
        QV_FIELD(triggerType);
        QV_FIELD(cancelInteractions);
        QV_FIELD(triggerReacts);
        QV_FIELD(detectionMethod);
        QV_FIELD(detectsPlayer);
        QV_FIELD(detectsAllPlayers);
        QV_FIELD(obsToDetect);
        QV_FIELD(canInterruptSelf);
        QV_FIELD(gameObjectParameterID);
    }

private:
    void InitTrigger();
    void ProcessContact(int contactType, engine::GameObject* other);
    bool HasNamedComponent(const engine::GameObject& object) const;
    bool HasListedTag(const engine::GameObject& object) const;
    void SetGameObjectParameter(engine::GameObject* object);
    void OnPlayerSpawn(Player* player);
    void OnPlayerRemove(Player* player);

    engine::EventConnection playerSpawn_;
    engine::EventConnection playerRemove_;
};

}  // namespace QV
