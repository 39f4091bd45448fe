/*
 * Declares a draggable whose data falls in two groups: the settings, which Reflect hands to a
 * visitor, and the run-time state after them, which it does not. The public overrides take the
 * calls of a hold (grab, per-frame and physics-step work, drag force, release), while the private
 * methods split the force handling by plane, rotation and track. Movement without the player is
 * described by an AutoMoveTrackData held in activeAutoMove. Position along the track is shared by
 * these paths through _trackValue.
 */
#pragma once
// The draggable object. LockToTrack keeps it on a drag track, which turns the drag into a
// position along the track; RotateOnly turns it about its centre; MoveAlongPlane pushes its
// rigid body in a plane. It runs lists when moved and dropped, and can be moved along its
// track by itself (auto-move), firing the snap events once on arrival.

#include <optional>
#include <vector>

#include "engine/core/EventConnection.h"
#include "engine/core/Ref.h"
#include "engine/physics3d/Collider.h"
#include "qv/actionlists/ActionListType.h"
#include "qv/core/Vector3Lerp.h"
#include "qv/sceneobjects/DragBase.h"

namespace engine {
// Naming the type is enough to declare InitToTrack's return value; code that defines or calls that
// method needs the full definition.
class Routine;
}  // namespace engine

namespace QV {

class ActionListAsset;
class DragTrack;
class Interaction;
class Player;

enum class DragMode { LockToTrack = 0, RotateOnly = 1, MoveAlongPlane = 2 };
// Each enumerator is paired with its own name here, so a new mode has to be added to the table as
// well as to the enum.
QV_ENUM_TABLE(DragMode, {DragMode::LockToTrack, "LockToTrack"},
              {DragMode::RotateOnly, "RotateOnly"}, {DragMode::MoveAlongPlane, "MoveAlongPlane"})

enum class DragTrackDirection { NoRestriction = 0, ForwardOnly = 1, BackwardOnly = 2 };
QV_ENUM_TABLE(DragTrackDirection, {DragTrackDirection::NoRestriction, "NoRestriction"},
              {DragTrackDirection::ForwardOnly, "ForwardOnly"},
              {DragTrackDirection::BackwardOnly, "BackwardOnly"})

enum class AlignDragMovement { AlignToCamera = 0, AlignToPlane = 1 };
QV_ENUM_TABLE(AlignDragMovement, {AlignDragMovement::AlignToCamera, "AlignToCamera"},
              {AlignDragMovement::AlignToPlane, "AlignToPlane"})

class Moveable_Drag : public DragBase {
public:
    // A move along the track by itself, toward a target at a speed per physics step.
    struct AutoMoveTrackData {
        float targetValue = 0.0f;
        float speed = 0.0f;
        // A bit mask of layers: 1 sets only bit 0, which is layer 0, while layers 0 and 2 together
        // would be 1 + 4 = 5.
        int blockLayerMask = 1;
        // The same -1 is the default argument of the longer AutoMoveAlongTrack, so it stands for a
        // move made without a snap point.
        int snapID = -1;
        // True on arrival (with beAccurate, only once very close); fires the snap events of
        // its snap point once.
        bool CheckForEnd(Moveable_Drag* draggable, bool beAccurate) const;
    };

    struct ChildTransformData {
        engine::Vector3 originalPosition{0.0f};
        // The w component comes first, so this default is the identity rotation.
        engine::Quaternion originalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    DragMode dragMode = DragMode::LockToTrack;
    engine::Ref<DragTrack> track;
    DragTrackDirection dragTrackDirection = DragTrackDirection::NoRestriction;
    bool retainOriginalTransform = false;
    bool setOnStart = true;
    float trackValueOnStart = 0.0f;
    bool applyGravity = false;
    bool noGravityWhenHeld = true;
    bool moveWithRigidbody = true;
    ActionListSource actionListSource = ActionListSource::InScene;
    engine::Ref<Interaction> interactionOnMove;
    engine::Ref<Interaction> interactionOnDrop;
    engine::Ref<ActionListAsset> actionListAssetOnMove;
    engine::Ref<ActionListAsset> actionListAssetOnDrop;
    int moveParameterID = -1;
    int dropParameterID = -1;
    AlignDragMovement alignMovement = AlignDragMovement::AlignToCamera;
    engine::Ref<engine::Transform> plane;
    float simulatedMass = 0.2f;
    float colliderRadius = 0.5f;

