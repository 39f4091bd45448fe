#pragma once
// The base of every object the player can grab and move with the pointer or a finger: the
// draggable and the pick-up. It keeps what they share: whether the object is on, the camera
// and the boundary it is limited to, the grab point, speed, zoom and collision settings, the
// grab icon, and the sliding and colliding sounds. It is a Moveable, so actions can move it.

#include <string>
#include <vector>

#include "engine/core/EventConnection.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "qv/actionlists/ActionListType.h"
#include "qv/moveables/Moveable.h"

namespace engine {
class AudioClip;
class Collider;
class GameObject;
class Collision;
class Transform;
}  // namespace engine

namespace QV {

class _Camera;
class ActionListAsset;
class Interaction;
struct CursorIconBase;
class InteractiveBoundary;
class Sound;

enum class OffScreenRelease { GrabPoint = 0, TransformCentre = 1, DoNotRelease = 2 };
QV_ENUM_TABLE(OffScreenRelease, {OffScreenRelease::GrabPoint, "GrabPoint"},
              {OffScreenRelease::TransformCentre, "TransformCentre"},
              {OffScreenRelease::DoNotRelease, "DoNotRelease"})

class DragBase : public Moveable {
public:
    engine::Ref<InteractiveBoundary> interactiveBoundary;
    engine::Ref<_Camera> limitToCamera;
    // Mouse drags are inverted (touches are not).
    bool invertInput = false;
    float maxSpeed = 200.0f;
    float playerMovementReductionFactor = 0.0f;
    float playerMovementInfluence = 1.0f;
    float rotationFactor = 1.0f;
    bool allowZooming = false;
    float zoomSpeed = 60.0f;
    float minZoom = 1.0f;
    float maxZoom = 3.0f;
    bool showIcon = false;
    int iconID = -1;
    engine::Ref<engine::AudioClip> moveSoundClip;
    engine::Ref<engine::AudioClip> collideSoundClip;
    float slideSoundThreshold = 0.03f;
    float slidePitchFactor = 1.0f;
    bool onlyPlayLowerCollisionSound = false;
    bool ignoreMoveableRigidbodies = false;
    bool ignorePlayerCollider = false;
    bool childrenShareLayer = false;
    OffScreenRelease offScreenRelease = OffScreenRelease::GrabPoint;

    bool isHeld = false;
    bool isOn = true;
    engine::Ref<engine::Transform> grabPoint;
    float distanceToCamera = 0.0f;
    float speedFactor = 0.16f;
    float originalDrag = 0.0f;
    float originalAngularDrag = 0.0f;
    int numCollisions = 0;
    CursorIconBase* icon = nullptr;
    engine::Ref<Sound> collideSound;
    engine::Ref<Sound> moveSound;

    bool IsHeld() const { return isHeld; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnCollisionExit(engine::Collision* collision) override;

    virtual void UpdateMovement() {}
    virtual void _FixedUpdate() {}
    virtual bool CanToggleCursor() const { return false; }
    virtual void DrawGrabIcon();
    virtual void Grab(const engine::Vector3& grabPosition);
    virtual void LetGo(bool ignoreInteractions = false);
    virtual void ApplyDragForce(const engine::Vector3& /*force*/,
                                const engine::Vector3& /*screenPosition*/,
                                float /*distanceToCamera*/) {}

    // With checkCamera, also off while another camera than the one it is limited to is active.
    bool IsOn(bool accountForCamera = false) const;
    void TurnOn() { TurnOn(true); }
    void TurnOn(bool manualSet);
    void TurnOff() { TurnOff(true); }
    void TurnOff(bool manualSet);
    bool CanGrab() const;
    // The factor on a zoom step at this distance from the camera, within the zoom limits.
    static float ZoomScale(float zoom, float distance, float nearLimit, float farLimit);
    bool PlayerIsWithinBoundary() const;
    bool IsOnScreen() const;
    bool IsCloseToCamera(float maxDistance) const;
    engine::Vector3 GetGrabPosition() const;
    void PlaceOnLayer(int layer);
    // The colliders of an object and its children.
    static std::vector<engine::Collider*> CollidersOf(const engine::GameObject* object);

    // The built-in messages that actions and designers' events reach it by.
    engine::MessageTable GetMessageTable() const override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Moveable);
        QV_FIELD(interactiveBoundary);
        QV_FIELD(limitToCamera);
        QV_FIELD(invertInput);
        QV_FIELD(maxSpeed);
        QV_FIELD(playerMovementReductionFactor);
        QV_FIELD(playerMovementInfluence);
        QV_FIELD(rotationFactor);
        QV_FIELD(allowZooming);
        QV_FIELD(zoomSpeed);
        QV_FIELD(minZoom);
        QV_FIELD(maxZoom);
        QV_FIELD(showIcon);
        QV_FIELD(iconID);
        QV_FIELD(moveSoundClip);
        QV_FIELD(collideSoundClip);
        QV_FIELD(slideSoundThreshold);
        QV_FIELD(slidePitchFactor);
        QV_FIELD(onlyPlayLowerCollisionSound);
        QV_FIELD(ignoreMoveableRigidbodies);
        QV_FIELD(ignorePlayerCollider);
        QV_FIELD(childrenShareLayer);
        QV_FIELD(offScreenRelease);
        QV_FIELD(isOn);
    }

protected:
    // The base part of a grab: held, grab point placed, drag stored and raised, event.
    void BaseGrab(const engine::Vector3& grabPosition);
    void BaseLetGo();
    void PlayMoveSound(float speed);
    void UpdateZoom();
    void LimitZoom();
    void LimitCollisions();
    void BaseOnCollisionEnter(engine::Collision* collision);
    // Draws the icon at a world point when held, shown and in front of the camera.
    void DrawIconAt(const engine::Vector3& worldPosition);
    // Runs a grab, move or drop list with this object in its GameObject parameter; nothing
    // while the object is on the deactivated layer or, with notWhileRunning, the list runs.
    void RunDragList(ActionListSource source, Interaction* sceneList, ActionListAsset* asset,
                     int parameterID, bool notWhileRunning);
    // The "ZoomMoveable" axis of the input configuration, 0 when it is not defined.
    static float ZoomInput();

private:
    void OnSwitchCamera(_Camera* from, _Camera* to, float time);
    void LimitToActiveCamera(_Camera* camera);
    static bool IsOtherPlayer(const engine::GameObject* other);
    engine::ScopedConnection switchCameraConnection_;
};

}  // namespace QV
