/*
 * Moves a character to a destination over repeated calls to Run. AssignValues must come first,
 * since it resolves the character and marker and prepares the stopping distance. The first Run
 * sets up the character's own Paths component and starts the walk; if the action waits, it returns
 * a pause time, and later calls poll until the path is gone, the time is up or the marker is close
 * enough. isRunning selects between these two phases. Skip reaches the end at once by teleporting
 * along the same destination and route helpers.
 */
#include "qv/actions/character/ActionCharPathFind.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "qv/actions/character/CharacterTarget.h"
#include "qv/characters/Char.h"
#include "qv/characters/Marker.h"
#include "qv/characters/NPC.h"
#include "qv/characters/NavigationManager.h"
#include "qv/characters/navigation/NavigationEngine.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QuelGame.h"
#include "qv/scenes/SceneSettings.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

namespace {

// The cast limits this to NPCs; a character of another type passes through unchanged.
void StopFollowingUnlessPlayer(Char& character) {
    if (character.IsPlayer()) return;
    if (auto* npc = dynamic_cast<NPC*>(&character)) npc->StopFollowing();
}

}  // namespace

void ActionCharPathFind::AssignValues(std::vector<ActionParameter>* parameters) {
    runtimeChar = CharacterTarget::Resolve(parameters, isPlayer, playerID, playerParameterID,
                                           charToMoveParameterID, charToMoveID, charToMove.get());
    runtimeMarker = AssignFile<Marker>(parameters, markerParameterID, markerID, marker.get());
    // The result overwrites the setting itself, so a value supplied by a parameter becomes the
    // fallback passed in next time.
    nodeIndex = AssignInteger(parameters, nodeIndexParameterID, nodeIndex);
    maxTime = AssignFloat(parameters, maxTimeParameterID, maxTime);
    positionOffset = AssignVector3(parameters, positionOffsetParameterID, positionOffset);
    // Squared once here so that polling can compare squared lengths without a root: a minDistance
    // of 3 is stored as 9.
    minSqrDistance = minDistance * minDistance;
    // Cleared for each new run; left set, it would keep PollArrival from starting the final turn.
    isFacingAfter = false;
}

// Without a marker the base point is the origin, so the offset that callers add acts as a world
// position of its own. Run and Skip turn away the case where both are absent.
engine::Vector3 ActionCharPathFind::DestinationPoint(const Char& character) const {
    const Marker* target = runtimeMarker.get();
    if (!target) return {0.0f, 0.0f, 0.0f};
    const Paths* nodes = target->gameObject()->GetComponent<Paths>();
    if (nodes && !nodes->nodes.empty()) {
        const int count = static_cast<int>(nodes->nodes.size());
        // A case that breaks falls back to the marker's own position: First, Random with fewer
        // than two nodes, and Specific with an index outside the list. With 3 nodes, index 2 picks
        // the last one and index 3 gives the marker.
        switch (movePathNode) {
            case MovePathNode::Closest:
                return nodes->nodes[nodes->GetNearestNode(character.Transform()->position())];
            case MovePathNode::Random:
                // The count is passed as the upper bound, so this indexing relies on Range leaving
                // that bound out.
                if (count >= 2) return nodes->nodes[engine::Random::Range(0, count)];
                break;
            case MovePathNode::Specific:
                if (nodeIndex >= 0 && nodeIndex < count) return nodes->nodes[nodeIndex];
                break;
            case MovePathNode::First:
                break;
        }
    }
    return target->Position();
}

engine::Vector3 ActionCharPathFind::OnScreenMesh(const engine::Vector3& point) {
    return SceneSettings::ActInScreenSpace() ? QuelGame::GetScreenNavMesh(point) : point;
}

std::vector<engine::Vector3> ActionCharPathFind::Route(const Char& character,
                                                       const engine::Vector3& target) const {
    NavigationManager* navigation = KickStarter::navigationManager();
    // Without pathfinding, or with no navigation engine to ask, the route is the target alone,
    // which makes a straight line.
    if (pathFind && navigation && navigation->navigationEngine) {
        return navigation->navigationEngine->GetPointsArray(character.Transform()->position(),
                                                            target, runtimeChar.get());
    }
    return {target};
}

float ActionCharPathFind::FirstRun(Char& character) {
    // Set before the walk starts so that the next Run goes to PollArrival instead of starting
    // again.
    isRunning = true;
    Paths* ownPath = character.gameObject()->GetComponent<Paths>();
    if (!ownPath) {
        LogWarning("Cannot move a character with no Paths component", &character);
        return 0.0f;
    }
    StopFollowingUnlessPlayer(character);
    ownPath->pathType = QV_PathType::ForwardOnly;
    ownPath->pathSpeed = speed;
    ownPath->affectY = true;

    const engine::Vector3 target = OnScreenMesh(DestinationPoint(character)) + positionOffset;
    const SettingsManager* settings = KickStarter::settingsManager();
    // 0.3 stands in as the arrival distance when there is no settings manager to ask.
    const float threshold = settings ? settings->GetDestinationThreshold(0.1f) : 0.3f;
    const float distance = glm::distance(character.Transform()->position(), target);
    // Returning a pause leads to PollArrival, which starts the turn once it finds no active path.
    if (distance <= threshold) {
        // Already there: only the final facing is left, when it is waited for.
        return willWait && faceAfter ? defaultPauseTime : 0.0f;
    }
    // A character already inside the stopping distance stays put: with minDistance 2 and a
    // distance of 1.5, no walk begins.
    if (minDistance > 0.0f && distance <= minDistance) return 0.0f;

    character.MoveAlongPoints(Route(character, target), speed == PathSpeed::Run, pathFind);
    // Must follow MoveAlongPoints, because it changes the path the character is on by then. Height
    // counts only for a straight move with doFloat set.
    if (Paths* active = character.GetPath()) active->affectY = !pathFind && doFloat;
    if (!willWait) return 0.0f;
    currentTimer = maxTime;
    return defaultPauseTime;
}

