/*
 * Keeps the settings of the move next to the state that must survive between calls to Run.
 * AssignValues fills the runtime references and the squared distance from the settings, and Run
 * then goes through FirstRun once and PollArrival afterwards. Reflect visits the settings but not
 * this working state, so a new setting needs a line there too.
 */
#pragma once
// Moves a character to a marker (or a node of a path on it, plus an offset) by pathfinding or
// in a straight line, with an optional time limit, a stopping distance and a final facing.

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/math/MathTypes.h"
#include "qv/actionlists/Action.h"
#include "qv/actions/character/ActionCharMove.h"
#include "qv/characters/Paths.h"

namespace QV {

class Char;
class Marker;

enum class OnReachTimeLimit { TeleportToDestination = 0, StopMoving = 1 };
QV_ENUM_TABLE(OnReachTimeLimit, {OnReachTimeLimit::TeleportToDestination, "TeleportToDestination"},
              {OnReachTimeLimit::StopMoving, "StopMoving"})

class ActionCharPathFind : public Action {
public:
    engine::Ref<Marker> marker;
    int markerID = 0;
    int markerParameterID = -1;
    // Added after the destination has been moved onto the screen mesh, so the offset itself is not
    // adjusted.
    engine::Vector3 positionOffset{0.0f, 0.0f, 0.0f};
    int positionOffsetParameterID = -1;
    PathSpeed speed = PathSpeed::Walk;
    bool pathFind = true;
    // Has an effect only with pathFind off, since FirstRun combines the two.
    bool doFloat = false;
    // The limit is checked while polling, so it needs an action that waits.
    bool doTimeLimit = false;
    float maxTime = 10.0f;
    int maxTimeParameterID = -1;
    OnReachTimeLimit onReachTimeLimit = OnReachTimeLimit::TeleportToDestination;
    // Zero turns this off. Otherwise FirstRun does not set off from within this distance,
    // PollArrival ends the walk inside it, and Skip places the character short of the target by
    // this much.
    float minDistance = 0.0f;
    MovePathNode movePathNode = MovePathNode::First;
    // Read only when movePathNode is Specific.
    int nodeIndex = 0;
    int nodeIndexParameterID = -1;
    // Needs a marker to take the direction from. A run turns the character over time and must wait
    // for it, while Skip sets the facing at once.
    bool faceAfter = false;
    engine::Ref<Char> charToMove;
    int charToMoveID = 0;
    int charToMoveParameterID = -1;
    bool isPlayer = false;
    int playerID = -1;
    int playerParameterID = -1;

    engine::Ref<Marker> runtimeMarker;
    engine::Ref<Char> runtimeChar;
    float minSqrDistance = 0.0f;
    // Seconds left before the time limit; FirstRun refills it from maxTime when the action waits.
    float currentTimer = 0.0f;
    bool isFacingAfter = false;

    ActionCategory Category() const override { return ActionCategory::Character; }
    std::string Title() const override { return "Move to point"; }
    std::string Description() const override {
        return "Moves a character to a given Marker object. By default, the character will "
               "attempt to pathfind their way to the marker, but can optionally just move in a "
               "straight line.";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;
    void Skip() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(marker);
        QV_FIELD(markerID);
        QV_FIELD(markerParameterID);
        QV_FIELD(positionOffset);
        QV_FIELD(positionOffsetParameterID);
        QV_FIELD(speed);
        QV_FIELD(pathFind);
        QV_FIELD(doFloat);
        QV_FIELD(doTimeLimit);
        QV_FIELD(maxTime);
        QV_FIELD(maxTimeParameterID);
        QV_FIELD(onReachTimeLimit);
        QV_FIELD(minDistance);
        QV_FIELD(movePathNode);
        QV_FIELD(nodeIndex);
        QV_FIELD(nodeIndexParameterID);
        QV_FIELD(faceAfter);
        QV_FIELD(charToMove);
        QV_FIELD(charToMoveID);
        QV_FIELD(charToMoveParameterID);
        QV_FIELD(isPlayer);
        QV_FIELD(playerID);
        QV_FIELD(playerParameterID);
    }

private:
    engine::Vector3 DestinationPoint(const Char& character) const;
    // The destination, moved onto the navigation mesh when the scene works in screen space.
    static engine::Vector3 OnScreenMesh(const engine::Vector3& point);
    std::vector<engine::Vector3> Route(const Char& character, const engine::Vector3& target) const;
    // Both return 0 when finished, or a pause time to be called again through Run.
    float FirstRun(Char& character);
    float PollArrival(Char& character);
};

}  // namespace QV
