/*
 * Declares the settings and working state of a path-walking action. The character and the path can
 * each be given by a link, an ID or a parameter ID, with separate fields for a player.
 * AssignValues takes the parameter list, and Run and Skip take no arguments, so what they need
 * must already be in the fields. Reflect hands the settings to a visitor but leaves out the two
 * runtime references.
 */
#pragma once
// Sends a character along a Paths object from a chosen node, stops it, or resumes the path it
// last walked. Only paths that end (forward-only, reverse-only) can be waited for.

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "qv/actionlists/Action.h"

namespace QV {

class Char;
class Paths;

// The table below repeats each value with its text name, so a new mode needs a row there as well.
enum class MovePathMethod { MoveOnNewPath = 0, StopMoving = 1, ResumeLastSetPath = 2 };
QV_ENUM_TABLE(MovePathMethod, {MovePathMethod::MoveOnNewPath, "MoveOnNewPath"},
              {MovePathMethod::StopMoving, "StopMoving"},
              {MovePathMethod::ResumeLastSetPath, "ResumeLastSetPath"})

enum class MovePathNode { First = 0, Random = 1, Specific = 2, Closest = 3 };
// ActionCharPathFind uses this enum too: its DestinationPoint switches over all four values, so a
// new one needs a case there besides a row here.
QV_ENUM_TABLE(MovePathNode, {MovePathNode::First, "First"}, {MovePathNode::Random, "Random"},
              {MovePathNode::Specific, "Specific"}, {MovePathNode::Closest, "Closest"})

class ActionCharMove : public Action {
public:
    MovePathMethod movePathMethod = MovePathMethod::MoveOnNewPath;
    engine::Ref<Paths> movePath;
    int movePathID = 0;
    int movePathParameterID = -1;
    MovePathNode movePathNode = MovePathNode::First;
    int nodeIndex = 0;
    int nodeIndexParameterID = -1;
    bool doTeleport = false;
    bool stopInstantly = false;
    // Legacy: replaced by movePathNode Random on an IsRandom path.
    bool startRandom = false;
    engine::Ref<Char> charToMove;
    int charToMoveID = 0;
    int charToMoveParameterID = -1;
    bool isPlayer = false;
    int playerID = -1;
    int playerParameterID = -1;

    // These two are absent from Reflect, so a visitor sees the links and IDs above but not these
    // references.
    engine::Ref<Paths> runtimeMovePath;
    engine::Ref<Char> runtimeChar;

    ActionCategory Category() const override { return ActionCategory::Character; }
    std::string Title() const override { return "Move along path"; }
    std::string Description() const override {
        return "Moves the Character along a pre-determined path. Will adhere to the speed setting "
               "selected in the relevant Paths object. Can also be used to stop a character from "
               "moving, or resume moving along a path if it was previously stopped.";
    }

    void Upgrade() override;
    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;
    void Skip() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(movePathMethod);
        QV_FIELD(movePath);
        QV_FIELD(movePathID);
        QV_FIELD(movePathParameterID);
        QV_FIELD(movePathNode);
        QV_FIELD(nodeIndex);
        QV_FIELD(nodeIndexParameterID);
        QV_FIELD(doTeleport);
        QV_FIELD(stopInstantly);
        // The legacy flag is still visited, so data that holds it keeps a field to go to.
        QV_FIELD(startRandom);
        QV_FIELD(charToMove);
        QV_FIELD(charToMoveID);
        QV_FIELD(charToMoveParameterID);
        QV_FIELD(isPlayer);
        QV_FIELD(playerID);
        QV_FIELD(playerParameterID);
    }

private:
    // The node helpers are const: choosing a node or placing the character leaves the settings as
    // they were.
    int StartNode(Char& character, Paths& path) const;
    int SkipNode(Char& character, Paths& path) const;
    void SetPath(Char& character, Paths& path, int startNode) const;
    void TeleportToNode(Char& character, Paths& path, int node) const;
    float StartNewPath(Char& character);
};

}  // namespace QV