    engine::Vector3 grabPositionRelative{0.0f};
    float grabDistance = 0.5f;
    float _trackValue = 0.0f;
    engine::Vector3 _dragVector{0.0f};
    // The accessors below hand out the raw pointer from this reference, so callers must expect
    // null while no collider is assigned.
    engine::Ref<engine::Collider> _maxCollider;
    engine::Ref<engine::Collider> _minCollider;
    int _revolutions = 0;
    bool canPlayCollideSound = false;
    float screenToWorldOffset = 0.0f;
    float lastFrameTotalCursorPositionAlong = 0.0f;
    bool endLocked = false;
    // Empty from the start: the absence of a value tells that there is no auto-move, so the zero
    // target and speed of a fresh struct need no special meaning.
    std::optional<AutoMoveTrackData> activeAutoMove;
    bool canCallSnapEvents = true;
    int regionID = -1;
    engine::Vector3 thisFrameTorque{0.0f};
    float toruqeDamping = 10.0f;
    Vector3Lerp torqueDampingLerp;
    engine::Vector3 lastFrameForce{0.0f};
    float lastFrameTrackValue = 0.0f;
    float lastFrameTotalPositionAlong = 0.0f;
    float heldIntensity = 0.0f;

    // Getter and setter share a name and differ by argument. The setter stores the value as given,
    // without clamping it or moving the object, so the caller is responsible for both.
    float trackValue() const { return _trackValue; }
    void trackValue(float value) { _trackValue = value; }
    engine::Vector3 dragVector() const { return _dragVector; }
    void dragVector(const engine::Vector3& value) { _dragVector = value; }
    engine::Collider* maxCollider() const { return _maxCollider.get(); }
    void maxCollider(engine::Collider* value) { _maxCollider = value; }
    engine::Collider* minCollider() const { return _minCollider.get(); }
    void minCollider(engine::Collider* value) { _minCollider = value; }
    int revolutions() const { return _revolutions; }
    void revolutions(int value) { _revolutions = value; }
    // Gives the radius as it stands, 0.5 by default and not a doubled 1.0, so callers must measure
    // from the centre.
    float ColliderWidth() const { return colliderRadius; }
    bool UsesRigidbody() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnCollisionEnter(engine::Collision* collision) override;

    void UpdateMovement() override;
    void _FixedUpdate() override;
    void DrawGrabIcon() override;
    void Grab(const engine::Vector3& grabPosition) override;
    void LetGo(bool ignoreInteractions = false) override;
    void ApplyDragForce(const engine::Vector3& force, const engine::Vector3& screenPosition,
                        float distanceToCamera) override;

    // The type of the second argument picks the overload: 0.0f means a position along the track,
    // while a plain 0 selects the region version below.
    void SnapToTrack(DragTrack* newTrack, float positionAlong);
    void SnapToTrack(DragTrack* newTrack, int regionID);
    void AutoMoveAlongTrack(float targetTrackValue, float targetTrackSpeed,
                            bool removePlayerControl);
    // A call with three arguments goes to the overload above; giving a layer mask selects this
    // one, even when snapID is left out.
    void AutoMoveAlongTrack(float targetTrackValue, float targetTrackSpeed,
                            bool removePlayerControl, int layerMask, int snapID = -1);
    void StopAutoMove(bool snapToTarget = true);
    bool IsAutoMoving(bool beAccurate = true);
    float GetPositionAlong() const;
    // An entry holds no reference to its child, so its place in the list is the only link. The
    // children must have the same order when the list goes back through SetChildTransforms.
    std::vector<ChildTransformData> GetChildTransforms() const;
    void SetChildTransforms(const std::vector<ChildTransformData>& data);
    void RunInteraction(bool onMove);
    void UpdateScrewVector();

    // A setting added to the class needs a line here to reach the visitor. The base class goes
    // first, then the fields in the order of their declaration.
    template <class V>
    void Reflect(V& v) {
        QV_BASE(DragBase);
        QV_FIELD(dragMode);
        QV_FIELD(track);
        QV_FIELD(dragTrackDirection);
        QV_FIELD(retainOriginalTransform);
        QV_FIELD(setOnStart);
        QV_FIELD(trackValueOnStart);
        QV_FIELD(applyGravity);
        QV_FIELD(noGravityWhenHeld);
        QV_FIELD(moveWithRigidbody);
        QV_FIELD(actionListSource);
        QV_FIELD(interactionOnMove);
        QV_FIELD(interactionOnDrop);
        QV_FIELD(actionListAssetOnMove);
        QV_FIELD(actionListAssetOnDrop);
        QV_FIELD(moveParameterID);
        QV_FIELD(dropParameterID);
        QV_FIELD(alignMovement);
        QV_FIELD(plane);
        QV_FIELD(simulatedMass);
        QV_FIELD(colliderRadius);
    }

private:
    void SetGravity(bool value);
    void OnSetPlayer(Player* player);
    engine::Routine InitToTrack();
    void CheckGameplayBlockers() const;
    void ApplyPlaneForce(const engine::Vector3& force);
    void ApplyRotateForce(const engine::Vector3& force);
    void ApplyTrackForce(engine::Vector3 force, const engine::Vector3& screenPosition);
    void GlideOn();
    void PlayEndSounds();
    // Held by value, so it is destroyed together with this object.
    engine::ScopedConnection setPlayerConnection_;
};

}  // namespace QV
