/*
 * Walks an object along a route of corner points, one frame at a time. Update binds the agent to a
 * nearby surface if it has none, then Steer moves it along the route and sets velocity_, which
 * Turn reads to face the way of travel, so the two must run in that order. SetDestination fills
 * path_, and corner_ marks the next corner to reach; remainingDistance and Steer both count from
 * it. ResetPath clears the route state together.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/QuaternionMath.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

constexpr float kArrived = 1e-4f;

float Flat(const Vector3& v) {
    return std::sqrt(v.x * v.x + v.z * v.z);
}

}  // namespace

void NavMeshAgent::avoidancePriority(int value) {
    avoidancePriority_ = std::clamp(value, 0, 99);
}

NavMeshData* NavMeshAgent::Mesh() const {
    NavMeshSurface* surface = surface_.get();
    return surface && surface->isActiveAndEnabled() ? surface->Data() : nullptr;
}

bool NavMeshAgent::isOnNavMesh() const {
    return isActiveAndEnabled() && Mesh() != nullptr;
}

// Takes the first surface in the list with a mesh point inside the radius, height, radius box
// around the given place, even if a later one is nearer. On failure the agent is left unbound, and
// Update tries again each frame.
bool NavMeshAgent::Bind(const Vector3& at) {
    surface_ = nullptr;
    for (const auto& surface : NavMeshSurface::All()) {
        NavMeshData* data = surface ? surface->Data() : nullptr;
        Vector3 nearest(0.0f);
        if (!data || !data->FindNearest(at, Vector3(radius, height, radius), nearest)) continue;
        surface_ = surface.get();
        if (updatePosition) transform()->position(nearest);
        warned_ = false;
        return true;
    }
    return false;
}

void NavMeshAgent::OnEnable() {
    velocity_ = Vector3(0.0f);
    // Room for any route the searches return, so that steering never allocates.
    path_.corners.reserve(NavMeshData::kMaxCorners);
    if (!Bind(transform()->position()) && !NavMeshSurface::All().empty() && !warned_) {
        warned_ = true;
        Log::Warning("Failed to create agent because it is not close enough to the NavMesh", this);
    }
}

void NavMeshAgent::OnDisable() {
    surface_ = nullptr;
    ResetPath();
    velocity_ = Vector3(0.0f);
}

// Adds the leg to the next corner and the legs after it: from (0,0,0) with (3,0,0) and (3,0,4)
// left, 3 + 4 = 7.
float NavMeshAgent::remainingDistance() const {
    if (!hasPath_) return 0.0f;
    Vector3 from = transform()->position();
    float total = 0.0f;
    for (size_t i = static_cast<size_t>(corner_); i < path_.corners.size(); ++i) {
        total += glm::length(path_.corners[i] - from);
        from = path_.corners[i];
    }
    return total;
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    if (!isOnNavMesh()) return false;
    // The same destination keeps the route it has (agents are told every frame).
    const Vector3 d = target - destination_;
    // The limit is on the squared distance: 1e-8 means closer than 0.0001 units.
    if (hasPath_ && glm::dot(d, d) < 1e-8f) return true;
    if (!NavMesh::CalculatePath(transform()->position(), target, NavMesh::AllAreas, path_)) {
        ResetPath();
        return false;
    }
    // Holds the target asked for, even when a partial route ends short of it.
    destination_ = target;
    // The first corner is where the agent stands.
    corner_ = path_.corners.size() > 1 ? 1 : 0;
    hasPath_ = !path_.corners.empty();
    return hasPath_;
}

void NavMeshAgent::ResetPath() {
    path_.ClearCorners();
    corner_ = 0;
    hasPath_ = false;
}

void NavMeshAgent::Move(const Vector3& offset) {
    NavMeshData* data = Mesh();
    if (!data || !isActiveAndEnabled()) return;
    const Vector3 from = transform()->position();
    Vector3 to(0.0f);
    if (data->MoveAlongSurface(from, from + offset, Vector3(radius, height, radius), to)) {
        transform()->position(to);
    }
}

bool NavMeshAgent::Warp(const Vector3& newPosition) {
    ResetPath();
    velocity_ = Vector3(0.0f);
    const bool placed = Bind(newPosition);
    // With no mesh near, the object still moves there, unbound.
    if (!placed && updatePosition) transform()->position(newPosition);
    return placed;
}

void NavMeshAgent::Update() {
    if (!surface_ && !NavMeshSurface::All().empty()) Bind(transform()->position());
    const float dt = Time::deltaTime();
    if (dt <= 0.0f || !isOnNavMesh()) return;
    Steer(dt);
    Turn(dt);
}

void NavMeshAgent::Steer(float dt) {
    if (!hasPath_) {
        velocity_ = Vector3(0.0f);
        return;
    }
    const Vector3 position = transform()->position();
    const float remaining = remainingDistance();
    if (remaining <= std::max(stoppingDistance, kArrived)) {
        velocity_ = Vector3(0.0f);
        // Short of the last corner the route is kept and the agent just stands.
        if (corner_ + 1 >= static_cast<int>(path_.corners.size())) ResetPath();
        return;
    }
    // Brake so as to stop where the route (less the stopping distance) ends.
    float wanted = speed;
    const float current = glm::length(velocity_);
    if (autoBraking && acceleration > 0.0f) {
        // From v * v = 2 * a * distance: at acceleration 8, 0.25 units left allow sqrt(2 * 8 *
        // 0.25) = 2 units a second.
        wanted = std::min(
            wanted, std::sqrt(2.0f * acceleration * std::max(remaining - stoppingDistance, 0.0f)));
    }
    // At acceleration 8 and a 0.02 second frame the speed changes by at most 0.16.
    const float step = acceleration > 0.0f ? acceleration * dt : wanted;
    const float newSpeed = std::clamp(wanted, current - step, current + step);
    float travel = std::max(newSpeed, 0.0f) * dt;
    travel = std::min(
        travel, remaining - stoppingDistance > 0.0f ? remaining - stoppingDistance : remaining);
    Vector3 at = position;
    Vector3 heading(0.0f);
    // Distance left over at a corner goes into the next leg: with 0.07 to travel and a corner 0.05
    // away, 0.02 is walked beyond it. A leg of no length keeps the last heading, which avoids
    // dividing by zero.
    while (travel > 0.0f && corner_ < static_cast<int>(path_.corners.size())) {
        const Vector3 target = path_.corners[static_cast<size_t>(corner_)];
        const Vector3 d = target - at;
        const float length = glm::length(d);
        if (length > 0.0f) heading = d / length;
        if (length > travel) {
            at += d * (travel / length);
            travel = 0.0f;
        } else {
            at = target;
            travel -= length;
            ++corner_;
        }
    }
    velocity_ = heading * std::max(newSpeed, 0.0f);
    if (updatePosition) transform()->position(at);
}

void NavMeshAgent::Turn(float dt) {
    // Without sideways motion there is no direction to face.
    if (!updateRotation || Flat(velocity_) < 1e-4f) return;
    const Vector3 facing(velocity_.x, 0.0f, velocity_.z);
    const Quaternion target = QuaternionMath::LookRotation(facing, Vector3(0.0f, 1.0f, 0.0f));
    transform()->rotation(
        QuaternionMath::RotateTowards(transform()->rotation(), target, angularSpeed * dt));
}

}  // namespace engine
