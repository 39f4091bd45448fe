/*
 * Runs the per-frame checks for a draggable on a track and holds the snap-point, force, arc and
 * collider helpers that the kinds of track build on. UpdateDraggable writes the measured
 * proportion into the draggable, and the region and snap checks read it back from there. A snap
 * ends in AutoMoveAlongTrack on the draggable, while a connection is scored against the current
 * track and, if it wins, ends in SnapToTrack on the draggable. Movement takes one of two paths: a
 * rigidbody is pushed to a wanted velocity, otherwise trackValue is stepped and the object placed
 * through the virtual SetPositionAlong. End colliders are stored on the draggable but parented to
 * the track, and OnDisconnect removes them.
 */
#include "qv/sceneobjects/DragTrack.h"

#include <cmath>
#include <limits>

#include "engine/audio/AudioSource.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/ResourceStore.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/QuaternionMath.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/Cutscene.h"
#include "qv/characters/Player.h"
#include "qv/control/PlayerInput.h"
#include "qv/control/QV_Trigger.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/QuelGame.h"
#include "qv/sceneobjects/Moveable_Drag.h"

namespace QV {

namespace {

engine::Vector3 DragForceFor(const Moveable_Drag* draggable) {
    return draggable ? draggable->lastFrameForce : engine::Vector3(0.0f);
}

}  // namespace

// The base only records the value. A kind that has a shape overrides this to move the object as
// well, and ApplyTransformAutoForce relies on that override.
void DragTrack::SetPositionAlong(float proportionAlong, Moveable_Drag* draggable) {
    if (draggable) draggable->trackValue(proportionAlong);
}

engine::Vector3 DragTrack::GetGizmoPosition(float /*proportionAlong*/) const {
    return transform()->position();
}

// The value is stored first because the region and snap checks read it. Connections come last,
// since they can hand the draggable to another track, after which this track's checks would no
// longer apply. With onlySnapOnPlayerRelease set, snapping is left to OnLetGo.
void DragTrack::UpdateDraggable(Moveable_Drag* draggable) {
    draggable->trackValue(GetDecimalAlong(draggable));
    DoRegionAudioCheck(draggable);
    if (!onlySnapOnPlayerRelease) DoSnapCheck(draggable);
    DoConnectionCheck(draggable);
}

// ---- Snap points ----

TrackSnapData* DragTrack::GetSnapData(int regionID) {
    // The result points into the vector, so it must not be kept across a change to the list. If
    // two points share an ID, the first in the list is found.
    for (TrackSnapData& point : allTrackSnapData) {
        if (point.ID() == regionID) return &point;
    }
    return nullptr;
}

float DragTrack::GetRegionPositionAlong(int regionID) {
    if (const TrackSnapData* point = GetSnapData(regionID)) return point->PositionAlong();
    // The 0 returned after this is also a real position, the start of the track, so the warning is
    // the only sign of a failed lookup.
    QVDebug::LogWarning("Could not find snap point with ID " + std::to_string(regionID) +
                            " on Track " + gameObject()->name,
                        gameObject());
    return 0.0f;
}

// An unknown ID and a disabled point both count as outside.
bool DragTrack::IsWithinTrackRegion(float trackValue, int regionID) {
    const TrackSnapData* point = GetSnapData(regionID);
    return point && point->IsWithinRegion(trackValue);
}

void DragTrack::DoRegionAudioCheck(Moveable_Drag* draggable) {
    const float value = draggable->trackValue();
    // The first enabled region in list order that holds the value wins, so where two regions
    // overlap the later one is not entered until the value leaves the earlier one.
    for (const TrackSnapData& point : allTrackSnapData) {
        if (!point.IsWithinRegion(value)) continue;
        // Still in the region noted last time: returning here keeps the sound from playing again
        // every frame.
        if (point.ID() == draggable->regionID) return;
        if (engine::AudioClip* clip = point.SoundOnEnter())
            engine::AudioSource::PlayClipAtPoint(clip, point.GetWorldPosition(this));
        draggable->regionID = point.ID();
        return;
    }
    // Outside every region the ID goes back to -1, so that coming back into the same region counts
    // as a new entry and plays its sound again.
    draggable->regionID = -1;
}

void DragTrack::DoSnapCheck(Moveable_Drag* draggable) {
    if (!doSnapping || draggable->IsHeld()) return;
    // A body already on its way under an automatic move is left to finish, so the snap does not
    // restart it on each frame.
    if (draggable->UsesRigidbody() && draggable->activeAutoMove) return;
    SnapToNearest(draggable);
}

// Disabled points take part here too: only regions decide.
void DragTrack::SnapToNearest(Moveable_Drag* draggable) {
    const float value = draggable->trackValue();
    const TrackSnapData* best = nullptr;
    float bestOffset = std::numeric_limits<float>::infinity();
    for (const TrackSnapData& point : allTrackSnapData) {
        const float offset = point.positionAlong - value;
        // Each point reaches only as far as its own width. When the value is in reach of none,
        // best stays null and the draggable is left where it is.
        if (std::abs(offset) > point.width) continue;
        if (!best || offset < bestOffset) {
            best = &point;
            bestOffset = offset;
        }
    }
    if (best) best->MoveTo(draggable, snapSpeed);
}

void DragTrack::DoConnectionCheck(Moveable_Drag* draggable) {
    if (!TypeSupportsSnapConnections()) return;
    const float along = draggable->GetPositionAlong();
    for (const TrackSnapData& point : allTrackSnapData) {
        if (point.connections.empty()) continue;
        // GetDistanceFrom gives infinity beyond the point's width, which fails this test.
        // Otherwise the object must be within 0.01 of the point, a hundredth of the track: at
        // 0.505 a point at 0.5 is evaluated, at 0.52 it is not.
        if (std::abs(point.GetDistanceFrom(along)) < 0.01f)
            point.EvaluateConnectionPoints(this, draggable, DragForceFor(draggable));
        // The evaluation may have moved the draggable to another track. The proportion read above
        // belongs to this track, so the remaining points must not be tried with it.
        if (draggable->track.get() != this) return;
    }
}

// ---- Geometry helpers ----

engine::Vector2 DragTrack::ScreenOf(const engine::Vector3& world) {
    const engine::Camera* camera = KickStarter::CameraMain();
    // Without a camera the world x and y stand in for screen coordinates, so callers still get a
    // finite distance, though in world units.
    if (!camera) return engine::Vector2(world.x, world.y);
    const engine::Vector3 s = camera->WorldToScreenPoint(world);
    return engine::Vector2(s.x, s.y);
}

float DragTrack::GetMinDistanceToScreenPoint(const engine::Vector2& point,
                                             Moveable_Drag* draggable) {
    // The pointer is turned into a proportion on this track and then back into a screen point, and
    // the gap between the two is the distance. Current and connected tracks are both measured this
    // way, which makes their scores comparable.
    const float along = GetScreenPointProportionAlong(point, engine::Vector3(0.0f), draggable);
    return glm::length(point - ScreenOf(GetGizmoPosition(along)));
}

engine::Vector3 DragTrack::RotatePointAroundPivot(const engine::Vector3& point,
                                                  const engine::Vector3& pivot,
                                                  const engine::Quaternion& rotation) {
    return pivot + rotation * (point - pivot);
}

// The sign of dot says which way along the track the force pushes. Zero passes for either
// restriction.
bool DragTrack::DirectionAllows(const Moveable_Drag* draggable, float dot) const {
    if (draggable->dragTrackDirection == DragTrackDirection::ForwardOnly && dot < 0.0f)
        return false;
    if (draggable->dragTrackDirection == DragTrackDirection::BackwardOnly && dot > 0.0f)
        return false;
    return true;
}

void DragTrack::ApplyRigidbodyAutoForce(const engine::Vector3& toTarget, float speed,
                                        Moveable_Drag* draggable, bool ignoreMaxSpeed,
                                        bool angular) {
    engine::Rigidbody* body = draggable->_rigidbody.get();
    if (!body) return;
    // A mass of zero or less is taken as 1, which keeps the division below finite.
    const float mass = body->mass > 0.0f ? body->mass : 1.0f;
    engine::Vector3 force = toTarget * speed / mass;
    // The cap shortens the vector but keeps its direction: a length of 12 with maxSpeed 5 becomes
    // 5 the same way.
    if (!ignoreMaxSpeed && glm::length(force) > draggable->maxSpeed)
        force = glm::normalize(force) * draggable->maxSpeed;
    if (angular) {
        // Only the gap between the wanted and the present velocity is added. Repeated calls
        // therefore hold the body at the wanted speed instead of building it up.
        body->AddTorque(force - body->angularVelocity(), engine::ForceMode::VelocityChange);
    } else {
        body->AddForce(force - body->velocity(), engine::ForceMode::VelocityChange);
    }
}

void DragTrack::ApplyTransformAutoForce(float position, float speed, Moveable_Drag* draggable,
                                        bool clamp) {
    const float value = draggable->trackValue();
    float difference = position - value;
    // On a loop the short way round is taken, across 0 when that is nearer.
    if (Loops()) {
        if (difference > 0.5f) {
            difference -= 1.0f;
        } else if (difference < -0.5f) {
            difference += 1.0f;
        }
    }
    // The step is a share of the remaining distance, clamped to 1 so that it cannot overshoot.
    // With a deltaTime of 0.02 and a speed of 0.25 the share is 0.5, so each call covers half of
    // what is left.
    float next =
        value + difference * engine::Mathf::Clamp01(engine::Time::deltaTime() * speed * 100.0f);
    // Brings a step across the seam back into the range from 0 up to 1. From 0.9 to 0.1 the
    // difference is -0.8, wrapped to 0.2; a full step gives 1.1, which becomes 0.1.
    if (Loops()) next -= std::floor(next);
    if (clamp) next = engine::Mathf::Clamp01(next);
    SetPositionAlong(next, draggable);
}

// ---- Arcs ----

engine::Quaternion DragTrack::ArcRotation(float p, float maxAngle) const {
    // The turn stands on the left, so it acts about the forward axis in world space after the
    // track's own rotation. At p = 0 the result is the track's rotation.
    return engine::QuaternionMath::AngleAxis(p * maxAngle, transform()->forward()) *
           transform()->rotation();
}

// Starts from the point at radius along the right axis and swings it about the forward axis. With
// maxAngle 60, p = 0.5 lies 30 degrees along. p is not clamped, so values outside 0 to 1 continue
// the circle past the ends.
engine::Vector3 DragTrack::ArcPoint(float p, float maxAngle, float radius) const {
    const engine::Transform* t = transform();
    const engine::Vector3 start = t->position() + t->right() * radius;
    return RotatePointAroundPivot(start, t->position(),
                                  engine::QuaternionMath::AngleAxis(p * maxAngle, t->forward()));
}

float DragTrack::ArcScreenProportion(const engine::Vector2& point, const engine::Vector3& offset,
                                     bool flip, bool loops, Moveable_Drag* draggable) const {
    // Works with angles around the projected centre: the angle from the arc's start to the
    // pointer, divided by the angle from start to end. The result is not clamped, so a pointer
    // beyond an end gives a value below 0 or above 1.
    const engine::Vector2 s0 = ScreenOf(GetGizmoPosition(0.0f) + offset);
    const engine::Vector2 s1 = ScreenOf(GetGizmoPosition(1.0f) + offset);
    const engine::Vector2 c = ScreenOf(transform()->position() + offset);
    float angPoint = QuelGame::SignedAngle(s0 - c, point - c);
    float angEnd = QuelGame::SignedAngle(s0 - c, s1 - c);
    const engine::Transform* camera = KickStarter::CameraMainTransform();
    // Seen from the other side of the axis the arc runs the opposite way on screen, so both angles
    // change sign to keep p rising from start to end.
    if (camera && glm::dot(transform()->forward(), camera->forward()) < 0.0f) {
        angPoint = -angPoint;
        angEnd = -angEnd;
    }
    if (flip) angPoint += 180.0f;
    if (angPoint < 0.0f) angPoint += 360.0f;
    if (angEnd < 0.0f) angEnd += 360.0f;
    const float total = loops ? 360.0f : angEnd;
    // Start and end fall in the same direction from the centre on screen, so there is no span to
    // divide by.
    if (total == 0.0f) return 0.0f;
    // The gap outside the arc is split at its middle, so a pointer there counts as past the nearer
    // end. For a span of 60 the limit is 210: a pointer at 350 becomes -10 and p is about -0.17,
    // just before the start.
    if (angPoint > total / 2.0f + 180.0f) angPoint -= 360.0f;
    float p = angPoint / total;
    // Keeps p on the same lap as the object, so that crossing the seam is no jump. With the object
    // at 0.95 and p at 0.02, p becomes 1.02.
    if (loops && draggable) {
        const float along = draggable->GetPositionAlong();
        if (along - p > 0.5f) {
            p += 1.0f;
        } else if (p - along > 0.5f) {
            p -= 1.0f;
        }
    }
    return p;
}

float DragTrack::ArcDifference(float target, const Moveable_Drag* draggable) const {
    // The target is clamped first, then the shorter way is taken on a loop: from 0.1 to 0.9 the
    // difference is 0.8, which becomes -0.2.
    float d = engine::Mathf::Clamp01(target) - draggable->trackValue();
    if (Loops()) {
        if (d > 0.5f) {
            d -= 1.0f;
        } else if (d < -0.5f) {
            d += 1.0f;
        }
    }
    return d;
}

// ---- End colliders and collision rules ----

bool DragTrack::MakeEndColliders(Moveable_Drag* draggable) {
    engine::Host* host = engine::Host::Current();
    if (!host) return false;
    // A game may give its own template; the built-in one is a thin box across the track.
    const auto* source = host->resources().Load<engine::GameObject>("DragCollider");
    // Runs once for each missing end, so the two ends are separate objects. It gives null when the
    // template cannot be instantiated or carries no collider, and the final check turns that into
    // false.
    auto make = [&]() -> engine::Collider* {
        if (source) {
            engine::GameObject* made = host->Instantiate(*source);
            return made ? made->GetComponent<engine::Collider>() : nullptr;
        }
        engine::GameObject* made = host->CreateGameObject("DragCollider");
        auto* box = made->AddComponent<engine::BoxCollider>();
        box->size = engine::Vector3(1.0f, 0.1f, 1.0f);
        return box;
    };
    if (!draggable->maxCollider()) draggable->maxCollider(make());
    if (!draggable->minCollider()) draggable->minCollider(make());
    return draggable->maxCollider() && draggable->minCollider();
}

// Does nothing unless the track uses ends and the draggable already has both. They hang under the
// track and not the draggable, so they do not travel with the object. LimitCollisions comes last
// because it reads the ends from the draggable.
void DragTrack::AssignColliders(Moveable_Drag* draggable) {
    engine::Collider* maxEnd = draggable->maxCollider();
    engine::Collider* minEnd = draggable->minCollider();
    if (!UsesEndColliders() || !maxEnd || !minEnd) return;
    for (engine::Collider* end : {maxEnd, minEnd}) {
        engine::Transform* t = end->transform();
        t->rotation(engine::QuaternionMath::AngleAxis(90.0f, t->right()) * t->rotation());
        t->SetParent(transform(), true);
        if (colliderMaterial) end->sharedMaterial = colliderMaterial;
    }
    maxEnd->gameObject()->name = draggable->gameObject()->name + "_UpperLimit";
    minEnd->gameObject()->name = draggable->gameObject()->name + "_LowerLimit";
    LimitCollisions(draggable);
}

void DragTrack::OnDisconnect(Moveable_Drag* draggable) {
    engine::Host* host = engine::Host::Current();
    for (engine::Collider* end : {draggable->maxCollider(), draggable->minCollider()}) {
        if (end && host) host->Destroy(end->gameObject());
    }
    // The old ends stay present until the frame ends: the object must not keep them.
    draggable->maxCollider(nullptr);
    // MakeEndColliders builds an end only where the pointer is null, so clearing both also lets
    // the next track make its own.
    draggable->minCollider(nullptr);
}

void DragTrack::LimitCollisions(Moveable_Drag* draggable) {
    engine::Collider* maxEnd = draggable->maxCollider();
    engine::Collider* minEnd = draggable->minCollider();
    const bool ends = maxEnd && minEnd;
    const std::vector<engine::Collider*> all = engine::FindAll<engine::Collider>(true);
    auto isEnd = [&](const engine::Collider* c) { return c == maxEnd || c == minEnd; };
    // First the ends are cut off from every enabled collider, the draggable's own included. The
    // passes below then restore the contact with the draggable's own, so this order has to stay.
    if (ends) {
        for (engine::Collider* c : all) {
            if (isEnd(c) || !c->enabled()) continue;
            if (maxEnd->enabled()) engine::Physics::IgnoreCollision(c, maxEnd, true);
            if (minEnd->enabled()) engine::Physics::IgnoreCollision(c, minEnd, true);
        }
    }
    const Player* player = KickStarter::player();
    const engine::GameObject* playerObject = player ? player->gameObject() : nullptr;
    const std::vector<engine::Collider*> own = DragBase::CollidersOf(draggable->gameObject());
    for (engine::Collider* other : all) {
        // Pairs with a trigger object are left as they are, so this track does not stop the
        // draggable from setting triggers off.
        if (other->gameObject()->GetComponent<QV_Trigger>()) continue;
        bool ignore = false;
        // The order of the cases matters. An end or a player with no attached rigidbody would
        // otherwise fall into the case for bodiless colliders and be ignored.
        if (isEnd(other)) {
            ignore = false;
        } else if (playerObject && other->gameObject() == playerObject) {
            ignore = draggable->ignorePlayerCollider;
        } else if (!other->attachedRigidbody() || other->gameObject() == draggable->gameObject()) {
            ignore = true;
        } else {
            // What is left has a rigidbody of its own. It is ignored only if it is a Moveable and
            // the draggable asks for that; other bodies still collide.
            ignore = other->gameObject()->GetComponent<Moveable>() &&
                     draggable->ignoreMoveableRigidbodies;
        }
        for (engine::Collider* mine : own) {
            if (mine == other || !mine->enabled() || !other->enabled()) continue;
            engine::Physics::IgnoreCollision(other, mine, ignore);
        }
    }
    if (ends) {
        for (engine::Collider* mine : own) {
            if (!mine->enabled()) continue;
            if (maxEnd->enabled()) engine::Physics::IgnoreCollision(mine, maxEnd, false);
            if (minEnd->enabled()) engine::Physics::IgnoreCollision(mine, minEnd, false);
        }
    }
}

// ---- Snap data ----

TrackSnapData::TrackSnapData(float positionAlong_, const std::vector<int>& existingIDs)
    : positionAlong(positionAlong_) {
    id = 0;
    for (int existing : existingIDs) {
        if (existing == id) ++id;
    }
}

float TrackSnapData::GetDistanceFrom(float trackValue) const {
    // The offset is signed, positive when the point lies ahead of the value. Infinity marks a
    // value out of reach: a point at 0.5 with width 0.1 gives 0.05 for 0.45 and infinity for 0.65.
    // isDisabled plays no part here.
    const float offset = positionAlong - trackValue;
    return std::abs(offset) <= width ? offset : std::numeric_limits<float>::infinity();
}

bool TrackSnapData::IsWithinRegion(float trackValue) const {
    return !isDisabled && std::abs(positionAlong - trackValue) <= width;
}

void TrackSnapData::MoveTo(Moveable_Drag* draggable, float speed) const {
    draggable->AutoMoveAlongTrack(positionAlong, speed, true, 1, id);
}

// Only the source chosen is looked at. If it has nothing assigned, nothing runs, even when the
// other one is set.
void TrackSnapData::RunSnapCutscene(ActionListSource source) const {
    if (source == ActionListSource::AssetFile) {
        if (actionListAssetOnSnap) actionListAssetOnSnap->Interact();
    } else if (cutsceneOnSnap) {
        cutsceneOnSnap->Interact();
    }
}

engine::Vector3 TrackSnapData::GetWorldPosition(const DragTrack* track) const {
    return track->GetGizmoPosition(positionAlong);
}

void TrackSnapData::EvaluateConnectionPoints(DragTrack* track, Moveable_Drag* draggable,
                                             const engine::Vector3& dragForce) const {
    // The current track is scored first and each connection has to beat the best score so far. In
    // cursor mode the score is a screen distance and the lowest wins; in drag mode it is the force
    // along the track and the largest size wins. The draggable must be on a track when this is
    // called.
    if (connections.empty() || isDisabled) return;
    const DragMovementCalculation calculation = track->dragMovementCalculation;
    float a = 0.0f;
    if (calculation == DragMovementCalculation::CursorPosition) {
        const engine::Vector2 pointer = KickStarter::playerInput()
                                            ? KickStarter::playerInput()->mousePosition
                                            : engine::Vector2(0.0f);
        const engine::Camera* camera = KickStarter::CameraMain();
        if (camera) {
            const engine::Vector3 s =
                camera->WorldToScreenPoint(draggable->transform()->position());
            // The pointer is practically on the object, so it shows no direction in which to
            // leave.
            if (glm::length(engine::Vector2(s.x, s.y) - pointer) < 0.05f) return;
        }
        a = draggable->track->GetMinDistanceToScreenPoint(pointer, draggable);
    } else {
        a = draggable->track->GetForceDotProduct(dragForce, draggable);
    }
    float b = std::abs(a);
    const TrackSnapConnection* winner = nullptr;
    for (const TrackSnapConnection& connection : connections) {
        const float d = connection.EvaluateInputScore(calculation, draggable, dragForce);
        if (calculation == DragMovementCalculation::DragVector) {
            // Size decides whichever way the force points, and on equal size the higher signed
            // value wins. If the current track scores -0.8, a connection with 0.8 takes over while
            // one with 0.7 does not.
            if (std::abs(d) > b || (std::abs(d) == b && d > a)) {
                winner = &connection;
                a = d;
                b = std::abs(d);
            }
        } else if (d < a) {
            winner = &connection;
            a = d;
        }
    }
    // In drag mode b is 0 when no track feels the force, so an idle object stays put. The last
    // test makes sure the draggable still belongs to the track being evaluated.
    if (b > 0.0f && winner && draggable->track.get() == track) winner->MakeConnection(draggable);
}

// ---- Connections ----

bool TrackSnapConnection::IsValid() const {
    // A target without snap points is refused, since MakeConnection needs one to land on.
    const DragTrack* t = connectedTrack.get();
    return t && t->TypeSupportsSnapConnections() && !t->allTrackSnapData.empty();
}

float TrackSnapConnection::EvaluateInputScore(DragMovementCalculation calculation,
                                              Moveable_Drag* draggable,
                                              const engine::Vector3& dragForce) const {
    const bool cursor = calculation == DragMovementCalculation::CursorPosition;
    // The worst score for each mode, so a connection that is not valid cannot win: infinity is
    // never below a distance, and 0 never beats the current track's force.
    if (!IsValid()) return cursor ? std::numeric_limits<float>::infinity() : 0.0f;
    if (cursor) {
        const engine::Vector2 pointer = KickStarter::playerInput()
                                            ? KickStarter::playerInput()->mousePosition
                                            : engine::Vector2(0.0f);
        return connectedTrack->GetMinDistanceToScreenPoint(pointer, draggable);
    }
    return connectedTrack->GetForceDotProduct(dragForce, draggable);
}

void TrackSnapConnection::MakeConnection(Moveable_Drag* draggable) const {
    DragTrack* target = connectedTrack.get();
    if (!target) return;
    const engine::Vector3 position = draggable->transform()->position();
    // Lands on the enabled point nearest to the object in world space, whatever its proportion on
    // the target track. Squared distances give the same order without a square root. If every
    // point is disabled, the object stays on its present track.
    const TrackSnapData* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const TrackSnapData& point : target->allTrackSnapData) {
        if (!point.IsEnabled()) continue;
        const engine::Vector3 d = point.GetWorldPosition(target) - position;
        const float squared = glm::dot(d, d);
        if (squared < best) {
            best = squared;
            nearest = &point;
        }
    }
    if (nearest) draggable->SnapToTrack(target, nearest->ID());
}

}  // namespace QV
