#pragma once
// An agent that walks its object over the navigation mesh: it keeps a route to its
// destination, speeds up, brakes and turns as it goes, and can be pushed along the surface or
// put elsewhere on it. Agents do not steer round one another; the avoidance priority is kept
// for those who read it.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/navigation/NavMeshPath.h"

namespace engine {

class NavMeshData;
class NavMeshSurface;

class NavMeshAgent : public Behaviour {
public:
    float speed = 3.5f;
    // Degrees a second.
    float angularSpeed = 120.0f;
    float acceleration = 8.0f;
    float stoppingDistance = 0.0f;
    bool autoBraking = true;
    float radius = 0.5f;
    float height = 2.0f;
    bool updatePosition = true;
    bool updateRotation = true;

    // 0 (most important) to 99.
    int avoidancePriority() const { return avoidancePriority_; }
    void avoidancePriority(int value);
    Vector3 velocity() const { return velocity_; }
    void velocity(const Vector3& value) { velocity_ = value; }
    // Enabled and standing on a navigation mesh.
    bool isOnNavMesh() const;
    bool hasPath() const { return hasPath_; }
    Vector3 destination() const { return destination_; }
    float remainingDistance() const;
    const NavMeshPath& path() const { return path_; }

    // False when no route leads there (the agent then stands).
    bool SetDestination(const Vector3& target);
    void ResetPath();
    // Pushes the agent by the offset, sliding along the mesh's edges.
    void Move(const Vector3& offset);
    // Puts the agent at the nearest mesh point; false when none is near.
    bool Warp(const Vector3& newPosition);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Behaviour);
        QV_FIELD(speed);
        QV_FIELD(angularSpeed);
        QV_FIELD(acceleration);
        QV_FIELD(stoppingDistance);
        QV_FIELD(autoBraking);
        QV_FIELD(radius);
        QV_FIELD(height);
        QV_FIELD(updatePosition);
        QV_FIELD(updateRotation);
        v("avoidancePriority", avoidancePriority_);
    }

private:
    // Finds the mesh under the agent and stands it there.
    bool Bind(const Vector3& at);
    void Steer(float deltaTime);
    void Turn(float deltaTime);

    NavMeshData* Mesh() const;

    Ref<NavMeshSurface> surface_;
    NavMeshPath path_;
    int corner_ = 0;
    bool hasPath_ = false;
    bool warned_ = false;
    Vector3 destination_{0.0f};
    Vector3 velocity_{0.0f};
    int avoidancePriority_ = 50;
};

}  // namespace engine
