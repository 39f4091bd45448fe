#pragma once
// A 2D camera the player pans by dragging on empty scene space. The drag per frame becomes a
// velocity per axis with acceleration and deceleration; the velocity moves a virtual
// position, which limited axes keep within bounds, slowing down softly near them. The
// position shows as a lens shift (a perspective camera in a native 2D scene) or a real move.

#include "engine/core/EventConnection.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "qv/cameras/RotationLock.h"
#include "qv/cameras/_Camera.h"

namespace QV {

class GameCamera2DDrag : public _Camera {
public:
    RotationLock xLock = RotationLock::Free;
    RotationLock yLock = RotationLock::Free;
    float xSpeed = 5.0f;
    float ySpeed = 5.0f;
    float xAcceleration = 5.0f;
    float yAcceleration = 5.0f;
    float xDeceleration = 5.0f;
    float yDeceleration = 5.0f;
    // The view moves with the finger rather than against it.
    bool invertX = false;
    bool invertY = false;
    float minX = 0.0f;
    float maxX = 0.0f;
    float minY = 0.0f;
    float maxY = 0.0f;
    float xOffset = 0.0f;
    float yOffset = 0.0f;
    engine::Ref<engine::Renderer> backgroundConstraint;
    bool autoScaleToFitBackgroundConstraint = false;

    engine::Vector2 deltaPosition{0.0f, 0.0f};
    engine::Vector2 position{0.0f, 0.0f};
    engine::Vector2 perspectiveOffset{0.0f, 0.0f};
    engine::Vector3 originalPosition{0.0f};
    bool _is2D = false;
    engine::Vector2 noInput{0.0f, 0.0f};
    float lastOrthographicSize = 0.0f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void _Update() override;
    // The drag of this frame scaled to a per-frame input; zero when this camera is not the
    // one shown, outside normal play, or when the drag is not a camera drag.
    virtual engine::Vector2 GetInputVector();
    bool Is2D() const override { return _is2D; }
    engine::Vector2 GetPerspectiveOffset() const override { return perspectiveOffset; }

    void SetPosition(const engine::Vector2& value) { position = value; }
    engine::Vector2 GetPosition() const { return position; }
    engine::Vector2 DeltaPosition() const { return deltaPosition; }
    void DeltaPosition(const engine::Vector2& value) { deltaPosition = value; }
    void SetOriginalPosition();
    void UpdateBackgroundConstraint();

    template <class V>
    void Reflect(V& v) {
        QV_BASE(_Camera);
        QV_FIELD(xLock);
        QV_FIELD(yLock);
        QV_FIELD(xSpeed);
        QV_FIELD(ySpeed);
        QV_FIELD(xAcceleration);
        QV_FIELD(yAcceleration);
        QV_FIELD(xDeceleration);
        QV_FIELD(yDeceleration);
        QV_FIELD(invertX);
        QV_FIELD(invertY);
        QV_FIELD(minX);
        QV_FIELD(maxX);
        QV_FIELD(minY);
        QV_FIELD(maxY);
        QV_FIELD(xOffset);
        QV_FIELD(yOffset);
        QV_FIELD(backgroundConstraint);
        QV_FIELD(autoScaleToFitBackgroundConstraint);
    }

private:
    struct Axis {
        RotationLock lock;
        float speed, acceleration, deceleration;
        bool invert;
        float min, max;
    };
    // One axis's velocity and position for this frame's input i.
    static void MoveAxis(const Axis& axis, float i, float deltaTime, float& velocity, float& place);
    void ApplyPosition();
    engine::EventConnection playableArea_;
};

}  // namespace QV
