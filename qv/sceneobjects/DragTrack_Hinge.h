#pragma once
// A hinge: the object stays at the track's position and turns about the track's forward
// axis; on a looping hinge whole revolutions are counted and may be limited.

#include "qv/sceneobjects/DragTrack.h"

namespace QV {

class DragTrack_Hinge : public DragTrack {
public:
    float maxAngle = 60.0f;
    float radius = 2.0f;
    bool doLoop = false;
    bool limitRevolutions = false;
    int maxRevolutions = 0;
    bool alignDragToFront = false;

    float MaxAngle() const { return Loops() ? 360.0f : maxAngle; }

    float GetDecimalAlong(Moveable_Drag* draggable) override;
    void SetPositionAlong(float proportionAlong, Moveable_Drag* draggable) override;
    void Connect(Moveable_Drag* draggable) override;
    void ApplyDragForce(const engine::Vector3& force, Moveable_Drag* draggable) override;
    float GetScreenPointProportionAlong(const engine::Vector2& point,
                                        const engine::Vector3& grabRelativePosition,
                                        Moveable_Drag* draggable) override;
    void ApplyAutoForce(float position, float speed, Moveable_Drag* draggable,
                        bool ignoreMaxSpeed) override;
    void UpdateDraggable(Moveable_Drag* draggable) override;
    void SnapToTrack(Moveable_Drag* draggable, bool onStart) override;
    engine::Vector3 GetGizmoPosition(float proportionAlong) const override;
    engine::Vector3 GetForceToPosition(Moveable_Drag* draggable,
                                       float targetProportionAlong) override;
    float GetMoveSoundIntensity(float deltaTrackPosition) const override;
    bool Loops() const override { return doLoop || maxAngle >= 360.0f; }

    template <class V>
    void Reflect(V& v) {
        QV_BASE(DragTrack);
        QV_FIELD(maxAngle);
        QV_FIELD(radius);
        QV_FIELD(doLoop);
        QV_FIELD(limitRevolutions);
        QV_FIELD(maxRevolutions);
        QV_FIELD(alignDragToFront);
    }

private:
    // Puts the object at a value and stops its spin.
    void HoldAt(Moveable_Drag* draggable, float value);
};

}  // namespace QV
