#pragma once
// A track that keeps a draggable to one degree of freedom and measures where it is as a
// proportion from 0 to 1. The kinds (straight, curved, hinge) say how; the base keeps the
// snap points, their regions and connections, and the checks that every kind shares. A track
// holds no state per draggable: the draggable carries its own value, region and colliders.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/physics3d/PhysicMaterial.h"
#include "qv/actionlists/ActionListType.h"
#include "qv/sceneobjects/TrackSnapData.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace QV {

class Moveable_Drag;

enum class DragMovementCalculation { DragVector = 0, CursorPosition = 1 };
QV_ENUM_TABLE(DragMovementCalculation, {DragMovementCalculation::DragVector, "DragVector"},
              {DragMovementCalculation::CursorPosition, "CursorPosition"})

class DragTrack : public engine::Behaviour {
public:
    // Given to the end colliders the track makes; none keeps their own surface.
    engine::Ref<engine::PhysicMaterial> colliderMaterial;
    float discSize = 0.2f;
    engine::Color handleColour{1.0f, 1.0f, 1.0f, 1.0f};
    DragMovementCalculation dragMovementCalculation = DragMovementCalculation::DragVector;
    bool doSnapping = false;
    float snapSpeed = 100.0f;
    bool onlySnapOnPlayerRelease = false;
    bool preventEndToEndJumping = false;
    std::vector<TrackSnapData> allTrackSnapData;
    ActionListSource actionListSource = ActionListSource::InScene;

    engine::Transform* Transform() const { return transform(); }

    virtual bool TypeSupportsSnapConnections() const { return false; }
    virtual float GetDecimalAlong(Moveable_Drag* /*draggable*/) { return 0.0f; }
    virtual void SetPositionAlong(float proportionAlong, Moveable_Drag* draggable);
    virtual void Connect(Moveable_Drag* /*draggable*/) {}
    virtual void ApplyDragForce(const engine::Vector3& /*force*/, Moveable_Drag* /*draggable*/) {}
    virtual float GetScreenPointProportionAlong(const engine::Vector2& /*point*/,
                                                const engine::Vector3& /*grabRelativePosition*/,
                                                Moveable_Drag* /*draggable*/) {
        return 0.0f;
    }
    virtual void ApplyAutoForce(float /*position*/, float /*speed*/, Moveable_Drag* /*draggable*/,
                                bool /*ignoreMaxSpeed*/) {}
    // Every frame, from the draggable: its value, then the region, snap and connection checks.
    virtual void UpdateDraggable(Moveable_Drag* draggable);
    virtual void SnapToTrack(Moveable_Drag* /*draggable*/, bool /*onStart*/) {}
    virtual bool IconIsStationary() const { return false; }
    virtual engine::Vector3 GetGizmoPosition(float proportionAlong) const;
    virtual engine::Vector3 GetForceToPosition(Moveable_Drag* /*draggable*/,
                                               float /*targetProportionAlong*/) {
        return engine::Vector3(0.0f);
    }
    virtual float GetMoveSoundIntensity(float /*deltaTrackPosition*/) const { return 0.0f; }
    virtual float GetForceDotProduct(const engine::Vector3& /*force*/,
                                     Moveable_Drag* /*draggable*/) {
        return 0.0f;
    }
    virtual void AssignColliders(Moveable_Drag* draggable);
    virtual bool Loops() const { return false; }
    virtual bool UsesEndColliders() const { return false; }

    // Destroys the draggable's end colliders and forgets them.
    void OnDisconnect(Moveable_Drag* draggable);
    void OnLetGo(Moveable_Drag* draggable) { DoSnapCheck(draggable); }
    TrackSnapData* GetSnapData(int regionID);
    float GetRegionPositionAlong(int regionID);
    bool IsWithinTrackRegion(float trackValue, int regionID);
    float GetMinDistanceToScreenPoint(const engine::Vector2& point, Moveable_Drag* draggable);
    static engine::Vector3 RotatePointAroundPivot(const engine::Vector3& point,
                                                  const engine::Vector3& pivot,
                                                  const engine::Quaternion& rotation);
    void DoSnapCheck(Moveable_Drag* draggable);
    void SnapToNearest(Moveable_Drag* draggable);
    void DoRegionAudioCheck(Moveable_Drag* draggable);
    void DoConnectionCheck(Moveable_Drag* draggable);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(colliderMaterial);
        QV_FIELD(discSize);
        QV_FIELD(handleColour);
        QV_FIELD(dragMovementCalculation);
        QV_FIELD(doSnapping);
        QV_FIELD(snapSpeed);
        QV_FIELD(onlySnapOnPlayerRelease);
        QV_FIELD(preventEndToEndJumping);
        QV_FIELD(allTrackSnapData);
        QV_FIELD(actionListSource);
    }

protected:
    // The track's own collision rules for a draggable: end colliders meet only it, and its
    // colliders ignore what its settings say.
    void LimitCollisions(Moveable_Drag* draggable);
    // The screen point of a world point through the main camera.
    static engine::Vector2 ScreenOf(const engine::Vector3& world);
    // The shared forms of the kinds' force schemes along an axis.
    bool DirectionAllows(const Moveable_Drag* draggable, float dot) const;
    void ApplyRigidbodyAutoForce(const engine::Vector3& force, float speed,
                                 Moveable_Drag* draggable, bool ignoreMaxSpeed, bool angular);
    void ApplyTransformAutoForce(float position, float speed, Moveable_Drag* draggable, bool clamp);
    // The arc kinds (curved, hinge) share these: the point at p·maxAngle about the forward
    // axis on a circle of the radius, the rotation there, and the pointer's angle along the arc
    // as seen on screen (offset moves the arc along the axis; flip turns it half round).
    engine::Vector3 ArcPoint(float p, float maxAngle, float radius) const;
    engine::Quaternion ArcRotation(float p, float maxAngle) const;
    float ArcScreenProportion(const engine::Vector2& point, const engine::Vector3& offset,
                              bool flip, bool loops, Moveable_Drag* draggable) const;
    // The arc kinds' difference to a target along the track, wrapped on a looping track.
    float ArcDifference(float target, const Moveable_Drag* draggable) const;
    // Creates the draggable's missing end colliders from the "DragCollider" template.
    static bool MakeEndColliders(Moveable_Drag* draggable);
};

}  // namespace QV
