#pragma once
// A view the main camera can take over: a scene object with its own engine camera, kept
// switched off, that the main camera copies. A plain _Camera is a fixed camera; the kinds
// derive from it and move themselves in _Update.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/MathTypes.h"
#include "engine/render/Camera.h"

namespace QV {

class Char;

class _Camera : public engine::Behaviour {
public:
    // Follow the active player instead of target.
    bool targetIsPlayer = true;
    engine::Ref<engine::Transform> target;
    // Moved by dragging (the draggable 2D camera sets it).
    bool isDragControlled = false;
    float focalDistance = 10.0f;
    bool updateWhilePaused = false;
    bool is2D = false;
    // The character of the current target, found when the target is set.
    engine::Ref<Char> targetChar;
    engine::Vector2 inputMovement{0.0f, 0.0f};

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    // The lean added to snapshots of this camera (zero here).
    virtual engine::Vector2 CreateRotationOffset();
    virtual void SwitchTarget(engine::Transform* newTarget);
    virtual bool Is2D() const { return is2D; }
    // Per frame, from the frame driver: a fixed camera does nothing.
    virtual void _Update() {}
    virtual void ResetTarget();
    // Jump to where the camera wants to be, at once.
    virtual void MoveCameraInstant() {}
    virtual engine::Vector2 GetPerspectiveOffset() const { return {0.0f, 0.0f}; }
    virtual engine::TransparencySortMode TransparencySortMode();
    virtual bool CursorOffsetForcesTranslation() const { return false; }

    bool isFor2D() const { return is2D; }
    void isFor2D(bool value) { is2D = value; }

    // The engine camera on the object, else the first in its children; cached.
    engine::Camera* Camera();
    engine::Transform* Transform();
    engine::Transform* CameraTransform();
    // The active player's transform (none without one) or target.
    engine::Transform* Target() const;
    engine::Vector3 TargetForward() const;

    // The main camera is attached to this camera.
    bool IsActive() const;
    // Asks the main camera to attach this camera at once.
    void MakeActive();
    // Shows this camera's own view in the second part of a split screen, or stops that.
    void SetSplitScreen();
    void RemoveSplitScreen();

    engine::Vector3 ForwardVector();
    engine::Vector3 RightVector();
    engine::Vector3 PositionRelativeToCamera(const engine::Vector3& v);
    // Clamps value between the two limits; with wrapAround an angle more than half a turn
    // beyond a limit is brought round by 360 first.
    static float ConstrainAxis(float value, bool wrapAround, float limitA, float limitB);
    // The frame-rate independent smoothing factor of a speed (1 or more follows at once).
    float LerpSpeed(float speed) const;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(targetIsPlayer);
        QV_FIELD(target);
        QV_FIELD(isDragControlled);
        QV_FIELD(focalDistance);
        QV_FIELD(updateWhilePaused);
        QV_FIELD(is2D);
    }

private:
    engine::Ref<engine::Transform> _transform;
    engine::Ref<engine::Transform> _cameraTransform;
    engine::Ref<engine::Camera> _camera;
};

}  // namespace QV
