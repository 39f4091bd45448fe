/*
 * Moves a character along a path, resumes its last one, or stops it. AssignValues resolves the
 * path and character before Run or Skip uses them. Run starts the chosen method on its first call,
 * then keeps waiting while the character is still on runtimeMovePath. Skip places the character at
 * a node directly and, where the walk should carry on, sets the path again from there. StartNode,
 * SetPath and TeleportToNode share the node numbering of the path, starting from 0.
 */
#include "qv/actions/character/ActionCharMove.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/math/MathTypes.h"
#include "qv/actions/character/CharacterTarget.h"
#include "qv/characters/Char.h"
#include "qv/characters/NPC.h"
#include "qv/characters/Paths.h"
#include "qv/control/PlayerInteraction.h"
#include "qv/core/KickStarter.h"

namespace QV {

namespace {

// These are the only two types Run may wait for.
bool PathEnds(const Paths& path) {
    return path.pathType == QV_PathType::ForwardOnly || path.pathType == QV_PathType::ReverseOnly;
}

int NodeCount(const Paths& path) {
    return static_cast<int>(path.nodes.size());
}

// Any character but the active player gives up following when told to move.
void StopFollowingUnlessActivePlayer(Char& character) {
    if (character.IsActivePlayer()) return;
    if (auto* npc = dynamic_cast<NPC*>(&character)) npc->StopFollowing();
}

}  // namespace

// Folds the startRandom flag into movePathNode. The flag is cleared so that a second call cannot
// overwrite a node choice made afterwards.
void ActionCharMove::Upgrade() {
    if (movePath && movePath->pathType == QV_PathType::IsRandom && startRandom) {
        movePathNode = MovePathNode::Random;
        startRandom = false;
    }
    Action::Upgrade();
}

void ActionCharMove::AssignValues(std::vector<ActionParameter>* parameters) {
    runtimeMovePath =
        AssignFile<Paths>(parameters, movePathParameterID, movePathID, movePath.get());
    // The parameter's value replaces nodeIndex itself, so the setting changes with it.
    nodeIndex = AssignInteger(parameters, nodeIndexParameterID, nodeIndex);
    runtimeChar = CharacterTarget::Resolve(parameters, isPlayer, playerID, playerParameterID,
                                           charToMoveParameterID, charToMoveID, charToMove.get());
}

int ActionCharMove::StartNode(Char& character, Paths& path) const {
    switch (movePathNode) {
        case MovePathNode::First:
            return 0;
        case MovePathNode::Specific:
            return nodeIndex;
        case MovePathNode::Random:
            // With fewer than two nodes there is nothing to pick from, so nodeIndex is used.
            return NodeCount(path) >= 2 ? engine::Random::Range(0, NodeCount(path)) : nodeIndex;
        case MovePathNode::Closest:
            return path.GetNearestNode(character.Transform()->position());
    }
    return 0;
}

// When the action would have waited, a skip from Closest or First ends at the last node: 5 nodes
// give index 4. Without waiting, or with a single node, the starting choice stands. Specific and
// Random use StartNode either way.
int ActionCharMove::SkipNode(Char& character, Paths& path) const {
    const bool toLast = willWait && NodeCount(path) >= 2;
    switch (movePathNode) {
        case MovePathNode::Closest:
            return toLast ? NodeCount(path) - 1
                          : path.GetNearestNode(character.Transform()->position());
        case MovePathNode::First:
            return toLast ? NodeCount(path) - 1 : 0;
        default:
            return StartNode(character, path);
    }
}

void ActionCharMove::SetPath(Char& character, Paths& path, int startNode) const {
    if (path.pathType == QV_PathType::IsRandom) {
        character.SetPath(&path);
        return;
    }
    // The previous node tells the character which way it is travelling. Starting at node 2 of 5,
    // it is 1 going forward and 3 in reverse. At node 0 going forward it would be -1, which is
    // outside the path, so the path is set without a starting position.
    const int previous = path.pathType == QV_PathType::ReverseOnly ? startNode + 1 : startNode - 1;
    if (previous < 0 || previous >= NodeCount(path)) {
        character.SetPath(&path);
    } else {
        character.SetPath(&path, startNode, previous);
    }
}

void ActionCharMove::TeleportToNode(Char& character, Paths& path, int node) const {
    const bool reverse = path.pathType == QV_PathType::ReverseOnly;
    // A negative node means the end where the walk begins. On an empty path this yields 0 or -1,
    // and the next check rejects both.
    if (node < 0) node = reverse ? NodeCount(path) - 1 : 0;
    if (node < 0 || node >= NodeCount(path)) return;
    character.Teleport(path.nodes[node]);
    if (path.pathType == QV_PathType::IsRandom) return;

    engine::Vector3 direction{0.0f, 0.0f, 0.0f};
    if (reverse && node >= 1) {
        direction = path.nodes[node - 1] - path.nodes[node];
    } else if (node + 1 < NodeCount(path)) {
        // The character faces the node it would walk to next. At the last node there is none, so
        // it keeps the direction of the final stretch: with 3 nodes, node 2 faces along node 1 to
        // node 2. A single node leaves the direction zero.
        direction = path.nodes[node + 1] - path.nodes[node];
    } else if (node >= 1) {
        direction = path.nodes[node] - path.nodes[node - 1];
    }
    character.SetLookDirection(direction, true);
}

float ActionCharMove::StartNewPath(Char& character) {
    Paths* path = runtimeMovePath.get();
    if (!path) return 0.0f;
    // The node is chosen once and reused. A second call could pick another random node, or another
    // closest one after the teleport has moved the character.
    const int start = StartNode(character, *path);
    if (doTeleport) TeleportToNode(character, *path, start);
    if (willWait && !PathEnds(*path)) {
        // Waiting on a path that never ends would hold the cutscene for ever.
        willWait = false;
        LogWarning(
            "Cannot pause while character moves along a linear path, as this will create an "
            "indefinite cutscene.");
    }
    SetPath(character, *path, start);
    return willWait ? defaultPauseTime : 0.0f;
}

float ActionCharMove::Run() {
    Char* character = runtimeChar.get();
    if (isRunning) {
        // Waiting ends as soon as the character has no path or a different one, whether or not it
        // reached the last node.
        if (character && runtimeMovePath && character->GetPath() == runtimeMovePath.get()) {
            return defaultPauseTime;
        }
        isRunning = false;
        return 0.0f;
    }

    // This comes before isRunning is set, so a refused path leaves the action idle with nothing to
    // poll.
    if (runtimeMovePath && runtimeMovePath->gameObject()->GetComponent<Char>()) {
        LogWarning("Can't follow a Path attached to a Character!");
        return 0.0f;
    }
    isRunning = true;
    if (!character) return 0.0f;
    StopFollowingUnlessActivePlayer(*character);

    switch (movePathMethod) {
        case MovePathMethod::StopMoving: {
            character->EndPath();
            // The active player may also be walking to a hotspot, and that pending interaction is
            // cancelled with the path.
            if (character->IsActivePlayer()) {
                if (PlayerInteraction* interaction = KickStarter::playerInteraction()) {
                    interaction->StopMovingToHotspot();
                }
            }
            if (stopInstantly) character->Halt();
            return 0.0f;
        }
        case MovePathMethod::ResumeLastSetPath: {
            Paths* last = character->GetLastPath();
            if (!last) return 0.0f;
            // Later calls compare the character's path with runtimeMovePath, so it must point to
            // the resumed path for the wait to work.
            runtimeMovePath = last;
            character->ResumeLastPath();
            return willWait && PathEnds(*last) ? defaultPauseTime : 0.0f;
        }
        case MovePathMethod::MoveOnNewPath:
            return StartNewPath(*character);
    }
    return 0.0f;
}

void ActionCharMove::Skip() {
    Char* character = runtimeChar.get();
    if (!character) return;
    // A walk already begun by Run is ended before the character is placed, so the old path does
    // not carry on from the new position.
    if (runtimeMovePath && character->GetPath() == runtimeMovePath.get()) {
        character->EndPath(runtimeMovePath.get(), true);
    }
    StopFollowingUnlessActivePlayer(*character);

    if (movePathMethod == MovePathMethod::ResumeLastSetPath) {
        character->ResumeLastPath();
        // The resumed path becomes the action's own, just as in Run; the character is not
        // teleported.
        runtimeMovePath = character->GetPath();
        return;
    }
    Paths* path = runtimeMovePath.get();
    if (movePathMethod != MovePathMethod::MoveOnNewPath || !path) return;
    const int node = SkipNode(*character, *path);
    // The teleport happens whatever doTeleport says, because a skip has no time for the walk.
    TeleportToNode(*character, *path, node);
    // A character that walks on after the cutscene picks the walk up from where it now stands.
    if (!character->IsActivePlayer() && (!willWait || path->pathType == QV_PathType::IsRandom)) {
        SetPath(*character, *path, node);
    }
}

}  // namespace QV