float ActionCharPathFind::PollArrival(Char& character) {
    // No active path means the walk is over. A final facing then takes several polls: the first
    // starts the turn and sets isFacingAfter, later ones wait while the character turns, and the
    // last returns 0 to finish.
    if (!character.GetPath()) {
        if (faceAfter && !isFacingAfter && runtimeMarker) {
            isFacingAfter = true;
            character.SetLookDirection(runtimeMarker->ForwardDirection(), false);
            return defaultPauseTime;
        }
        if (faceAfter && character.IsTurning()) return defaultPauseTime;
        isRunning = false;
        return 0.0f;
    }
    if (doTimeLimit) {
        // Each poll takes one deltaTime off: from a maxTime of 1, steps of 0.25 reach the limit on
        // the fourth poll.
        currentTimer -= engine::Time::deltaTime();
        if (currentTimer <= 0.0f) {
            if (onReachTimeLimit == OnReachTimeLimit::TeleportToDestination) {
                Skip();
            } else {
                character.EndPath();
            }
            isRunning = false;
            return 0.0f;
        }
    }
    if (minSqrDistance > 0.0f && runtimeMarker) {
        const engine::Vector3 apart = character.Transform()->position() - runtimeMarker->Position();
        // Both sides are squared: with minDistance 3, a gap of (2, 0, 2) gives 8, which is within
        // 9, so the walk stops.
        if (glm::dot(apart, apart) <= minSqrDistance) {
            character.EndPath();
            isRunning = false;
            return 0.0f;
        }
    }
    return defaultPauseTime;
}

float ActionCharPathFind::Run() {
    Char* character = runtimeChar.get();
    if (isRunning) {
        // The character may be gone since the walk began; clearing the flag lets a later run start
        // afresh.
        if (!character) {
            isRunning = false;
            return 0.0f;
        }
        return PollArrival(*character);
    }
    const bool noOffset = positionOffset == engine::Vector3(0.0f, 0.0f, 0.0f);
    // A missing marker is accepted as long as there is an offset to serve as the destination.
    if (!character || (!runtimeMarker && noOffset)) return 0.0f;
    return FirstRun(*character);
}

void ActionCharPathFind::Skip() {
    Char* character = runtimeChar.get();
    const bool noOffset = positionOffset == engine::Vector3(0.0f, 0.0f, 0.0f);
    if (!character || (!runtimeMarker && noOffset)) return;
    // The walk and the following end before the teleport, so neither carries the character away
    // from where it is put.
    character->EndPath();
    StopFollowingUnlessPlayer(*character);

    // The skip ends where the run would have: the destination plus the offset.
    engine::Vector3 target = OnScreenMesh(DestinationPoint(*character)) + positionOffset;
    const engine::Vector3 position = character->Transform()->position();
    // Stops short of the target on the character's side: from (10, 0, 0) towards the origin with
    // minDistance 3, the target becomes (3, 0, 0). A character already closer than that is not
    // moved. The tiny lower bound avoids dividing by a length near zero.
    if (minDistance > 0.0f) {
        const engine::Vector3 toCharacter = position - target;
        const float apart = glm::length(toCharacter);
        if (apart < minDistance) return;
        if (apart >= 0.00001f) target += toCharacter / apart * minDistance;
    }

    std::vector<engine::Vector3> route = Route(*character, target);
    NavigationManager* navigation = KickStarter::navigationManager();
    SceneSettings* scene = KickStarter::sceneSettings();
    // Done before the test for an empty route, so the holes are reset even when no route came
    // back.
    if (pathFind && navigation && navigation->navigationEngine && scene) {
        navigation->navigationEngine->ResetHoles(scene->navMesh.get());
    }
    if (route.empty()) return;
    // The character faces along the last leg: for points A, B, C that is C minus B. A single point
    // is faced from the position held before the teleport.
    const engine::Vector3 from = route.size() >= 2 ? route[route.size() - 2] : position;
    character->SetLookDirection(route.back() - from, true);
    character->Teleport(route.back());
    // Comes last so that the marker's facing replaces the direction of the last leg.
    if (faceAfter && runtimeMarker) {
        character->SetLookDirection(runtimeMarker->ForwardDirection(), true);
    }
}

}  // namespace QV
