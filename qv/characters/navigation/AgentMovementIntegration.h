#pragma once
// Lets a navigation-mesh agent beside a character move the character's body: the framework
// keeps the turning (or leaves it to the agent), and the agent walks toward the node the
// character heads for.

#include "engine/core/Behaviour.h"
#include "engine/core/EventConnection.h"
#include "engine/core/MessageArg.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"

namespace engine {
class NavMeshAgent;
}

namespace QV {

class Char;
class Paths;

class AgentMovementIntegration : public engine::Behaviour {
public:
    bool useQVForSpeedValues = false;
    float runSpeedFactor = 2.0f;
    bool useQVForTurning = true;
    bool autoSetAvoidanceFromSpeed = false;
    // The agent works only during cutscenes.
    bool disableDuringGameplay = false;

    float originalSpeed = 0.0f;
    engine::Ref<engine::NavMeshAgent> navAgent;
    engine::Ref<Char> _char;
    engine::Vector3 targetPosition{0.0f};
    float directSpeed = 0.0f;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void SetMotionControl();
    // Called by name when the character is teleported.
    void OnTeleport();

    QV_MESSAGES(AgentMovementIntegration, QV_MESSAGE(AgentMovementIntegration, OnTeleport))

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(useQVForSpeedValues);
        QV_FIELD(runSpeedFactor);
        QV_FIELD(useQVForTurning);
        QV_FIELD(autoSetAvoidanceFromSpeed);
        QV_FIELD(disableDuringGameplay);
    }

private:
    // Direct control of the player: the agent is pushed along the character's forward.
    bool UpdateDirectControl();
    void SetCharacterPosition();
    // The agent's speed for the character's gait.
    float GaitSpeed() const;
    void ReducePathToLastNode(Paths* path);

    engine::ScopedConnection setPathConnection_;
    engine::ScopedConnection recalculateConnection_;
};

}  // namespace QV
