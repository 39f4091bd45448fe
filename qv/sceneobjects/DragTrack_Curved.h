#pragma once
// A curved track: the object runs on an arc about the track's position, in the plane normal to
// the track's forward axis, from the point radius along the track's right axis.

#include "qv/sceneobjects/DragTrack.h"

namespace QV {

class DragTrack_Curved : public DragTrack {
public:
    float maxAngle = 60.0f;
    float radius = 2.0f;
    bool doLoop = false;
    bool generateColliders = true;
    engine::Vector3 startPosition{0.0f};

    float MaxAngle() const { return Loops() ? 360.0f : maxAngle; }

    bool TypeSupportsSnapConnections() const override { return true; }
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
    float GetForceDotProduct(const engine::Vector3& force, Moveable_Drag* draggable) override;
    void AssignColliders(Moveable_Drag* draggable) override;
    bool Loops() const override { return doLoop || maxAngle == 360.0f; }
    bool UsesEndColliders() const override { return !Loops() && generateColliders; }

    template <class V>
    void Reflect(V& v) {
        QV_BASE(DragTrack);
        QV_FIELD(maxAngle);
        QV_FIELD(radius);
        QV_FIELD(doLoop);
        QV_FIELD(generateColliders);
    }

private:
    // Only the end nearer the object collides while a body drags it.
    void UpdateColliders(Moveable_Drag* draggable) const;
};

}  // namespace QV
