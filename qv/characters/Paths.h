#pragma once
// An ordered list of nodes that characters walk: patrols and scripted walks placed in scenes,
// and each character's own route, which the navigation engine fills. The path only answers
// which node comes next, how long it is and where it ends; characters do the walking.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "qv/actionlists/ActionListType.h"
#include "qv/characters/NodeCommand.h"

namespace QV {

enum class QV_PathType { Loop = 0, PingPong = 1, ForwardOnly = 2, IsRandom = 3, ReverseOnly = 4 };
QV_ENUM_TABLE(QV_PathType, {QV_PathType::Loop, "Loop"}, {QV_PathType::PingPong, "PingPong"},
              {QV_PathType::ForwardOnly, "ForwardOnly"}, {QV_PathType::IsRandom, "IsRandom"},
              {QV_PathType::ReverseOnly, "ReverseOnly"})

enum class PathSpeed { Walk = 0, Run = 1 };
QV_ENUM_TABLE(PathSpeed, {PathSpeed::Walk, "Walk"}, {PathSpeed::Run, "Run"})

class Paths : public engine::Behaviour {
public:
    // Node 0 is always the path object's own position.
    std::vector<engine::Vector3> nodes;
    std::vector<NodeCommand> nodeCommands;
    ActionListSource commandSource = ActionListSource::InScene;
    QV_PathType pathType = QV_PathType::ForwardOnly;
    PathSpeed pathSpeed = PathSpeed::Walk;
    bool teleportToStart = false;
    bool affectY = false;
    float nodePause = 0.0f;

    void Awake() override;

    // The node after `currentNode` (-1: the end), given the one before it; a locked player
    // follows the locked path type instead of the path's own.
    int GetNextNode(int currentNode, int previousNode, bool playerControlled,
                    QV_PathType lockedPathType = QV_PathType::ForwardOnly) const;
    bool WillStopAtNextNode(int currentNode) const;
    int GetNearestNode(const engine::Vector3& position) const;
    float GetLengthToNode(int n) const;
    float GetLengthBetweenNodes(int a, int b) const;
    float GetTotalLength() const;
    engine::Vector3 Destination() const;

    // Makes the path a character's route to the points (from the path's own position).
    void BuildNavPath(const std::vector<engine::Vector3>& pointData);
    // The points with extra ones in between, so that no two in a row lie farther apart than
    // the spacing.
    static std::vector<engine::Vector3> SetMaxDistances(
        const std::vector<engine::Vector3>& pointData, float maxNodeDistance);
    // A route from the path's position to the centre, spaced, walked in reverse.
    void RecalculateToCenter(const engine::Vector3& centrePoint, float maxNodeDistance);

    engine::Transform* Transform() const { return transform(); }

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(nodes);
        QV_FIELD(nodeCommands);
        QV_FIELD(commandSource);
        QV_FIELD(pathType);
        QV_FIELD(pathSpeed);
        QV_FIELD(teleportToStart);
        QV_FIELD(affectY);
        QV_FIELD(nodePause);
    }
};

}  // namespace QV
