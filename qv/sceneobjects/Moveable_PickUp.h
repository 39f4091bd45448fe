#pragma once
// The pick-up: a rigid body that the player lifts in front of the camera and carries under the
// pointer at a bounded speed, without gravity. It can be zoomed nearer or farther, turned in
// a rotation mode, and charged and thrown; let go, it drops with a share of its carry motion.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics3d/RaycastHit.h"
#include "qv/actionlists/ActionListType.h"
#include "qv/sceneobjects/DragBase.h"

namespace QV {

class ActionListAsset;
class Interaction;

class Moveable_PickUp : public DragBase {
public:
    bool allowRotation = false;
    bool allowThrow = false;
    float chargeTime = 0.5f;
    float pullbackDistance = 0.6f;
    float throwForce = 400.0f;
    bool autoSetConstraints = true;
    float maxAngularVelocity = 7.0f;
    float minDistance = 0.2f;
    float maxDistance = 1.0f;
    float initialLift = 0.05f;
    ActionListSource actionListSource = ActionListSource::InScene;
    engine::Ref<Interaction> interactionOnGrab;
    engine::Ref<Interaction> interactionOnDrop;
    engine::Ref<ActionListAsset> actionListAssetOnGrab;
    engine::Ref<ActionListAsset> actionListAssetOnDrop;
    int moveParameterID = -1;
    int dropParameterID = -1;

    bool isChargingThrow = false;
    float throwCharge = 0.0f;
    float chargeStartTime = 0.0f;
    bool inRotationMode = false;
    engine::Vector2 startRotationMousePosition{0.0f};
    bool cursorUnlockedWhenRotate = false;
    engine::Vector2 lockedScreenOffset{0.0f};
    float originalDistanceToCamera = 0.0f;
    engine::Vector3 currentTorque{0.0f};
    engine::Vector3 screenMousePosition{0.0f};
    engine::Vector3 worldMousePosition{0.0f};
    engine::Vector3 deltaMovement{0.0f};
    bool overrideMoveToPosition = false;
    engine::Vector3 moveToPositionOverride{0.0f};

    engine::Vector3 MoveToPosition() const {
        return overrideMoveToPosition ? moveToPositionOverride : worldMousePosition;
    }
    engine::Vector3 FixedJointPosition() const;
    // Moves the body toward the value, stopping at the first collider in the way.
    void FixedJointPosition(engine::Vector3 value);

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnCollisionEnter(engine::Collision* collision) override;

    void UpdateMovement() override;
    bool CanToggleCursor() const override { return !isChargingThrow && !inRotationMode; }
    void Grab(const engine::Vector3& grabPosition) override;
    void LetGo(bool ignoreInteractions = false) override;
    void ApplyDragForce(const engine::Vector3& force, const engine::Vector3& screenPosition,
                        float distanceToCamera) override;

    void OverrideMoveToPosition(const engine::Vector3& position);
    void ClearMoveOverride() { overrideMoveToPosition = false; }
    // Ends the hold without a drop event or list (the joint that held it broke).
    void UnsetFixedJoint() { isHeld = false; }

    void ChargeThrow();
    void ReleaseThrow();
    void SetRotationMode(bool on);
    void UpdateZoom();
    engine::Vector3 GetWorldMousePosition();
    float GetAlignedDistance(const engine::Vector2& screenPosition) const;
    void UpdateFixedJoint();
    void RunInteraction(bool onGrab);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(DragBase);
        QV_FIELD(allowRotation);
        QV_FIELD(allowThrow);
        QV_FIELD(chargeTime);
        QV_FIELD(pullbackDistance);
        QV_FIELD(throwForce);
        QV_FIELD(autoSetConstraints);
        QV_FIELD(maxAngularVelocity);
        QV_FIELD(minDistance);
        QV_FIELD(maxDistance);
        QV_FIELD(initialLift);
        QV_FIELD(actionListSource);
        QV_FIELD(interactionOnGrab);
        QV_FIELD(interactionOnDrop);
        QV_FIELD(actionListAssetOnGrab);
        QV_FIELD(actionListAssetOnDrop);
        QV_FIELD(moveParameterID);
        QV_FIELD(dropParameterID);
    }

private:
    void UpdateHeld();
    // The camera's near clip: a carry target nearer than it would lie behind the camera.
    static float NearClip();
    std::vector<engine::RaycastHit> hits_;
};

}  // namespace QV
