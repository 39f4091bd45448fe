/*
 * Holds the settings of a track on which proportion 0 is the track's origin and 1 lies maxDistance
 * along it, and replaces the base track's operations to suit. Connecting an object only assigns
 * its colliders; the rotation is a function of the proportion, so it needs no state of its own
 * here.
 */
#pragma once
// A straight track: the object slides along the track's up axis up to maxDistance, and may
// roll about the track's forward axis or screw about its up axis as it goes.

#include "qv/sceneobjects/DragTrack.h"

namespace QV {

// With None the object's rotation is left untouched; the other two set it from the proportion. A
// new value needs an entry in the table below too.
enum class DragRotationType { None = 0, Roll = 1, Screw = 2 };
QV_ENUM_TABLE(DragRotationType, {DragRotationType::None, "None"}, {DragRotationType::Roll, "Roll"},
              {DragRotationType::Screw, "Screw"})

class DragTrack_Straight : public DragTrack {
public:
    DragRotationType rotationType = DragRotationType::None;
    // At 0 the proportion reads as 0 and nothing is divided by it.
    float maxDistance = 2.0f;
    // Has an effect only with Screw: drags are then measured against the drag vector instead of
    // the track's up.
    bool dragMustScrew = false;
    // Multiplies the angle that a roll over the same distance would have; at 0 a screw does not
    // turn, and with dragMustScrew a rigidbody gets no push.
    float screwThread = 1.0f;
    bool generateColliders = true;

    bool TypeSupportsSnapConnections() const override { return true; }
    float GetDecimalAlong(Moveable_Drag* draggable) override;
    void SetPositionAlong(float proportionAlong, Moveable_Drag* draggable) override;
    void Connect(Moveable_Drag* draggable) override { AssignColliders(draggable); }
    void ApplyDragForce(const engine::Vector3& force, Moveable_Drag* draggable) override;
    float GetScreenPointProportionAlong(const engine::Vector2& point,
                                        const engine::Vector3& grabRelativePosition,
                                        Moveable_Drag* draggable) override;
    void ApplyAutoForce(float position, float speed, Moveable_Drag* draggable,
                        bool ignoreMaxSpeed) override;
    void UpdateDraggable(Moveable_Drag* draggable) override;
    void SnapToTrack(Moveable_Drag* draggable, bool onStart) override;
    bool IconIsStationary() const override;
    engine::Vector3 GetGizmoPosition(float proportionAlong) const override;
    engine::Vector3 GetForceToPosition(Moveable_Drag* draggable,
                                       float targetProportionAlong) override;
    float GetMoveSoundIntensity(float deltaTrackPosition) const override;
    float GetForceDotProduct(const engine::Vector3& force, Moveable_Drag* draggable) override;
    void AssignColliders(Moveable_Drag* draggable) override;
    bool UsesEndColliders() const override { return generateColliders; }

    template <class V>
    void Reflect(V& v) {
        QV_BASE(DragTrack);
        QV_FIELD(rotationType);
        QV_FIELD(maxDistance);
        QV_FIELD(dragMustScrew);
        QV_FIELD(screwThread);
        QV_FIELD(generateColliders);
    }

private:
    void SetRotation(Moveable_Drag* draggable, float proportionAlong);
};

}  // namespace QV
